#include "xml/nodes/QSXMLCharacterHighlightingNode.h"

#include "script/characters/QSCharacterHighlightList.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "xmltree/QSXML.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kElement = "CharacterHighlighting";
constexpr const char* kCharacter = "Character";
constexpr const char* kName = "Name";
constexpr const char* kColor = "Color";
constexpr const char* kVisible = "Visible";

} // namespace

void QSXMLCharacterHighlightingNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    QSScript* script = mText.GetScript();
    if (script == nullptr)
        return;
    for (const CharacterHighlightInfo& entry : script->GetCharacterHighlights()) {
        QSXMLNewNode character(mXML, kCharacter);
        character.SetAttribute(kName, entry.mCharacterName);
        character.SetAttribute(kColor, QSXMLUtils::ColorToText(entry.mHighlightColor));
        character.SetAttribute(kVisible, entry.mHighlighted ? "Yes" : "No");
    }
}

void QSXMLCharacterHighlightingNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    QSCharacterHighlightList highlights;
    std::vector<std::string> names;
    if (mXML.MoveToChild(kCharacter)) {
        do {
            const std::string name = mXML.GetAttribute(kName);
            if (name.empty() || std::find(names.begin(), names.end(), name) != names.end())
                continue;
            names.push_back(name);
            const std::string color = mXML.GetAttribute(kColor);
            highlights.Add(name, mXML.GetAttribute(kVisible) == "Yes",
                           QSXMLUtils::IsColorText(color)
                               ? QSXMLUtils::ColorFromText(color)
                               : QSCharacterHighlightList::GetDefaultHighlightColor());
        } while (mXML.MoveToNextSibling(kCharacter));
        mXML.MoveToParent();
    }
    mText.GetCharacterHighlightList() = highlights;
}
