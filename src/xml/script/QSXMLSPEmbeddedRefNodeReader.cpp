/*
 * Reads an embedded object's paragraphs into a scratch script and inserts the finished object into
 * the document's text. ReadNode fixes the order: ReadElement fills the scratch text and has the
 * subclass build the object, and only then does Apply insert it. The scratch script lives no
 * longer than ReadElement, so whatever BuildObject keeps must outlast it.
 */
#include "xml/script/QSXMLSPEmbeddedRefNodeReader.h"

#include "enginetext/embedded/QSEmbeddedNestingScope.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/QSEmbeddedRef.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "xml/script/QSSPXMLText.h"
#include "xml/script/QSXMLScratchScript.h"
#include "xmltree/QSXML.h"

namespace {
constexpr const char* kParagraph = "Paragraph";
}

QSXMLSPEmbeddedRefNodeReader::QSXMLSPEmbeddedRefNodeReader(QSSPXMLText& paragraphs, QSXML& xml,
                                                           QSSPText& text,
                                                           QSXMLChangeTracking* tracking)
    : QSXMLNodeReader(paragraphs, xml), mParagraphs(paragraphs), mText(text), mTracking(tracking) {}

void QSXMLSPEmbeddedRefNodeReader::ReadNode() {
    UpdateProgress();
    ReadAttributes();
    ReadElement();
    Apply();
}

void QSXMLSPEmbeddedRefNodeReader::ReadElement() {
    // Must stay in scope for the whole read: a nested paragraph may hold another such object,
    // whose reader enters this method again one level deeper.
    const QSEmbeddedNestingScope level;
    const QSXMLScratchScript scratch(mText);
    QSSPText& text = scratch.GetText();
    QSXML& xml = GetXML();
    if (!xml.MoveToChild(kParagraph)) {
        // Drops an object the subclass may have set in its constructor, so that Apply inserts
        // nothing.
        mObject.reset();
        return;
    }
    QSSPXMLText paragraphs(xml, text, mTracking);
    paragraphs.SetEnclosingList(&mParagraphs);
    {
        const StSuspendTextDrawing suspension(text, false);
        do {
            ReadParagraph(paragraphs);
        } while (xml.MoveToNextSibling(kParagraph));
        paragraphs.FinishParagraphs();
    }
    // Undoes the step down to the children; ReadExtras starts from the object's element again, as
    // does the caller's walk.
    xml.MoveToParent();
    // What the nested paragraphs held that cannot be kept is the document's to warn of.
    mParagraphs.NoteUnreadContent(paragraphs.GetUnreadContent());
    ReadExtras(text);
    BuildObject(text);
}

void QSXMLSPEmbeddedRefNodeReader::Apply() {
    if (mObject)
        mText.Embedded().InsertEmbeddedRefAt(*mObject, QSPositionSpec(mText.GetTextLength()),
                                             false);
}

void QSXMLSPEmbeddedRefNodeReader::ReadParagraph(QSSPXMLText& scratchParagraphs) {
    scratchParagraphs.CreateReader()->ReadNode();
}
