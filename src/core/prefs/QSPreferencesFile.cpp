/*
 * Holds the preference values in a map and mirrors them to a tab-separated text file. Construction
 * reads and parses the whole file, and moves it aside when it is not entirely valid. Set and
 * Remove change the map first and then either rewrite the file or, while a batch is open, put it
 * in a pending set that all preferences files share. The end of the outermost batch, or a file's
 * own destructor, writes what is pending. The batch depth and the pending set have no lock.
 */
#include "core/prefs/QSPreferencesFile.h"

#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSDirectory.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/textstreams/QSLogStream.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
using Values = std::map<std::string, QSPreferenceValue>;

// The batches open, and the files whose changes wait for the end of the outermost one.
int gBatchDepth = 0;
// The set holds plain addresses, which stay valid because a file's destructor takes its own out.
// Many changes to one file leave a single entry.
std::set<const QSPreferencesFile*>& PendingFiles() {
    static std::set<const QSPreferencesFile*> files;
    return files;
}

// A file written at the end of a batch has no caller left to raise to.
void SaveLogged(const QSPreferencesFile& file, void (QSPreferencesFile::*save)() const) {
    // Both callers are destructors, where an exception that got out would end the program.
    try {
        (file.*save)();
    } catch (const std::exception& failure) {
        QSLog(std::string("The preferences could not be written: ") + failure.what());
    }
}

// Parse compares the name and version exactly, so changing either makes existing files fail to
// parse and be set aside.
constexpr const char* kFormatName = "Quillstone preferences";
constexpr const char* kFormatVersion = "1";
// Far above what any user's settings come to; a larger file is damaged, not read.
constexpr off_t kLargestFile = 16 * 1024 * 1024;

constexpr const char* kBoolKind = "bool";
constexpr const char* kDataKind = "data";
constexpr const char* kStringKind = "string";
constexpr const char* kDictionaryKind = "dict";

// The result has no raw tab or line feed, so Parse can split a text into lines and fields first
// and unescape each field afterwards.
std::string Escape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Nothing when an escape is not one that Escape writes.
std::optional<std::string> Unescape(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // Stepping past the backslash consumes the pair as one: an escaped backslash followed by
        // the letter t reads as those two characters, not as a tab. A lone backslash at the end is
        // refused.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            plain += '\\';
            break;
        case 't':
            plain += '\t';
            break;
        case 'n':
            plain += '\n';
            break;
        case 'r':
            plain += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return plain;
}

std::string ToHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xE9 is negative and would index before the digits;
        // as unsigned it gives 14 and 9, "e9".
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}


// An empty text gives empty bytes, not a failure, so data of no length survives being written and
// read back.
std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = QSStringUtils::HexDigitValue(hex[i]);
        const int low = QSStringUtils::HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

// Empty parts are kept and there is at least one part, even for an empty text, so callers may use
// the first without a check.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The value's kind and fields, as they follow the key on its line.
std::string FormatValue(const QSPreferenceValue& value) {
    struct Formatter {
        std::string operator()(bool flag) const {
            return std::string(kBoolKind) + '\t' + (flag ? "true" : "false");
        }
        std::string operator()(const QSPreferenceData& data) const {
            return std::string(kDataKind) + '\t' + ToHex(data.mBytes);
        }
        std::string operator()(const std::string& text) const {
            return std::string(kStringKind) + '\t' + Escape(text);
        }
        // Two pairs give "dict" and four more fields; an empty map gives the kind alone.
        std::string operator()(const QSStringMap& map) const {
            std::string fields = kDictionaryKind;
            for (const auto& [key, text] : map)
                fields += '\t' + Escape(key) + '\t' + Escape(text);
            return fields;
        }
    };
    return std::visit(Formatter(), value);
}

// The fields are the whole line with the key first, and the caller must have checked that there
// are at least two.
std::optional<QSPreferenceValue> ParseValue(const std::vector<std::string>& fields) {
    const std::string& kind = fields[1];
    if (kind == kDictionaryKind) {
        // Key, kind and then pairs make an even number: two entries give 6 fields, none gives 2.
        // An odd number means half a pair, and the loop below would read past the end.
        if (fields.size() % 2 != 0)
            return std::nullopt;
        QSStringMap map;
        for (size_t i = 2; i < fields.size(); i += 2) {
            auto key = Unescape(fields[i]);
            auto text = Unescape(fields[i + 1]);
            // The emplace fails on a key that repeats, which makes the whole value invalid.
            if (!key || !text || !map.emplace(std::move(*key), std::move(*text)).second)
                return std::nullopt;
        }
        return map;
    }
    // An empty string value still has its third field, which is then empty.
    if (fields.size() != 3)
        return std::nullopt;
    const std::string& field = fields[2];
    if (kind == kBoolKind) {
        if (field != "true" && field != "false")
            return std::nullopt;
        return field == "true";
    }
    if (kind == kDataKind) {
        auto bytes = FromHex(field);
        if (!bytes)
            return std::nullopt;
        return QSPreferenceData{std::move(*bytes)};
    }
    if (kind == kStringKind) {
        auto text = Unescape(field);
        if (!text)
            return std::nullopt;
        return std::move(*text);
    }
    return std::nullopt;
}

std::string Format(const Values& values) {
    std::string text = std::string(kFormatName) + '\t' + kFormatVersion + '\t' +
                       std::to_string(values.size()) + '\n';
    for (const auto& [key, value] : values)
        text += Escape(key) + '\t' + FormatValue(value) + '\n';
    return text;
}

// False for a text that is not a whole preferences file: a foreign or newer format, a line
// that does not parse, a key that repeats, or fewer entries than the first line counts, as a
// file cut short would have.
bool Parse(const std::string& text, Values& values) {
    // Format ends every line with a line feed, so a text without one at the end was cut inside a
    // line.
    if (text.empty() || text.back() != '\n')
        return false;
    // The last line feed is dropped first; otherwise the split would add an empty line and the
    // count would be one too high.
    const std::vector<std::string> lines = SplitAt(text.substr(0, text.size() - 1), '\n');
    const std::vector<std::string> header = SplitAt(lines.front(), '\t');
    if (header.size() != 3 || header[0] != kFormatName || header[1] != kFormatVersion)
        return false;
    size_t count = 0;
    const char* countEnd = header[2].data() + header[2].size();
    // The conversion stops at the first character that is no digit, so the end is compared as
    // well: "12x" is refused.
    const auto [end, error] = std::from_chars(header[2].data(), countEnd, count);
    if (error != std::errc() || end != countEnd || header[2].empty())
        return false;
    if (lines.size() - 1 != count)
        return false;
    // Entries gather in a map of their own, so a bad line halfway leaves the caller's values
    // untouched.
    Values parsed;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = SplitAt(lines[i], '\t');
        if (fields.size() < 2)
            return false;
        auto key = Unescape(fields[0]);
        auto value = ParseValue(fields);
        if (!key || !value || !parsed.emplace(std::move(*key), std::move(*value)).second)
            return false;
    }
    values = std::move(parsed);
    return true;
}

// Closes the descriptor however the read ends.
struct ScopedDescriptor {
    int mFd;
    ~ScopedDescriptor() {
        if (mFd >= 0)
            ::close(mFd);
    }
};

// Load leaves the path alone for kMissing and kFolder; kDamaged also covers a file that could not
// be opened or read, and leads to setting it aside.
enum class ReadResult { kRead, kMissing, kFolder, kDamaged };

ReadResult ReadWhole(const std::string& path, std::string& text) {
    const ScopedDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.mFd < 0)
        return errno == ENOENT ? ReadResult::kMissing : ReadResult::kDamaged;
    struct stat status;
    if (::fstat(file.mFd, &status) != 0)
        return ReadResult::kDamaged;
    // Opening a folder for reading succeeds, so it is told apart here and not by the open.
    if (S_ISDIR(status.st_mode))
        return ReadResult::kFolder;
    // The size is checked before the text is resized to it, so an oversized file costs no memory.
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile)
        return ReadResult::kDamaged;
    text.resize(static_cast<size_t>(status.st_size));
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::read(file.mFd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return ReadResult::kDamaged;
        if (count == 0)
            break; // cut short while it was read
        done += static_cast<size_t>(count);
    }
    // Drops the unfilled rest when the file shrank during the read; Parse then judges what did
    // arrive.
    text.resize(done);
    return ReadResult::kRead;
}

} // namespace

QSPreferencesFile::QSPreferencesFile() : mInMemory(true) {}

QSPreferencesFile::QSPreferencesFile(QSFileSpec file) : mFile(std::move(file)) {
    Load();
}

// The pointer leads into the map: changes to other keys leave it valid, Set on this key alters
// what it points at, and Remove ends it.
const QSPreferenceValue* QSPreferencesFile::Find(const std::string& key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? nullptr : &found->second;
}

QSPreferencesFile::~QSPreferencesFile() {
    // Reached with work to do only if the file goes away while a batch is open. Save is private,
    // so its member pointer is formed here and handed to the free function.
    if (PendingFiles().erase(this) != 0)
        SaveLogged(*this, &QSPreferencesFile::Save);
}

void QSPreferencesFile::Set(const std::string& key, QSPreferenceValue value) {
    const auto found = mValues.find(key);
    // Values of different kinds are unequal, so replacing the text "true" by the bool true is
    // still written.
    if (found != mValues.end() && found->second == value)
        return;
    // Stays empty for a new key, which tells the rollback below whether to restore the old value
    // or erase the entry. With a batch open the write comes later, and its failure rolls nothing
    // back.
    std::optional<QSPreferenceValue> previous;
    if (found != mValues.end())
        previous = std::move(found->second);
    mValues[key] = std::move(value);
    try {
        SaveChange();
    } catch (...) {
        if (previous)
            mValues[key] = std::move(*previous);
        else
            mValues.erase(key);
        throw;
    }
}

void QSPreferencesFile::Remove(const std::string& key) {
    auto found = mValues.find(key);
    if (found == mValues.end())
        return;
    // The value is moved out before the erase so that a failed save can put it back.
    QSPreferenceValue previous = std::move(found->second);
    mValues.erase(found);
    try {
        SaveChange();
    } catch (...) {
        mValues.emplace(key, std::move(previous));
        throw;
    }
}

// A file that cannot be used must leave its path before the next change, because a save writes
// only the values in memory there.
void QSPreferencesFile::Load() {
    std::string text;
    switch (ReadWhole(mFile.GetPath(), text)) {
    case ReadResult::kMissing:
    case ReadResult::kFolder:
        return;
    case ReadResult::kRead:
        if (Parse(text, mValues))
            return;
        break;
    case ReadResult::kDamaged:
        break;
    }
    SetAside();
}

void QSPreferencesFile::SetAside() {
    const std::string base =
        mFile.GetPath() + ".damaged-" + QSStringUtils::FormatLocalNow("%Y%m%d%H%M%S");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // A rename would replace an existing file, so a taken name is skipped: the base name is
        // tried first, then the endings "-1" to "-99".
        if (QSFileSpec(name).Exists())
            continue;
        // The path is recorded only if the rename worked, and there is no second try with another
        // name.
        if (::rename(mFile.GetPath().c_str(), name.c_str()) == 0)
            mSetAsidePath = name;
        return;
    }
}

void QSPreferencesFile::SaveChange() {
    // Values kept in memory alone go to Save, which returns at once, so they do not enter the
    // pending set.
    if (gBatchDepth > 0 && !mInMemory)
        PendingFiles().insert(this);
    else
        Save();
}

// Each save writes the complete map; the commit comes last, once the writer has been given all the
// text.
void QSPreferencesFile::Save() const {
    if (mInMemory)
        return;
    mFile.GetDirectory().Create();
    const std::string text = Format(mValues);
    QSAtomicFileWriter writer(mFile);
    writer.Write(text.data(), text.size());
    writer.Commit();
}

QSPreferencesBatch::QSPreferencesBatch() {
    ++gBatchDepth;
}

QSPreferencesBatch::~QSPreferencesBatch() {
    // With two batches nested, the inner end brings the depth from 2 to 1 and writes nothing; the
    // outer end brings it to 0 and writes.
    if (--gBatchDepth > 0)
        return;
    const std::set<const QSPreferencesFile*> pending = std::move(PendingFiles());
    // A set that was moved from is valid but not certain to be empty.
    PendingFiles().clear();
    // Each failure is caught and logged for its own file, so the remaining files are still
    // written.
    for (const QSPreferencesFile* file : pending)
        SaveLogged(*file, &QSPreferencesFile::Save);
}
