#include "script/hooks/QSSPTextHooks.h"

#include "core/notify/QSNotificationNames.h"
#include "engine/hooks/PgEngineDefaultHooks.h"
#include "engine/layout/PgEngineLineState.h"
#include "engine/record/PgEngineRecord.h"
#include "script/hooks/QSScriptPagination.h"
#include "script/text/QSSPText.h"

namespace {

QSSPText* ScriptOwner(const rozav_rec* rec) {
    return dynamic_cast<QSSPText*>(QSRozavWrapper::GetOwner(rec));
}

// Posts once the outermost layout is done, not for each layout the step asks for inside it.
int& Depth() {
    static int sDepth = 0;
    return sDepth;
}

} // namespace

int64_t QSSPTextRunLengthHook(rozav_rec* rec, line_build_state* state, const uint16_t*,
                              point_start*, int64_t start, int64_t length) {
    const QSSPText* text = ScriptOwner(rec);
    const std::vector<int>* breaks = text ? text->GetHookPointer() : nullptr;
    if (!breaks || !state)
        return length;
    const int64_t from = state->block_begin + start;
    int64_t taken = length;
    for (const int at : *breaks)
        if (at > from && at < from + taken)
            taken = at - from;
    return taken;
}

void QSSPTextBlockLaidOutHook(rozav_rec* rec, text_block* block, const line_change* change,
                              int64_t from, int64_t to, int64_t kind) {
    QSSPText* text = ScriptOwner(rec);
    if (!text || !(rec->page_settings.page_flags & kPgPageRepeatVertical) ||
        (change && from == to)) {
        PgEngineDefaultKeepTogether(rec, block, change, from, to, kind);
        return;
    }
    ++Depth();
    QSPaginateBlock(*text, rec, block);
    if (--Depth() == 0)
        text->PostNotification(QSNotificationNames::kDocumentPaginated);
}

void QSInstallScriptTextHooks(pg_record_hooks& hooks) {
    hooks.line_value_hook = QSSPTextRunLengthHook;
    hooks.keep_together_hook = QSSPTextBlockLaidOutHook;
}
