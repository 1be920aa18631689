#include "platform/QKXMLStringMgr.h"

#include "core/base/QSException.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryIterator.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/strings/QSStringResourceMgr.h"

namespace {
constexpr const char* kTableExtension = ".strings";
// Far above any table the program ships; a larger file is not a table.
constexpr int kLargestTable = 4 * 1024 * 1024;

// The text cut to at most the given bytes without splitting a UTF-8 character: the cut backs
// off over continuation bytes to the start of the character it would split.
std::string CutAtCharacter(std::string text, size_t limit) {
    if (text.size() <= limit)
        return text;
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
    return text;
}

std::string ReadWhole(const QSFile& file) {
    QSFileStream stream(file, QSFileStream::kReadMode);
    if (stream.GetOpenError() != 0 || stream.Size() > kLargestTable)
        return {};
    std::string bytes(static_cast<size_t>(stream.Size()), '\0');
    bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), stream.Size())));
    return bytes;
}
} // namespace

QKXMLStringMgr::QKXMLStringMgr(const QSDirectory& resources) {
    try {
        for (QSDirectoryIterator entry(resources, QSDirectoryIterator::kFilesOnly);
             entry != QSDirectoryIterator::EndIterator(); ++entry) {
            if (entry->GetName().ends_with(kTableExtension))
                LoadTable(QSFile(entry->GetSpec()));
        }
    } catch (const QSException&) {
        // The folder is missing or went away while it was listed.
    }
}

std::string QKXMLStringMgr::GetString(const std::string& key) const {
    const auto found = mTexts.find(key);
    return found == mTexts.end() ? std::string() : found->second;
}

void QKXMLStringMgr::LoadTable(const QSFile& file) {
    std::string bytes;
    try {
        bytes = ReadWhole(file);
    } catch (const QSException&) {
        return;
    }
    // A table saved by an editor that marks UTF-8 keeps its first key.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (line.ends_with('\r'))
            line.pop_back();
        AddLine(line);
        start = end + 1;
    }
}

void QKXMLStringMgr::AddLine(const std::string& line) {
    if (line.empty() || line.starts_with("//"))
        return;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos)
        return;
    std::string text =
        CutAtCharacter(QSStringResourceMgr::DecodeEscapes(line.substr(tab + 1)), kLongestText);
    if (text.empty())
        return;
    // An earlier text of the key keeps its place.
    mTexts.emplace(line.substr(0, tab), std::move(text));
}
