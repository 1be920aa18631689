// Helpers the engine-text tests share: text put straight into an engine record's blocks,
// for tests of reading code that must not depend on the editing routines.
#pragma once

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/record/PgEngineRecord.h"

#include <string>

namespace qs::test {

inline void InsertRaw(mem_reference record, int64_t offset, const std::u16string& text) {
    PgEngineRecordLock rec(record);
    std::basic_string<uint16_t> units(text.begin(), text.end());
    PgEngineInsertInBlock(rec.Get(), units.data(), int64_t(units.size()), offset, nullptr, 2);
}

} // namespace qs::test
