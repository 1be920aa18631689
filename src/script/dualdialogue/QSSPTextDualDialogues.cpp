/*
 * Keeps the open range in step with edits to the text and works out where a selection lands once
 * that range has collapsed into one object. Queries go through the experimental setting, which
 * hides the stored range without clearing it; edits are followed on the stored range whatever the
 * setting says.
 */
#include "script/text/QSSPTextDualDialogues.h"

#include "core/prefs/QSExperimentalSettings.h"

#include <cstdlib>

namespace {

// Editing dual dialogue in place is an experimental feature: "disabled" switches it off.
bool IsEditingInPlaceOff() {
    return QSGetExperimentalSetting(QSExperimentalKeys::kDDEditMode,
                                    QSExperimentalBuiltIns::kDDEditMode) ==
           QSExperimentalValues::kDisabled;
}

} // namespace

QSGenericRange<int> QSSPTextDualDialogues::GetOpenDualDialogueRange() const {
    return IsEditingInPlaceOff() ? kNoRange : mOpen;
}

// Both ends count as inside: with [10, 20] open, an offset of 20 passes and becomes 10. On false
// the offset is left as it was.
bool QSSPTextDualDialogues::IsDualDialogueOpen(int* offset) const {
    const QSGenericRange<int> open = GetOpenDualDialogueRange();
    if (!open.IsValid() || open.start >= open.end)
        return false;
    if (!offset)
        return true;
    if (*offset < open.start || *offset > open.end)
        return false;
    *offset = open.start;
    return true;
}

void QSSPTextDualDialogues::OpenForEdit(const QSGenericRange<int>& range) {
    if (IsEditingInPlaceOff())
        return;
    mOpen = range;
}

std::optional<int> QSSPTextDualDialogues::AdjustOpenRange(int offset, int length) {
    if (!mOpen.IsValid())
        return std::nullopt;
    const int units = std::abs(length);
    if (offset >= mOpen.end)
        return std::nullopt;
    // With [10, 20] open, inserting 3 units at 5 gives [13, 23]. Inserting 5 there reaches the
    // start exactly, so the range stays unmoved and the caller is told to search from 15.
    if (offset + units < mOpen.start) {
        mOpen.start += length;
        mOpen.end += length;
        return std::nullopt;
    }
    if (length < 0 && offset <= mOpen.start && offset + units >= mOpen.end) {
        mOpen = kNoRange;
        return std::nullopt;
    }
    return offset > mOpen.start ? mOpen.start : length < 0 ? offset : mOpen.start + length;
}

QSGenericRange<int>
QSSPTextDualDialogues::SelectionAfterClosing(const QSGenericRange<int>& selection, int start,
                                             int end, int offset, int shortened) {
    const QSGenericRange<int> object(offset, offset + kObjectUnits);
    if (selection.IsCaret() && selection.start == end)
        return QSGenericRange<int>(offset + kAfterObjectParagraph, offset + kAfterObjectParagraph);
    if (start <= selection.start && selection.end <= end)
        return object;
    // With [10, 50] closed into an object at 10 and the text 37 units shorter, a selection of [60,
    // 65] becomes [23, 28].
    if (shortened > 0 && selection.start > end)
        return QSGenericRange<int>(selection.start - shortened, selection.end - shortened);
    if (selection.IsCaret())
        return selection;
    // A selection that reaches into the range from before takes the whole object, and one that
    // runs out of it takes the object and what follows.
    if (selection.start < start && start <= selection.end)
        return QSGenericRange<int>(selection.start, offset + kObjectUnits);
    if (selection.start <= end && end < selection.end)
        return QSGenericRange<int>(offset, selection.end - shortened);
    return selection;
}
