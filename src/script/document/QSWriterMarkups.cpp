/*
 * Keeps a map from identifiers to a kind of change and its writer; new marks are filed by writer
 * number, stored ones are put back by identifier.
 */
#include "script/document/QSWriterMarkups.h"

#include "core/documents/QSWriterManager.h"

#include <cstdint>
#include <limits>

std::string QSWriterMarkups::AddMarkup(const std::string& type, int writerNumber,
                                       QSWriterManager& writers) {
    // Checked here rather than narrowed to the manager's number type, which would wrap.
    const bool inList = writerNumber >= 1 && writerNumber <= std::numeric_limits<int16_t>::max() &&
                        static_cast<uint32_t>(writerNumber) <= writers.GetWriterCount();
    // Number 0, or 4 in a list of 3, gives an empty string here, and the entry is filed all the
    // same.
    const std::string writerID =
        inList ? writers.GetWriter(static_cast<int16_t>(writerNumber)).GetID() : std::string();
    const QSUUID id = QSUUIDTools::Generate();
    mEntries[id] = Entry{type, writerID};
    return QSUUIDTools::ToString(id);
}

void QSWriterMarkups::SetMarkup(const QSUUID& id, const std::string& type,
                                const std::string& writerID) {
    mEntries[id] = Entry{type, writerID};
}

const QSWriterMarkups::Entry* QSWriterMarkups::Find(const QSUUID& id) const {
    const auto found = mEntries.find(id);
    // The pointer leads into the map, so it lasts only until the entry is erased or the table
    // cleared.
    return found == mEntries.end() ? nullptr : &found->second;
}
