/*
 * Builds the names database from a plain list and answers where the names of a letter lie in it.
 * The 26 offsets in the header are the only index: Build fills them while it writes the groups,
 * Read and Write carry them in letter order, and GetLetterRange turns two of them into a range.
 * Offsets read from a file should go through Check before they are used to seek.
 */
#include "completion/QSNameDatabase.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/textstreams/QSITextStream.h"
#include "core/textstreams/QSLogStream.h"

#include <cctype>
#include <filesystem>
#include <vector>

namespace {

[[noreturn]] void Corrupted() { throw QSException("Corrupted file", 0); }

void CheckOpened(const QSFileStream& stream, const QSFile& file) {
    if (stream.GetOpenError() != 0)
        throw QSException("Cannot open '" + file.GetSpec().GetPath() + "'",
                          stream.GetOpenError());
}

// The folder that holds the running program.
QSDirectory ExecutableFolder() {
    std::error_code error;
    // With the error code passed in, a failed lookup gives an empty path instead of throwing.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return QSDirectory(QSFileSpec(program.parent_path()));
}

// Leading blanks stay, so Build skips an indented name as a line without a capital at its start.
std::string TrimmedLine(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.pop_back();
    return line;
}

} // namespace

void QSNameDatabase::Read(QSIStream& stream) {
    for (int32_t& offset : mLetterOffsets)
        stream.ReadInt32(offset);
}

void QSNameDatabase::Write(QSOStream& stream) const {
    for (const int32_t offset : mLetterOffsets)
        stream.WriteInt32(offset);
}

QSFile QSNameDatabase::GetDatabaseFile() {
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (!folders)
        throw QSException("The program's data folder is not known", 0);
    return folders->GetBundleDataDirectory().GetSubdirectory(kFolderName).GetFile(kFileName);
}

std::pair<int32_t, int32_t> QSNameDatabase::GetLetterRange(char character) const {
    // The cast keeps bytes above 127 from reaching toupper as negative values, for which it is
    // undefined.
    const int upper = std::toupper(static_cast<unsigned char>(character));
    if (upper < 'A' || upper > 'Z')
        return kNoLetter;
    const int letter = upper - 'A';
    // Letters without names are stepped over: with B at 200, none for C and D at 350, 'b' gives
    // {200, 350}. For 'c' the first value is kNoOffset, so callers must test it.
    for (int next = letter + 1; next < kLetters; ++next)
        if (mLetterOffsets[next] != kNoOffset)
            return {mLetterOffsets[letter], mLetterOffsets[next]};
    return {mLetterOffsets[letter], kNoOffset};
}

void QSNameDatabase::Check(int32_t fileSize) const {
    // The first group can start at 108 at the earliest, right behind the header; a group at 108
    // then puts the next at 112 or later.
    int32_t previous = kHeaderSize;
    for (const int32_t offset : mLetterOffsets) {
        if (offset == kNoOffset)
            continue;
        if (offset < previous || offset >= fileSize)
            Corrupted();
        // A group holds at least the length of one name.
        previous = offset + 4;
    }
}

std::string QSNameDatabase::ScrambleName(const std::string& name) {
    std::string scrambled = name;
    // XOR with the same mask twice restores the byte: 0x41 becomes 0x1B and then 0x41 again.
    for (char& c : scrambled)
        c = static_cast<char>(c ^ kMask);
    return scrambled;
}

void QSNameDatabase::Build() {
    Build(GetDatabaseFile(), ExecutableFolder().GetFile(kFileName));
}

void QSNameDatabase::Build(const QSFile& list, const QSFile& database) {
    std::array<std::vector<std::string>, kLetters> groups;
    int skipped = 0;
    {
        QSFileStream input(list, QSFileStream::kReadMode);
        CheckOpened(input, list);
        QSITextStream text(&input);
        while (!text.AtEnd()) {
            const std::string line = TrimmedLine(text.ReadLine());
            if (line.empty())
                continue;
            // This test also keeps the group index below within 0 to 25.
            if (line[0] < 'A' || line[0] > 'Z') {
                ++skipped;
                continue;
            }
            groups[line[0] - 'A'].push_back(line);
        }
    }
    if (skipped > 0)
        QSLog("The names database leaves out " + std::to_string(skipped) +
              " lines that do not start with a capital letter A to Z.");

    QSFileStream output(database, QSFileStream::kWriteMode);
    CheckOpened(output, database);
    QSOStream stream(&output);
    QSNameDatabase header;
    // The header goes out first with every offset at -1 to reserve its room; the same number of
    // bytes is written over it once the offsets are known.
    stream.WriteObject(header);
    for (int letter = 0; letter < kLetters; ++letter) {
        for (const std::string& name : groups[letter]) {
            // The first name of a group sets its offset, and a letter without names keeps -1.
            if (header.mLetterOffsets[letter] == kNoOffset)
                header.mLetterOffsets[letter] = stream.Tell();
            stream.WriteString(ScrambleName(name));
        }
    }
    stream.Seek(0);
    stream.WriteObject(header);
    output.Close();
}
