#include "enginetext/text/QSRozavText.h"

#include "core/notify/QSNotificationNames.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/selection/PgEngineSelection.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "text/graphics/QSDrawPrepGuard.h"

#include <algorithm>

namespace {

// Selections up to this length grow from one end through the engine, which keeps their anchor.
constexpr int kLongestExtension = 9999;
constexpr int64_t kCaretShow = 3;

QSGenericRange<int> Union(const QSGenericRange<int>& a, const QSGenericRange<int>& b) {
    return {std::min(a.start, b.start), std::max(a.end, b.end)};
}

} // namespace

void QSRozavText::SetSelection(const QSRangeSpec& range, bool redraw) {
    if (mLinkedText)
        mLinkedText->SetSelection(range, redraw);
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    const QSGenericRange<int> current = GetSelection();
    const QSGenericRange<int> wanted = ResolveRange(range);
    if (!wanted.IsEmpty() && wanted.start == current.start && wanted.end == current.end)
        return;
    if (wanted.GetLength() <= kLongestExtension && wanted.start == current.start &&
        wanted.end > current.end) {
        PgEngineExtendSelection(GetRozavRef(), wanted.end - current.end, kPgSelectExtend, redraw);
    } else if (wanted.GetLength() <= kLongestExtension && wanted.end == current.end &&
               wanted.start < current.start) {
        PgEngineExtendSelection(GetRozavRef(), wanted.start - current.start, kPgSelectExtend,
                                redraw);
    } else {
        SetSelectionRange(QSRangeSpec(wanted), redraw);
    }
    PostNotification(QSNotificationNames::kSelectionChanged);
}

void QSRozavText::SetSelectionRange(const QSRangeSpec& range, bool redraw) {
    if (mLinkedText)
        mLinkedText->SetSelectionRange(range, false);
    const QSGenericRange<int> resolved = ResolveRange(range);
    PgEngineSetSelection(GetRozavRef(), resolved.start, resolved.end, 0, redraw);
    if (resolved.IsCaret() && redraw)
        PgEngineDrawCaret(GetRozavRef(), kCaretShow);
}

void QSRozavText::ExtendSelection(int amount, int modifiers, bool redraw) {
    if (mLinkedText)
        mLinkedText->ExtendSelection(amount, modifiers, redraw);
}

void QSRozavTextEditing::ReapplyCaret() {
    const QSGenericRange<int> selection = mText.GetSelection();
    if (selection.IsCaret() && selection.end <= mText.GetTextLength())
        mText.SetSelection(QSRangeSpec(selection), false);
}

std::unique_ptr<QSStyleWalker> QSRozavText::NewParStyleWalker(const QSRangeSpec& range,
                                                              bool includeParagraphStyles) {
    return std::make_unique<QSRozavStyleWalker>(*this, range, includeParagraphStyles);
}

void QSRozavTextEditing::VisitRanges(QSDirection direction, QSGenericRange<int> range,
                                     const RangeMaker& maker, const RangeVisitor& visitor) {
    const int length = mText.GetTextLength();
    range.start = std::clamp(range.start, 0, length);
    range.end = std::clamp(range.end, 0, length);
    const bool givenEmpty = range.end <= range.start;

    QSGenericRange<int> extended = range;
    if (const QSGenericRange<int> first = maker(QSPositionSpec(range.start)); first.IsValid())
        extended = Union(extended, first);
    if (givenEmpty) {
        visitor(extended);
        return;
    }
    if (const QSGenericRange<int> last = maker(QSPositionSpec(range.end)); range.end > last.start)
        extended = Union(extended, last);

    if (direction == QSDirection::kForward) {
        int position = extended.start;
        while (position < extended.end) {
            const QSGenericRange<int> made = maker(QSPositionSpec(position));
            if (visitor(made) == kVisitStop)
                return;
            position = made.IsEmpty() ? position + 1 : made.end;
        }
        // An empty last range, such as the paragraph after a final return.
        const QSGenericRange<int> atEnd = maker(QSPositionSpec(length));
        if (atEnd.start == position && atEnd.end == extended.end)
            visitor(atEnd);
    } else if (direction == QSDirection::kBackward) {
        // From the range holding the last unit: the range made at the end itself would be the
        // one that follows.
        int position = extended.end - 1;
        while (position > extended.start) {
            const QSGenericRange<int> made = maker(QSPositionSpec(position));
            if (visitor(made) == kVisitStop)
                return;
            position = made.start - 1;
        }
        if (position == 0 && extended.start == 0)
            visitor(maker(QSPositionSpec(0)));
    }
}
