#include "script/document/QSScriptUtils.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSDefaultElementsSource.h"
#include "script/elements/QSElementList.h"

#include <algorithm>

void QSScriptUtils::MakeDefaultElements(QSElementList& list) {
    list = QSAbstractSingleton<QSDefaultElementsSource>::The().GetDefaultElements();
}

std::string QSScriptUtils::FormatEighths(int height, int usablePageHeight) {
    if (height <= 0)
        return "0";
    // Real pages are hundreds of points high; a smaller one still counts in whole points.
    const int eighth = std::max(usablePageHeight / 8, 1);
    const int eighths = height / eighth + (height % eighth != 0 ? 1 : 0);
    const int pages = eighths / 8;
    const int rest = eighths % 8;
    if (pages == 0)
        return std::to_string(rest) + "/8";
    if (rest != 0)
        return std::to_string(pages) + " " + std::to_string(rest) + "/8";
    return std::to_string(pages);
}

bool QSScriptUtils::IsStandardElementName(const std::string& name) {
    static const char* const sStandard[] = {"General",   "Scene Heading", "Action",
                                            "Character", "Parenthetical", "Dialogue",
                                            "Transition"};
    return std::any_of(std::begin(sStandard), std::end(sStandard), [&](const char* standard) {
        return QSStringUtils::EqualsNoCase(name, standard);
    });
}

int QSScriptUtils::GetRangeHeight(QSRozavText& text, const QSGenericRange<int>& range) {
    const int end = std::min(range.end, text.GetTextLength());
    int height = 0;
    for (int at = range.start; at < end;) {
        const QSGenericRange<int> line = text.GetLineRange(at);
        height += text.GetLineHeightAt(at);
        // A line that does not move on (an empty last line) ends the walk.
        if (line.end <= at)
            break;
        at = line.end;
    }
    return height;
}

int QSScriptUtils::GetUsablePageHeight(QSRozavText& text) {
    const QSGenericRect<int> area = text.GetPageAreaBounds();
    return area.height;
}

std::string QSScriptUtils::GetRangeLengthText(QSRozavText& text, const QSGenericRange<int>& range) {
    return FormatEighths(GetRangeHeight(text, range), GetUsablePageHeight(text));
}
