// The idle work, declared with the selection display: it blinks the caret and inserts the keys
// that typing buffered, so it lies with the typing.
#include "engine/display/PgEngineSelectionDisplay.h"

#include "engine/editing/PgEngineInsertText.h"

bool PgEngineIdle(mem_reference record) {
    int64_t verb = 0;
    uint16_t pending = 0;
    bool idle_work = false;
    {
        PgEngineRecordLock rec(record);
        verb = PgEngineBlinkDue(rec.Get()) ? kPgCursorToggle : kPgCursorIdle;
        pending = rec->key_buffer_mode;
        if (rec->hooks.blink_hook)
            rec->hooks.blink_hook(rec.Get(), verb, pending);
        idle_work = !(rec->attributes &
                      (kPgAttrHighlightInactive | kPgAttrCaretInactive | kPgAttrHideCaret));
    }
    if (!idle_work)
        return false;
    if (pending != 0)
        PgEngineFlushKeys(record);
    PgEngineRecordLock rec(record);
    if (rec->select_count == 0 && (rec->state_flags & kPgStateActive) != 0)
        PgEngineDrawCaretWith(rec.Get(), verb);
    return rec->key_buffer_mode != pending;
}
