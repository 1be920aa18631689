// The "CharacterTraitData" element of a script's character traits.
#pragma once

#include "script/document/QSScript.h"
#include "xml/nodes/QSXMLTraitsDataNode.h"

class QSXMLCharacterTraitsDataNode : public QSXMLTraitsDataNode {
public:
    // Both must outlive the node.
    QSXMLCharacterTraitsDataNode(QSXML& xml, QSScript& script)
        : QSXMLTraitsDataNode(xml), mScript(script) {}

protected:
    std::string GetElementName() const override { return "CharacterTraitData"; }
    QSTraitManager& GetTraits() const override { return mScript.GetCharacterTraits(); }

private:
    QSScript& mScript;
};
