/*
 * Decides whether a selection, given or the text's own, lies inside a range, with the caret edge
 * mode settling the carets at its two ends.
 */
#include "script/text/QSSPTextLocalCommandDelegate.h"

#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"

namespace {
constexpr char16_t kReturn = u'\r';
constexpr char16_t kLineFeed = u'\n';
} // namespace

bool QSSPTextLocalCommandDelegate::IsSelectionInRange(QSSPText* text,
                                                      const QSGenericRange<int>& range,
                                                      const QSGenericRange<int>* selection) {
    if (!text)
        return false;
    QSGenericRange<int> chosen = selection ? *selection : text->GetSelection();
    // For a range of 10 to 20, a selection of 10 to 21 is cut to 10 to 20 when a return or line
    // feed stands at 20. This comes before the caret test, as 20 to 21 becomes a caret.
    if (!chosen.IsCaret() && chosen.end == range.end + 1) {
        const char16_t after = text->GetCharAtPosition(QSPositionSpec(range.end));
        if (after == kReturn || after == kLineFeed)
            --chosen.end;
    }
    if (chosen.IsCaret()) {
        if (GetCaretEdgeMode() == kCaretAtStartOutside && chosen.start == range.start)
            return false;
        if (GetCaretEdgeMode() == kCaretAtEndOutside && chosen.start == range.end)
            return false;
    }
    return range.start <= chosen.start && chosen.end <= range.end;
}
