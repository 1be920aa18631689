// The dual dialogues a script text re-created from their embed records, kept while each
// record's data stays the same, so that drawing, dives and walks do not read both columns
// again at every turn.
#pragma once

#include "engine/memory/PgEngineMemory.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QSEmbeddedDualDialogue;
class QSSPText;

class QSDualDialogueCache {
public:
    // The dual dialogue the record holds, read again when its data changed; "Corrupted file"
    // when the data holds none. The object is shared: whoever changes it writes it back.
    std::shared_ptr<QSEmbeddedDualDialogue> Get(QSSPText& text, mem_reference embed);
    void Clear() { mEntries.clear(); }

private:
    struct Entry {
        std::vector<uint8_t> mBytes;
        std::shared_ptr<QSEmbeddedDualDialogue> mObject;
    };
    std::unordered_map<mem_reference, Entry> mEntries;
};
