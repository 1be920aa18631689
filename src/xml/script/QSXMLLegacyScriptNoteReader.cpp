/*
 * Builds one note in two steps: ReadAttributes stores the element's values in mNote, and Apply
 * takes them from there to insert the note, so the attributes must be read first. The note's
 * paragraphs go through mBodyReader into its body. Both steps branch on the document's version,
 * and at 1 or lower the element's attributes are not read.
 */
#include "xml/script/QSXMLLegacyScriptNoteReader.h"

#include "core/documents/QSWriter.h"
#include "core/strings/QSStringUtils.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

namespace {

// The range of the oldest files' notes, which kept no place.
const QSGenericRange<int> kUnsetPosition(-2, -2);

} // namespace

// mNote must stay declared before mBodyReader, whose initialiser reaches through the note for its
// body.
QSXMLLegacyScriptNoteBody::QSXMLLegacyScriptNoteBody(QSXML& xml, QSSPText& text)
    : mNote(text.ScriptNotes().GetScriptNoteMgr()->CreateNote(-1)),
      mBodyReader(xml, *mNote->GetBody(), text.GetElementList()) {}

QSXMLLegacyScriptNoteReader::QSXMLLegacyScriptNoteReader(QSXML& xml, QSSPText& text,
                                                         bool anchored)
    : QSXMLLegacyScriptNoteBody(xml, text), QSXMLNodeReader(mBodyReader, xml), mText(text),
      mAnchored(anchored) {}

int QSXMLLegacyScriptNoteReader::GetDocumentVersion() const {
    // 5 puts a tree without a root on the newer path, while the -1 of an unreadable version is
    // below 1 and counts as oldest.
    if (!GetXML().GetRootElement())
        return 5;
    return QSXMLUtils::GetDocumentVersion(GetXML());
}

void QSXMLLegacyScriptNoteReader::ReadAttributes() {
    if (IsOldest()) {
        if (mAnchored) {
            // Apply looks up the marker's definition by this number to find the note's name.
            mNote->SetMarkerNumber(0);
            mNote->SetMarkerChar(0);
        }
        return;
    }
    const QSXML& xml = GetXML();
    QSColor color =
        QSColor::FromDocumentColor(QSXMLUtils::ColorFromText(xml.GetAttribute("Color")));
    // Black counts as no colour: 0, 0, 0 becomes kNone, while 1, 0, 0 is kept.
    if (color.GetRed() == 0 && color.GetGreen() == 0 && color.GetBlue() == 0)
        color = QSColor::kNone;
    mNote->SetColor(color);
    mNote->SetType(xml.GetAttribute("Type"));
    mNote->SetName(xml.GetAttribute("Name"));
    const QSScriptNote::Time created = QSScriptNote::ParseStoredTime(xml.GetAttribute("DateTime"));
    mNote->SetCreated(created);
    // A modification time that is no time is the creation time.
    mNote->SetModified(
        QSScriptNote::TryParseStoredTime(xml.GetAttribute("DateModified")).value_or(created));
    // Without an identifier a stored "WriterName" is ignored and the note keeps the writer it was
    // created with.
    const std::string writerID = xml.GetAttribute("WriterID");
    if (writerID.empty())
        return;
    // The current writer's own notes take that writer as it is now, not the name stored in the
    // file.
    if (writerID == QSWriter::GetCurrentWriter().GetID())
        mNote->SetWriter(QSWriter::GetCurrentWriter());
    else
        mNote->SetWriter(QSWriter(xml.GetAttribute("WriterName"), QSColor::kNone, writerID));
}

void QSXMLLegacyScriptNoteReader::Apply() {
    QSScriptNoteMgr& notes = *mText.ScriptNotes().GetScriptNoteMgr();
    if (IsOldest()) {
        // An unanchored note of the oldest form is not inserted at all.
        if (!mAnchored)
            return;
        const QSNoteMarker* definition = notes.FindDefinition(mNote->GetMarkerNumber());
        const QSScriptNote::Time now = QSScriptNote::Now();
        notes.InsertNote(mNote, kUnsetPosition, {}, definition ? definition->GetName() : "",
                         QSColor::Black(), QSWriter(), now, now, false);
        return;
    }
    // An unanchored note stands at the text's start, so that the next save keeps it.
    QSGenericRange<int> range(0, 0);
    // The selection's start is moved back to its paragraph's start: at 135 in a paragraph that
    // begins at 120, the note gets the empty range 120 to 120.
    if (mAnchored) {
        const int at = mText.ResolveRange(qs::textinterface::range::SELECTION).start;
        const int start = mText.GetParagraphRange(at).start;
        range = {start, start};
    }
    const QSScriptNote::Time modified = mNote->GetModified();
    notes.InsertNote(mNote, range, mNote->GetName(), mNote->GetType(), mNote->GetColor(),
                     mNote->GetWriter(), mNote->GetCreated(), modified, false);
}
