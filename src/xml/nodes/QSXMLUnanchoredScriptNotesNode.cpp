/*
 * Hands each note element of one container to the reader for older notes: the collection reader
 * steps through the children, and the small class here deals with one.
 */
#include "xml/nodes/QSXMLUnanchoredScriptNotesNode.h"

#include "script/text/QSSPText.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/script/QSXMLLegacyScriptNoteReader.h"

namespace {

class UnanchoredNotesReader : public QSXMLCollectionReader {
public:
    UnanchoredNotesReader(QSXML& xml, QSSPText& text) : QSXMLCollectionReader(xml), mText(text) {}

protected:
    void ReadItem() override { QSXMLLegacyScriptNoteReader(GetXML(), mText, false).ReadNode(); }

private:
    QSSPText& mText;
};

} // namespace

void QSXMLUnanchoredScriptNotesNode::Read() {
    // A text without a note manager leaves the element unread, before the cursor moves.
    if (!mText.ScriptNotes().GetScriptNoteMgr())
        return;
    const QSXMLReadNode node(mXML, "UnanchoredScriptNotes");
    if (node.IsValid())
        UnanchoredNotesReader(mXML, mText).ReadCollection("ScriptNote");
}
