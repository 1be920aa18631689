/*
 * Sets one engine text's selection, after passing the request to the linked text if there is one.
 * Growth at one end goes to the engine as an extension; other changes go through the text's own
 * SetSelectionRange, which derived texts may refine.
 */
#include "enginetext/text/QSRozavTextSelection.h"

#include "core/notify/QSNotificationNames.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/selection/PgEngineSelection.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"

#include <cstdint>

namespace {

// Selections up to this length grow from one end through the engine, which keeps their anchor.
constexpr int kLongestExtension = 9999;
constexpr int64_t kCaretShow = 3;

} // namespace

void QSRozavTextSelection::SetSelection(const QSRangeSpec& range, bool redraw) {
    if (mText.mLinkedText)
        mText.mLinkedText->Selection().SetSelection(range, redraw);
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    const QSGenericRange<int> current = mText.GetSelection();
    const QSGenericRange<int> wanted = mText.ResolveRange(range);
    // Only a non-empty range counts as unchanged; a caret set where it already stands is set again
    // and announced again.
    if (!wanted.IsEmpty() && wanted.start == current.start && wanted.end == current.end)
        return;
    // From 10-20, a wanted 10-25 extends by 5 and a wanted 5-20 by -5. A shrunk range such as
    // 10-15, or one that grew at both ends, is set anew.
    if (wanted.GetLength() <= kLongestExtension && wanted.start == current.start &&
        wanted.end > current.end) {
        PgEngineExtendSelection(mText.GetRozavRef(), wanted.end - current.end, kPgSelectExtend,
                                redraw);
    } else if (wanted.GetLength() <= kLongestExtension && wanted.end == current.end &&
               wanted.start < current.start) {
        PgEngineExtendSelection(mText.GetRozavRef(), wanted.start - current.start, kPgSelectExtend,
                                redraw);
    } else {
        mText.SetSelectionRange(QSRangeSpec(wanted), redraw);
    }
    mText.PostNotification(QSNotificationNames::kSelectionChanged);
}

void QSRozavTextSelection::SetSelectionRange(const QSRangeSpec& range, bool redraw) {
    if (mText.mLinkedText)
        mText.mLinkedText->SetSelectionRange(range, false);
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    PgEngineSetSelection(mText.GetRozavRef(), resolved.start, resolved.end, 0, redraw);
    // An empty selection has nothing to highlight, so its caret is drawn explicitly, and only when
    // a redraw was asked for.
    if (resolved.IsCaret() && redraw)
        PgEngineDrawCaret(mText.GetRozavRef(), kCaretShow);
}

void QSRozavTextSelection::ExtendSelection(int amount, int modifiers, bool redraw) {
    if (mText.mLinkedText)
        mText.mLinkedText->ExtendSelection(amount, modifiers, redraw);
}
