#include "script/text/QSSPTextHooks.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/hooks/PgEngineDefaultHooks.h"
#include "engine/layout/PgEngineLineState.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "script/hooks/QSScriptPagination.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>

namespace {

// The block's lines kept their text and only moved.
constexpr int64_t kLinesMovedOnly = 0;

// Posts once the outermost layout is done, not for each layout the step asks for inside it.
int& Depth() {
    // A plain static: back at 0 after each outermost layout.
    static int sDepth = 0;
    return sDepth;
}

// The lowest offset whose page the outermost layout may have moved, or -1: a block's pagination
// may break the block before it again.
int64_t& MovedFrom() {
    static int64_t sMovedFrom = -1;
    return sMovedFrom;
}

int64_t StartOfBlockBefore(rozav_rec* rec, const text_block* block) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    const int64_t index = block - blocks.Get();
    return index > 0 && index < blocks.Count() ? blocks[index - 1].begin : 0;
}

// Lines laid out again change what the footers and bottom bands show from the block on; lines
// that only moved change the headers too.
void LowerPendingPages(QSSPText& text, const text_block* block, int64_t kind) {
    if (!block)
        return;
    const int begin = QSClampToInt(block->begin);
    const auto lowered = [begin](int pending) {
        return pending == -1 ? begin : std::min(pending, begin);
    };
    text.PageBands().SetPendingFooterPage(lowered(text.PageBands().GetPendingFooterPage()));
    if (kind == kLinesMovedOnly)
        text.PageBands().SetPendingHeaderPage(lowered(text.PageBands().GetPendingHeaderPage()));
}

} // namespace

QSSPText* QSScriptTextOf(const rozav_rec* rec) {
    // The hooks ask for every line they build; a record is nearly always the script's own, and
    // comparing types answers for it without the cast's walk of the script text's many bases.
    QSRozavText* owner = QSRozavText::OwnerOf(rec);
    if (owner != nullptr && typeid(*owner) == typeid(QSSPText))
        return static_cast<QSSPText*>(owner);
    return dynamic_cast<QSSPText*>(owner);
}

int64_t QSSPTextRunLengthHook(rozav_rec* rec, line_build_state* state, const uint16_t*,
                              point_start*, int64_t start, int64_t length) {
    const QSSPText* text = QSScriptTextOf(rec);
    const QSPendingBreaks* breaks = text ? text->HookState().GetHookPointer() : nullptr;
    if (!breaks || !state)
        return length;
    const int64_t from = state->block_begin + start;
    const auto next = std::upper_bound(breaks->mLineEnds.begin(), breaks->mLineEnds.end(), from);
    if (next != breaks->mLineEnds.end() && *next < from + length)
        return *next - from;
    return length;
}

void QSSPTextLineStartHook(rozav_rec* rec, line_build_state* state, int64_t phase) {
    const QSSPText* text = phase == 1 && state ? QSScriptTextOf(rec) : nullptr;
    const QSPendingBreaks* breaks = text ? text->HookState().GetHookPointer() : nullptr;
    if (!breaks)
        return;
    const int64_t from = state->block_begin + state->line_start;
    const auto next =
        std::lower_bound(breaks->mPageStarts.begin(), breaks->mPageStarts.end(), from);
    int64_t pending = next == breaks->mPageStarts.end() ? 0 : *next;
    // A break the engine's own keep-together set ahead of the line stays, the nearer first.
    if (rec->break_before >= from)
        pending = pending ? std::min(pending, rec->break_before) : rec->break_before;
    rec->break_before = pending;
}

void QSSPTextBlockLaidOutHook(rozav_rec* rec, text_block* block, const line_change* change,
                              int64_t from, int64_t to, int64_t kind) {
    QSSPText* text = QSScriptTextOf(rec);
    const bool paged = text && (rec->page_settings.page_flags & kPgPageRepeatVertical);
    if (paged)
        LowerPendingPages(*text, block, kind);
    if (!paged || (change && from == to)) {
        PgEngineDefaultKeepTogether(rec, block, change, from, to, kind);
        return;
    }
    const int64_t before = StartOfBlockBefore(rec, block);
    MovedFrom() = MovedFrom() < 0 ? before : std::min(MovedFrom(), before);
    ++Depth();
    QSPaginateBlock(*text, rec, block);
    if (--Depth() > 0)
        return;
    // The notice names the lowest offset whose page may have moved: nothing before it moved.
    const int64_t movedFrom = std::exchange(MovedFrom(), -1);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocumentPaginated,
                                                 std::to_string(movedFrom), text->AsSubject());
}

void QSInstallScriptTextHooks(pg_record_hooks& hooks) {
    hooks.line_init_hook = QSSPTextLineStartHook;
    hooks.line_value_hook = QSSPTextRunLengthHook;
    hooks.keep_together_hook = QSSPTextBlockLaidOutHook;
}
