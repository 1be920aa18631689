/*
 * Asks the text for the element type at the empty range where the finding starts, so the finding's
 * end plays no part.
 */
#include "spelling/QSIgnoreUncapInParentheticals.h"

#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"

bool QSIgnoreUncapInParentheticals::ShouldIgnore(const QSGenericRange<int>& range) {
    const std::shared_ptr<QSSPText> text = mText.lock();
    return text != nullptr &&
           text->Elements().GetElementTypeInRange(QSRangeSpec(range.start, range.start)) ==
               QSElement::kParenthetical;
}
