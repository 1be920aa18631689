/*
 * Looks through the version files of earlier installations for the highest version below the
 * current one. The search goes down three folder levels, reads each small enough version file
 * whole and gathers the versions recorded there before it chooses. Both comparisons read the
 * dotted parts the same way: IsVersionLess decides which candidates lie below the current version,
 * and IsOrderedBefore picks the highest of those. Filesystem queries report through error codes,
 * so a folder or file that fails only means fewer candidates.
 */
#include "analytics/QSProductVersion.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {
// One dotted part at a time, as the comparison takes them.
class VersionParts {
public:
    explicit VersionParts(std::string_view text) : mRest(text) {}

    // The flag, not an empty rest, marks the end: an empty text still gives one empty part, and
    // "12." gives "12" and then an empty part, which ReadPart reads as 0.
    std::optional<std::string_view> Next() {
        if (mDone)
            return std::nullopt;
        const size_t dot = mRest.find('.');
        std::string_view part = mRest.substr(0, dot);
        if (dot == std::string_view::npos)
            mDone = true;
        else
            mRest.remove_prefix(dot + 1);
        return part;
    }

private:
    std::string_view mRest;
    bool mDone = false;
};

// atoi's reading: leading white space, a sign, then digits; 0 for none; saturated.
long long ReadPart(std::string_view part) {
    size_t i = 0;
    // The cast matters because std::isspace is undefined for negative char values.
    while (i < part.size() && std::isspace(static_cast<unsigned char>(part[i])))
        ++i;
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-'))
        negative = part[i++] == '-';
    long long value = 0;
    // Capped after each digit at one above INT_MAX, so a long run of digits cannot overflow, while
    // a negative value can still reach INT_MIN. With a 32-bit int, "99999999999" stays at
    // 2147483648 until the clamp makes it 2147483647.
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (part[i] - '0'), 1LL + INT_MAX);
    value = negative ? -value : value;
    return std::clamp<long long>(value, INT_MIN, INT_MAX);
}

std::vector<long long> AllParts(std::string_view text) {
    std::vector<long long> parts;
    VersionParts reader(text);
    while (const std::optional<std::string_view> part = reader.Next())
        parts.push_back(ReadPart(*part));
    return parts;
}

// A total order that agrees with IsVersionLess wherever that answers true: the parts compared
// in turn, a shorter run of equal parts before a longer one, and the texts last.
bool IsOrderedBefore(const std::string& a, const std::string& b) {
    const std::vector<long long> partsA = AllParts(a);
    const std::vector<long long> partsB = AllParts(b);
    // Vectors compare part by part, so "12.0" comes before "12.0.0". "11.01" and "11.1" have equal
    // parts and are told apart by their texts; otherwise the choice between them would depend on
    // the order in which the folders are listed.
    if (partsA != partsB)
        return partsA < partsB;
    return a < b;
}

bool IsVersionFileName(const std::string& name) {
    const auto endsWith = [&name](std::string_view end) {
        // The size test must come first, or the subtraction would wrap for a name shorter than the
        // ending.
        return name.size() >= end.size() &&
               name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return (name.rfind("tbconfig_", 0) == 0 || name.rfind("qs", 0) == 0) && endsWith(".cfg");
}

bool IsHidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name[0] == '.';
}

// The entries directly inside the folder, hidden ones left out; none when it cannot be read.
std::vector<fs::directory_entry> ListFolder(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // An error while moving on ends the loop but keeps the entries already gathered.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (!IsHidden(it->path()))
            entries.push_back(*it);
    return entries;
}

// Whether the entry is itself a folder (or a regular file), not a link to one.
bool IsKind(const fs::directory_entry& entry, fs::file_type type) {
    std::error_code error;
    // symlink_status does not follow a link, so a link reports its own type and matches neither
    // kind.
    return entry.symlink_status(error).type() == type && !error;
}

std::optional<std::string> ReadSmallFile(const fs::directory_entry& entry) {
    std::error_code error;
    const uintmax_t size = entry.file_size(error);
    // Tested before the buffer is allocated; a file of exactly 65536 bytes is still read.
    if (error || size > QSProductVersion::kLargestVersionFile)
        return std::nullopt;
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Cuts the buffer to what was really read, in case the file became shorter after its size was
    // taken.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}
} // namespace

// Not fit for sorting or for finding a maximum: "12" is neither less nor greater than "12.1" and
// "12.2", although those two differ. IsOrderedBefore serves there.
bool IsVersionLess(std::string_view a, std::string_view b) {
    VersionParts partsA(a);
    VersionParts partsB(b);
    for (;;) {
        const std::optional<std::string_view> partA = partsA.Next();
        const std::optional<std::string_view> partB = partsB.Next();
        if (!partA || !partB)
            return false;
        const long long valueA = ReadPart(*partA);
        const long long valueB = ReadPart(*partB);
        if (valueA != valueB)
            return valueA < valueB;
    }
}

std::string ReadRecordedVersion(std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const size_t firstEquals = line.find('=');
        if (line.substr(0, firstEquals) == QSProductVersion::kVersionKey) {
            // Without an "=" the whole line is both its first part and its last.
            if (firstEquals == std::string_view::npos)
                return std::string(line);
            // "PRODVERSION=a=11.1" gives "11.1", and "PRODVERSION=" gives an empty text. Either
            // way the first line with the key ends the search.
            return std::string(line.substr(line.rfind('=') + 1));
        }
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return std::string();
}

std::string FindPreviousProductVersion(const std::string& productFolder) {
    std::vector<std::string> candidates;
    for (const fs::directory_entry& installation : ListFolder(productFolder)) {
        if (!IsKind(installation, fs::file_type::directory))
            continue;
        for (const fs::directory_entry& data : ListFolder(installation.path())) {
            if (data.path().filename() != "Data" || !IsKind(data, fs::file_type::directory))
                continue;
            for (const fs::directory_entry& file : ListFolder(data.path())) {
                if (!IsKind(file, fs::file_type::regular) ||
                    !IsVersionFileName(file.path().filename().string()))
                    continue;
                if (const std::optional<std::string> text = ReadSmallFile(file)) {
                    std::string version = ReadRecordedVersion(*text);
                    // An empty version would read as 0 and so count as below the current one.
                    if (!version.empty())
                        candidates.push_back(std::move(version));
                }
            }
        }
    }
    std::optional<std::string> best;
    // With 12.0.4 as the current version, the candidates "11.1", "12.1" and "11.3" give "11.3":
    // "12.1" is not below it, and "11.1" is replaced.
    for (const std::string& candidate : candidates)
        if (IsVersionLess(candidate, QSProductVersion::kCurrent) &&
            (!best || IsOrderedBefore(*best, candidate)))
            best = candidate;
    return best.value_or(std::string());
}
