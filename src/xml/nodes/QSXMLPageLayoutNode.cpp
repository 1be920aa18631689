#include "xml/nodes/QSXMLPageLayoutNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <array>
#include <string>

namespace {

constexpr const char* kElement = "PageLayout";
constexpr const char* kPageSize = "PageSize";

struct Leading {
    int code;
    const char* text;
};

// The document leading's codes, as the engine text keeps them, and their words in the file.
constexpr std::array<Leading, 4> kLeadings = {
    {{-1, "VeryTight"}, {0, "Tight"}, {1, "Normal"}, {2, "Loose"}}};
constexpr int kNormalLeading = 1;

std::string LeadingToText(int code) {
    for (const Leading& leading : kLeadings)
        if (leading.code == code)
            return leading.text;
    return "Normal";
}

// Case counts: "tight" is no leading word and reads as normal.
int LeadingFromText(const std::string& text) {
    for (const Leading& leading : kLeadings)
        if (text == leading.text)
            return leading.code;
    return kNormalLeading;
}

// The default white, black and grey of a text without colours of its own.
constexpr int kInvisiblesGrey = 49344;

QSColor ReadColor(const QSXML& xml, const char* name, const QSColor& fallback) {
    const std::string text = xml.GetAttribute(name);
    return QSXMLUtils::IsColorText(text) ? QSXMLUtils::ColorFromText(text) : fallback;
}

// -1 is what the tree answers for a missing or unreadable number. A margin that is negative or
// would not leave a page of any known paper room for text is no margin a page can have either,
// and laying text out in it would leave no line on any page.
constexpr int kLargestMargin = 720;

int ReadMargin(const QSXML& xml, const char* name, int fallback) {
    const int points = xml.GetIntAttribute(name);
    return points >= 0 && points <= kLargestMargin ? points : fallback;
}

} // namespace

void QSXMLPageLayoutNode::ReadElement() {
    const QSXMLReadNode element(mXML, kElement);
    // Without the element the cursor stays on its parent, whose attributes give the defaults.
    Read();
}

void QSXMLPageLayoutNode::WriteElement() {
    const QSXMLNewNode element(mXML, kElement);
    Write();
}

void QSXMLPageLayoutNode::Read() {
    QSMultiPageText& text = GetText();
    text.SetTopMargin(ReadMargin(mXML, "TopMargin", kDefaultTopMargin));
    text.SetBottomMargin(ReadMargin(mXML, "BottomMargin", kDefaultBottomMargin));
    text.SetHeaderMargin(ReadMargin(mXML, "HeaderMargin", kDefaultHeaderMargin));
    text.SetFooterMargin(ReadMargin(mXML, "FooterMargin", kDefaultFooterMargin));
    text.Appearance().SetLineHeightAdjustment(
        LeadingFromText(mXML.GetAttribute("DocumentLeading")));
    text.SetSmartQuotes(QSXMLUtils::BoolFromText(mXML.GetAttribute("UsesSmartQuotes"), true));
    text.SetBackgroundColor(ReadColor(mXML, "BackgroundColor", QSColor(65535, 65535, 65535)));
    text.SetForegroundColor(ReadColor(mXML, "ForegroundColor", QSColor(0, 0, 0)));
    text.Appearance().ApplyThemeColors();
    text.SetInvisiblesColor(ReadColor(mXML, "InvisiblesColor",
                                      QSColor(kInvisiblesGrey, kInvisiblesGrey, kInvisiblesGrey)));
    ReadPageSize();
}

void QSXMLPageLayoutNode::ReadPageSize() {
    if (!mXML.MoveToChild(kPageSize))
        return;
    const std::string width = mXML.GetAttribute("Width");
    const std::string height = mXML.GetAttribute("Height");
    mXML.MoveToParent();
    // The paper is one of the known papers of exactly that size, or the printer's: a size that
    // does not read, or no paper has, never becomes a page.
    if (!width.empty() && !height.empty())
        GetText().SetPaperSize(QSStringUtils::ToRoundedFloat(width, 2),
                               QSStringUtils::ToRoundedFloat(height, 2));
}

void QSXMLPageLayoutNode::Write() {
    QSMultiPageText& text = GetText();
    mXML.SetAttribute("TopMargin", text.GetTopMargin());
    mXML.SetAttribute("BottomMargin", text.GetBottomMargin());
    mXML.SetAttribute("HeaderMargin", text.GetHeaderMargin());
    mXML.SetAttribute("FooterMargin", text.GetFooterMargin());
    mXML.SetAttribute("DocumentLeading",
                      LeadingToText(text.Appearance().GetLineHeightAdjustment()));
    mXML.SetAttribute("UsesSmartQuotes", QSXMLUtils::BoolToText(text.AreSmartQuotesOn()));
    mXML.SetAttribute("BackgroundColor", QSXMLUtils::ColorToText(text.GetBackgroundColor()));
    mXML.SetAttribute("ForegroundColor", QSXMLUtils::ColorToText(text.GetForegroundColor()));
    mXML.SetAttribute("InvisiblesColor",
                      QSXMLUtils::ColorToText(text.Appearance().GetInvisiblesColor()));
    QSXMLNewNode pageSize(mXML, kPageSize);
    pageSize.SetAttribute("Width", QSXMLUtils::DoubleToText(2, text.GetPaperWidth()));
    pageSize.SetAttribute("Height", QSXMLUtils::DoubleToText(2, text.GetPaperHeight()));
}
