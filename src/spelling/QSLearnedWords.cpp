/*
 * Turns a set of words into file bytes and back, applying the size limits only on the way in. Read
 * passes its bytes to Parse, and Write takes its bytes from Format. Because the words are a
 * std::set, a repeated line counts once and the file comes out in byte order.
 */
#include "spelling/QSLearnedWords.h"

#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSFileSpec.h"
#include "core/textstreams/QSLogStream.h"

#include <fstream>
#include <system_error>

namespace QSLearnedWords {

std::set<std::string> Parse(const std::string& bytes) {
    std::set<std::string> words;
    size_t start = 0;
    const size_t end = std::min(bytes.size(), kMaxFileBytes);
    if (bytes.size() > kMaxFileBytes)
        QSLog("Learned words: the file is larger than 1 MB; its first megabyte is read");
    while (start < end) {
        size_t stop = bytes.find('\n', start);
        // Also covers a last line without a line feed: for "ab\ncd" the second pass has start 3
        // and stop 5, and start then becomes 6, which ends the loop.
        if (stop == std::string::npos || stop > end)
            stop = end;
        std::string line = bytes.substr(start, stop - start);
        // Every return before the line's end goes, so that a word reads back as it is written.
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Measured after the returns are gone, so 255 bytes and a return still pass.
        if (line.size() > kMaxLineBytes) {
            QSLog("Learned words: a line is longer than 255 bytes; the words before it are read");
            break;
        }
        if (!line.empty())
            words.insert(std::move(line));
        start = stop + 1;
    }
    return words;
}

std::set<std::string> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    // One byte past the limit tells a file at the limit from a larger one.
    std::string bytes(kMaxFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer leaves the stream in a failed state, which is expected;
    // gcount still tells how many bytes arrived.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return Parse(bytes);
}

std::string Format(const std::set<std::string>& words) {
    std::string bytes;
    for (const std::string& word : words)
        bytes += word + "\n";
    return bytes;
}

void Write(const std::filesystem::path& file, const std::set<std::string>& words) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string bytes = Format(words);
    QSAtomicFileWriter writer{QSFileSpec(file)};
    writer.Write(bytes.data(), bytes.size());
    writer.Commit();
}

} // namespace QSLearnedWords
