/*
 * Adds a script's own settings to the base page layout. Both directions run the base part first
 * and then work on the same cursor element, which the inherited ReadElement and WriteElement
 * choose. A cast-list name that is read can change the title in the text's data, while writing
 * puts out fixed values.
 */
#include "xml/nodes/QSXMLSPPageLayoutNode.h"

#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <string>

namespace {

constexpr const char* kAutoCastList = "AutoCastList";
constexpr const char* kBreakAtSentences = "BreakDialogueAndActionAtSentences";
constexpr const char* kCastListName = "Cast List";

} // namespace

QSXMLSPPageLayoutNode::QSXMLSPPageLayoutNode(QSXML& xml, QSSPText& text)
    : QSXMLPageLayoutNode(xml), mText(text) {}

QSMultiPageText& QSXMLSPPageLayoutNode::GetText() {
    return mText;
}

void QSXMLSPPageLayoutNode::Read() {
    QSXMLPageLayoutNode::Read();
    // Read from the cursor, which the base Read has brought back from "PageSize" by now.
    mText.BreakSettings().SetBreakDialogueAndActionAtSentences(
        QSXMLUtils::BoolFromText(GetXML().GetAttribute(kBreakAtSentences), true));
    ReadCastListElement();
}

void QSXMLSPPageLayoutNode::ReadCastListElement() {
    const QSXMLReadNode castList(GetXML(), kAutoCastList);
    const QSElementList* elements = mText.GetElementList();
    if (!castList.IsValid() || elements == nullptr)
        return;
    const std::string name = castList.GetAttribute("CastListElement");
    // A cast list never fills a paragraph of one of the standard elements, in whatever case
    // they are written: such a name is read as the script's own cast-list element.
    if (QSScriptUtils::IsStandardElementName(name)) {
        // Stores the name of the script's element and not the one in the file. If the script has
        // no such element, the title stays as it was.
        if (const QSElement* element = elements->FindElementByLocalizedName(kCastListName))
            mText.GetTextData().SetCastListTitle(element->GetLocalizedName());
        return;
    }
    if (elements->FindElementByName(name) != nullptr)
        mText.GetTextData().SetCastListTitle(name);
}

void QSXMLSPPageLayoutNode::Write() {
    QSXMLPageLayoutNode::Write();
    QSXML& xml = GetXML();
    xml.SetAttribute(
        kBreakAtSentences,
        QSXMLUtils::BoolToText(mText.BreakSettings().GetBreakDialogueAndActionAtSentences()));
    // Created after the attribute above is set, because it moves the cursor into the new element.
    QSXMLNewNode castList(xml, kAutoCastList);
    castList.SetAttribute("AddParentheses", "Yes");
    castList.SetAttribute("AutomaticallyGenerate", "Yes");
    castList.SetAttribute("CastListElement", kCastListName);
}
