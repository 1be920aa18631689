// The table through which the tracked changes of a script name their writers in a document
// file: each mark carries a fresh identifier, and the table says which writer made which kind
// of change under it.
#pragma once

#include "core/base/QSUUID.h"

#include <map>
#include <string>

class QSWriterManager;

class QSWriterMarkups {
public:
    // The kinds of mark.
    static constexpr const char* kTextAdded = "TextAdded";
    static constexpr const char* kTextDeleted = "TextDeleted";

    struct Entry {
        std::string mType;
        // The identifier of the writer (QSWriter::GetID), not the writer's number, so that the
        // table holds whatever order the document's writer list has.
        std::string mWriterID;
    };

    // Ordered by the identifiers' bytes.
    using Entries = std::map<QSUUID, Entry>;

    // Files the writer with the number (from 1) in the list under a new random identifier and
    // answers its text. A number that names no writer files an empty writer identifier. Every
    // call makes a new entry, so each mark written gets its own.
    std::string AddMarkup(const std::string& type, int writerNumber, QSWriterManager& writers);
    // Replaces the entry of the identifier, as a document's stored table is read back.
    void SetMarkup(const QSUUID& id, const std::string& type, const std::string& writerID);
    // Null when the identifier has no entry.
    const Entry* Find(const QSUUID& id) const;
    void Clear() { mEntries.clear(); }

    const Entries& GetEntries() const { return mEntries; }

private:
    Entries mEntries;
};
