/*
 * Runs a drawing step between taking a record's caret down and putting it up again, through the
 * record's cursor hook. A record without the hook just runs the step.
 */
#include "enginetext/graphics/QSRozavGraphicsImp.h"

#include "core/base/QSScopedAction.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"

namespace {

constexpr int64_t kCaretDown = 0;
constexpr int64_t kCaretUp = 1;

void CallCaret(rozav_rec* rec, int64_t verb) {
    if (!rec->hooks.cursor_hook)
        return;
    PgEngineLocked<t_select> selection(rec->select_list);
    rec->hooks.cursor_hook(rec, selection.Get(), verb);
}

} // namespace

void QSRozavGraphicsImp::DrawCursor(mem_reference record,
                                    const std::function<void()>& preparation) {
    if (!preparation)
        return;
    PgEngineRecordLock rec(record);
    CallCaret(rec.Get(), kCaretDown);
    // Declared after the record lock, so the caret is put back while the record is still locked.
    const QSScopedAction restore([] {}, [&rec] { CallCaret(rec.Get(), kCaretUp); });
    preparation();
}
