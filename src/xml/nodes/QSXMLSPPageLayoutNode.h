// Reads and writes the "PageLayout" element of a script: the page layout of its text, whether
// speeches and action break at sentences, and the element of the automatic cast list.
#pragma once

#include "xml/nodes/QSXMLPageLayoutNode.h"

class QSSPText;

class QSXMLSPPageLayoutNode : public QSXMLPageLayoutNode {
public:
    // The text must outlive the node.
    QSXMLSPPageLayoutNode(QSXML& xml, QSSPText& text);

    // After the page layout, "BreakDialogueAndActionAtSentences" (on unless it reads "No") and
    // the cast-list element of "AutoCastList", kept only when the script has an element of
    // that name.
    void Read() override;
    // "AutoCastList" is always written the same way, whatever the script's cast-list element.
    void Write() override;
    QSMultiPageText& GetText() override;

private:
    void ReadCastListElement();

    QSSPText& mText;
};
