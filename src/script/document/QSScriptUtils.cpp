#include "script/document/QSScriptUtils.h"

#include "core/prefs/QSColor.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSElementList.h"
#include "text/formats/QSFontMappingMgr.h"

#include <algorithm>

namespace {

// One element of a new script: the usual screenplay layout on US Letter in 12-point script
// type, with indents measured in inches from the paper's left edge.
struct DefaultElement {
    const char* name;
    double leftInches;
    double rightInches;
    int alignment;
    // In lines of the paragraph's own font, as paragraph formats count space before.
    int spaceBeforeLines;
    bool capitals;
    const char* shortcut;
    const char* returnKey;
};

constexpr int kLeft = QSParagraphSpec::kAlignLeft;
constexpr int kCenter = QSParagraphSpec::kAlignCenter;
constexpr int kRight = QSParagraphSpec::kAlignRight;
constexpr int kLine = 1;

constexpr DefaultElement kDefaultElements[] = {
    {"General", 1.5, 7.5, kLeft, 0, false, "Ctrl+0", "General"},
    {"Scene Heading", 1.5, 7.5, kLeft, kLine, true, "Ctrl+1", "Action"},
    {"Action", 1.5, 7.5, kLeft, kLine, false, "Ctrl+2", "Action"},
    {"Character", 3.7, 7.5, kLeft, kLine, true, "Ctrl+3", "Dialogue"},
    {"Parenthetical", 3.1, 5.4, kLeft, 0, false, "Ctrl+4", "Dialogue"},
    {"Dialogue", 2.5, 6.0, kLeft, 0, false, "Ctrl+5", "Action"},
    {"Transition", 5.5, 7.5, kRight, kLine, true, "Ctrl+6", "Scene Heading"},
    {"Shot", 1.5, 7.5, kLeft, 0, false, "Ctrl+7", "Action"},
    {"Cast List", 1.5, 7.5, kLeft, 0, false, "Ctrl+8", "Action"},
    {"New Act", 1.5, 7.5, kCenter, 0, false, "", "Scene Heading"},
    {"End of Act", 1.5, 7.5, kCenter, 0, false, "", "New Act"},
    {"Outline Body", 1.5, 7.5, kLeft, 0, false, "Ctrl+9", "Outline Body"},
    {"Outline 1", 1.5, 7.5, kLeft, 0, false, "", "Outline Body"},
    {"Outline 2", 1.5, 7.5, kLeft, 0, false, "", "Outline Body"},
    {"Outline 3", 1.5, 7.5, kLeft, 0, false, "", "Outline Body"},
    {"Outline 4", 1.5, 7.5, kLeft, 0, false, "", "Outline Body"},
};

QSElement MakeElement(const DefaultElement& values) {
    QSElement element;
    element.SetName(values.name);
    QSFontSpec& font = element.GetFontSpec();
    font.SetName(QSFontMappingMgr::kScriptFontName);
    font.SetSize(12);
    font.SetStyle(values.capitals ? QSFontSpec::kAllCaps : 0);
    font.SetTextColor(QSColor::Black());
    font.SetBackgroundColor(QSColor::White());
    QSParagraphSpec& paragraph = element.GetParagraphSpec();
    paragraph.SetLeftIndent(QSInchesToPoints(values.leftInches));
    paragraph.SetRightIndent(QSInchesToPoints(values.rightInches));
    paragraph.SetSpaceBefore(values.spaceBeforeLines);
    paragraph.SetAlignment(values.alignment);
    element.SetShortcut(values.shortcut);
    element.SetWinShortcut(values.shortcut);
    element.SetReturnKey(values.returnKey);
    // Each follows its own pagination rules.
    element.SetPaginateAs(values.name);
    return element;
}

} // namespace

void QSScriptUtils::MakeDefaultElements(QSElementList& list) {
    QSElementList::Elements& elements = list.GetElements();
    elements.clear();
    for (const DefaultElement& values : kDefaultElements)
        elements.push_back(MakeElement(values));
    list.RebuildLookups();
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

std::string QSScriptUtils::GetRangeLengthText(QSRozavText& text,
                                              const QSGenericRange<int>& range) {
    return FormatEighths(GetRangeHeight(text, range), GetUsablePageHeight(text));
}
