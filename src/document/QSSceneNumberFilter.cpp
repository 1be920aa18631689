/*
 * Checks a typed scene number in two stages: first its characters, then a walk through the
 * numbered paragraphs of the text for another scene heading that carries the same number. The
 * answer is the message to show, and an empty one accepts the entry.
 */
#include "document/QSSceneNumberFilter.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <cctype>

std::string QSSceneNumberFilter::CheckEntry(const std::string& entry) const {
    const std::string number = QSStringUtils::Trim(entry);
    if (number.empty())
        return {};
    // The margins, the reports and Go To read a number with its letters and full stops, and
    // nothing else.
    const bool plain = std::all_of(number.begin(), number.end(), [](char c) {
        // The cast matters: a byte of a UTF-8 sequence can be negative as a char, which isalnum
        // does not accept.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
    });
    const bool digits = std::any_of(number.begin(), number.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!plain || !digits)
        return "A scene number is made of digits and letters, such as 12, 12A or A12.";
    // Two scenes of one number cannot be told apart in a shooting script.
    QSSceneNumberMgr& numbers = mText.GetTextData().GetSceneNumberMgr();
    for (int at = 0;;) {
        const QSParDataInfo found =
            numbers.GetParData(QSSceneNumberMgr::kNumber, QSPositionSpec(at), true, nullptr);
        if (found.mStart < 0)
            return {};
        // The scene's own heading is passed over, so its present number can be entered again. Case
        // is ignored: 12a clashes with 12A. A number on a paragraph that is not a scene heading
        // does not count.
        if (found.mStart != mHeading && QSStringUtils::EqualsNoCase(found.mText, number) &&
            mText.Elements().GetElementTypeInRange(QSRangeSpec(found.mStart)) ==
                QSElement::kSceneHeading)
            return "Another scene is numbered " + number + " already.";
        // The search resumes after the paragraph just found; the maximum makes it advance by at
        // least one offset, so the loop ends.
        at = std::max(mText.GetParagraphRange(found.mStart).end, found.mStart + 1);
    }
}
