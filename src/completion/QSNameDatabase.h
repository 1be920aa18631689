// The names database: a read-only file of given names shipped with the program, grouped by
// their first letter, with the offset of each letter's group in its header. The names are
// stored with their bytes scrambled by a fixed mask.
#pragma once

#include "core/files/QSFile.h"
#include "core/streams/QSStreamObject.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

class QSNameDatabase : public QSStreamObject {
public:
    static constexpr int kLetters = 26;
    // The header's frame: its length, then the 26 offsets.
    static constexpr int32_t kHeaderSize = 4 + kLetters * 4;
    static constexpr int32_t kNoOffset = -1;
    // What GetLetterRange answers for a character that is no letter A to Z.
    static constexpr std::pair<int32_t, int32_t> kNoLetter{INT32_MAX, 0};
    static constexpr char kMask = 0x5A;
    static constexpr const char* kFileName = "Name Database.qsdat";
    static constexpr const char* kFolderName = "Names";

    QSNameDatabase() { mLetterOffsets.fill(kNoOffset); }

    // The 26 offsets, A to Z.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // "Names/Name Database.qsdat" in the program's data folder.
    static QSFile GetDatabaseFile();
    // The offset of the group of the character's letter (upper-cased) and of the next group
    // that has names (-1 for none); kNoLetter for a character that is no letter.
    std::pair<int32_t, int32_t> GetLetterRange(char character) const;
    // The offsets, when they can be trusted in a file of the size: each -1 or inside the names,
    // and rising from letter to letter. Throws "Corrupted file" otherwise.
    void Check(int32_t fileSize) const;
    // The same operation scrambles and unscrambles.
    static std::string ScrambleName(const std::string& name);

    // Turns the plain list at the database's own path into a database of the same name in the
    // program's folder.
    static void Build();
    // The names of the text list, one a line, into a new database file. Lines are trimmed of
    // trailing spaces, tabs and returns; empty ones are dropped, and so, with one warning, are
    // lines that do not start with a capital A to Z. The kept names are grouped by their first
    // letter in the order of the list.
    static void Build(const QSFile& list, const QSFile& database);

    int32_t GetLetterOffset(int letter) const { return mLetterOffsets[letter]; }

private:
    std::array<int32_t, kLetters> mLetterOffsets;
};
