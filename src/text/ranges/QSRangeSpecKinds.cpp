/*
 * Resolves the kinds that are placed by the selection, document, view, page or geometry, by
 * querying the accessor on every call and caching nothing. Kinds with a field of their own extend
 * CopyTo, calling the base version first and then setting that field on the target; the others
 * override only CreateEmpty, which is enough for Clone to keep their type.
 */
#include "text/ranges/QSRangeSpecKinds.h"

#include "text/ranges/QSRangeSpecAccessor.h"
#include "text/ranges/QSRangeSpecInternals.h"

using qs::rangespec::SameKind;

QSGenericRange<int> QSSelectionRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    return accessor.GetSelection();
}

std::unique_ptr<QSRangeSpec> QSSelectionRangeSpec::CreateEmpty() const {
    return std::make_unique<QSSelectionRangeSpec>();
}

// The start is 0 whatever the text answers.
QSGenericRange<int> QSDocumentRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    return QSGenericRange<int>(0, accessor.GetDocumentRange().end);
}

std::unique_ptr<QSRangeSpec> QSDocumentRangeSpec::CreateEmpty() const {
    return std::make_unique<QSDocumentRangeSpec>();
}

QSGenericRange<int> QSVisibleRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    return accessor.GetVisibleRange();
}

std::unique_ptr<QSRangeSpec> QSVisibleRangeSpec::CreateEmpty() const {
    return std::make_unique<QSVisibleRangeSpec>();
}

QSGenericRange<int> QSPageRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    return accessor.GetPageRange(mPage);
}

std::unique_ptr<QSRangeSpec> QSPageRangeSpec::CreateEmpty() const {
    // Page 0 is a placeholder that CopyTo overwrites.
    return std::make_unique<QSPageRangeSpec>(0);
}

void QSPageRangeSpec::CopyTo(QSRangeSpec& target) const {
    QSRangeSpec::CopyTo(target);
    SameKind<QSPageRangeSpec>(target).mPage = mPage;
}

QSGenericRange<int> QSRectangleRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    const int start = accessor.GetOffsetAtPoint(QSGenericPoint<int>(mRect.x, mRect.y));
    // A rectangle without extent is a plain point, so one query gives a caret.
    if (mRect.width == 0 && mRect.height == 0)
        return QSGenericRange<int>(start, start);
    // The sum is clamped: an x of 2147483647 with a width of 10 stays at 2147483647 instead of
    // overflowing.
    const QSGenericPoint<int> corner(qs::rangespec::Add(mRect.x, mRect.width),
                                     qs::rangespec::Add(mRect.y, mRect.height));
    return QSGenericRange<int>(start, accessor.GetOffsetAtPoint(corner));
}

std::unique_ptr<QSRangeSpec> QSRectangleRangeSpec::CreateEmpty() const {
    return std::make_unique<QSRectangleRangeSpec>();
}

void QSRectangleRangeSpec::CopyTo(QSRangeSpec& target) const {
    QSRangeSpec::CopyTo(target);
    SameKind<QSRectangleRangeSpec>(target).mRect = mRect;
}

QSGenericRange<int> QSAnchoredRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    const QSGenericRange<int> selection = accessor.GetSelection();
    const int anchor = accessor.GetAnchor();
    // Anchored after the selection's start means the caret moved backwards from it.
    const bool anchoredAtEnd = anchor > selection.start;
    // For a selection 5..9 anchored at 9, the caret end is 5 and the anchor end 9; anchored at 5,
    // they are 9 and 5. A text that keeps no anchor answers -1, which is never after a valid
    // start, so its selection counts as anchored at the start.
    const int caretEnd = anchoredAtEnd ? selection.start : selection.end;
    const int anchorEnd = anchoredAtEnd ? selection.end : selection.start;
    // The result is an end of the selection, not the accessor's anchor itself, so an anchor of 7
    // in 5..9 still gives 9 for end 0.
    const int p = mEnd == 0 ? anchorEnd : caretEnd;
    return QSGenericRange<int>(p, p);
}

std::unique_ptr<QSRangeSpec> QSAnchoredRangeSpec::CreateEmpty() const {
    return std::make_unique<QSAnchoredRangeSpec>();
}

void QSAnchoredRangeSpec::CopyTo(QSRangeSpec& target) const {
    QSRangeSpec::CopyTo(target);
    SameKind<QSAnchoredRangeSpec>(target).mEnd = mEnd;
}

// A fresh selection rather than a clone of the SELECTION constant, so that start-or-end
// values built during static initialisation elsewhere never read it before it exists.
QSRangeSpecStartOrEnd::QSRangeSpecStartOrEnd()
    : QSNestedRangeSpec(std::make_unique<QSSelectionRangeSpec>()) {}

// The inner specification is cloned, so a temporary may be passed; the choice is stored unchecked,
// as any non-zero value means the end.
QSRangeSpecStartOrEnd::QSRangeSpecStartOrEnd(int choice, const QSRangeSpec& inner)
    : QSNestedRangeSpec(inner), mChoice(choice) {}

QSGenericRange<int> QSRangeSpecStartOrEnd::GetRange(QSRangeSpecAccessor& accessor) const {
    const QSGenericRange<int> r = ResolveInner(accessor);
    // With an inner range of 3..8, choice 0 gives the caret 3..3 and choice 1 gives 8..8.
    const int p = mChoice == 0 ? r.start : r.end;
    return QSGenericRange<int>(p, p);
}

std::unique_ptr<QSRangeSpec> QSRangeSpecStartOrEnd::CreateEmpty() const {
    return std::make_unique<QSRangeSpecStartOrEnd>();
}

void QSRangeSpecStartOrEnd::CopyTo(QSRangeSpec& target) const {
    // Replaces the selection that the default constructor put into the target with a clone of this
    // object's inner specification.
    QSNestedRangeSpec::CopyTo(target);
    SameKind<QSRangeSpecStartOrEnd>(target).mChoice = mChoice;
}
