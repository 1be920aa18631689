/*
 * Visits a stretch of an engine text range by range, sets its caret again and starts its style
 * walkers. VisitRanges lets the caller's maker decide what a range is, widens the stretch to whole
 * ranges and hands them to the visitor, which can end the walk with kVisitStop. A style walker
 * resolves its range and locks the text's record as it is built.
 */
#include "enginetext/text/QSRozavText.h"

#include "enginetext/styles/QSRozavStyleWalker.h"

#include <algorithm>

namespace {

QSGenericRange<int> Union(const QSGenericRange<int>& a, const QSGenericRange<int>& b) {
    return {std::min(a.start, b.start), std::max(a.end, b.end)};
}

} // namespace

void QSRozavTextEditing::ReapplyCaret() {
    const QSGenericRange<int> selection = mText.GetSelection();
    // A longer selection, or a caret beyond the end of the text, is left alone.
    if (selection.IsCaret() && selection.end <= mText.GetTextLength())
        mText.Selection().SetSelection(QSRangeSpec(selection), false);
}

std::unique_ptr<QSStyleWalker> QSRozavText::NewParStyleWalker(const QSRangeSpec& range,
                                                              bool includeParagraphStyles) {
    return std::make_unique<QSRozavStyleWalker>(*this, range, includeParagraphStyles);
}

QSRozavStyleWalker::QSRozavStyleWalker(QSRozavText& text, const QSRangeSpec& range,
                                       bool trackParagraphs)
    : mRange(text.ResolveRange(range)), mRecord(text.GetRozavRef()),
      mRec(static_cast<rozav_rec*>(PgEngineLockMemory(mRecord))),
      mTrackParagraphs(trackParagraphs) {}

void QSRozavTextEditing::VisitRanges(QSDirection direction, QSGenericRange<int> range,
                                     const RangeMaker& maker, const RangeVisitor& visitor) {
    const int length = mText.GetTextLength();
    range.start = std::clamp(range.start, 0, length);
    range.end = std::clamp(range.end, 0, length);
    const bool givenEmpty = range.end <= range.start;

    QSGenericRange<int> extended = range;
    if (const QSGenericRange<int> first = maker(QSPositionSpec(range.start)); first.IsValid())
        extended = Union(extended, first);
    // An empty stretch gets one visit, with the range made around its start, or with the empty
    // stretch itself when the maker gives no valid one.
    if (givenEmpty) {
        visitor(extended);
        return;
    }
    // A stretch that ends just where a range starts does not take that range in. With paragraphs 0
    // to 10 and 10 to 20, the stretch 3 to 10 becomes 0 to 10, but 3 to 12 becomes 0 to 20.
    if (const QSGenericRange<int> last = maker(QSPositionSpec(range.end)); range.end > last.start)
        extended = Union(extended, last);

    if (direction == QSDirection::kForward) {
        int position = extended.start;
        while (position < extended.end) {
            const QSGenericRange<int> made = maker(QSPositionSpec(position));
            if (visitor(made) == kVisitStop)
                return;
            // An empty range would leave the position where it is and the loop would never end, so
            // it is stepped over by one.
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
            // Goes on from the last unit of the range before: after 10 to 20, from 9.
            position = made.start - 1;
        }
        if (position == 0 && extended.start == 0)
            visitor(maker(QSPositionSpec(0)));
    }
}
