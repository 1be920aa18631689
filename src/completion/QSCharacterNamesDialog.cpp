/*
 * Finds names by reading the database header, jumping to the section of the prefix's first letter
 * and comparing the decoded names there one by one, so other letters' sections are not scanned.
 */
#include "completion/QSCharacterNamesDialog.h"

#include "completion/QSNameDatabase.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSUserLiason.h"
#include "core/ui/QSWaitCursor.h"

std::vector<std::string> QSCharacterNamesDialog::LookUp(const std::string& prefix) {
    if (prefix.empty())
        return {};
    return LookUp(prefix, QSNameDatabase::GetDatabaseFile());
}

std::vector<std::string> QSCharacterNamesDialog::LookUp(const std::string& prefix,
                                                        const QSFile& database) {
    std::vector<std::string> names;
    if (prefix.empty())
        return names;
    const QSWaitCursor waiting;
    std::string key = prefix;
    QSStringUtils::ToUpper(key);

    QSFileStream file(database, QSFileStream::kReadMode);
    if (file.GetOpenError() != 0)
        throw QSException("Cannot open the names database", file.GetOpenError());
    QSIStream stream(&file);
    QSNameDatabase header;
    stream.ReadObject(header);
    // The header must take up exactly its fixed size; any other position means the offsets cannot
    // be relied on.
    if (stream.Tell() != QSNameDatabase::kHeaderSize)
        throw QSException("Corrupted file", 0);
    header.Check(stream.Size());

    const auto [start, next] = header.GetLetterRange(prefix[0]);
    if (start == QSNameDatabase::kNoLetter.first && next == QSNameDatabase::kNoLetter.second) {
        QSBeep();
        return names;
    }
    // A letter without names has none to scan.
    if (start == QSNameDatabase::kNoOffset)
        return names;
    // A section ends where the next one starts; without a next offset it runs to the end of the
    // file. With start 100 and next 160, strings starting at 100 to 159 are read.
    const int end = next == QSNameDatabase::kNoOffset ? stream.Size() : next;
    stream.Seek(start);
    while (!stream.AtEnd() && stream.Tell() < end) {
        std::string stored;
        stream.ReadString(stored);
        const std::string name = QSNameDatabase::ScrambleName(stored);
        // A name shorter than the key cannot match. For the key "AN", "A" is skipped, while "Anna"
        // gives the head "AN" and is kept as "Anna".
        if (name.empty() || name.size() < key.size())
            continue;
        std::string head = name.substr(0, key.size());
        QSStringUtils::ToUpper(head);
        if (head == key)
            names.push_back(name);
    }
    return names;
}
