// The dual dialogues a script text re-created from their embed records, kept while each
// record's data stays the same, so that drawing, dives and walks do not read both columns
// again at every turn.
// Defined with the embedded objects (script/embedded/QSDualDialogueCache.cpp).
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "script/text/QSRecentlyUsedMap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QSEmbeddedDualDialogue;
class QSSPText;

class QSDualDialogueCache {
public:
    // The dual dialogue the record holds, read again when its data changed; "Corrupted file"
    // when the data holds none. The object is shared: whoever changes it writes it back.
    std::shared_ptr<QSEmbeddedDualDialogue> Get(QSSPText& text, mem_reference embed);
    void Clear() { mEntries.Clear(); }
    size_t Size() const { return mEntries.Size(); }

    // The most objects a cache of the text keeps: twice the objects the text holds, and never
    // fewer than 256, so that drawing every page finds every dual dialogue kept, while records
    // that went away are given up in time.
    static size_t MostEntries(QSSPText& text);

private:
    struct Entry {
        std::vector<uint8_t> mBytes;
        std::shared_ptr<QSEmbeddedDualDialogue> mObject;
    };
    QSRecentlyUsedMap<mem_reference, Entry> mEntries;
};
