/*
 * Carries the notes of a script text to and from XML in two forms: notes anchored by a run in the
 * text, and notes kept in the columns of a dual dialogue. Reading takes an element's attributes
 * into a StoredNote, creates the note, fills its body, inserts it at its range and, if there is a
 * subrange, adds it to a column too. A flag on the run ties both directions together: reading sets
 * it, and writing skips flagged runs because their notes come from the columns.
 */
#include "xml/nodes/QSXMLScriptNoteNode.h"

#include "core/documents/QSWriter.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/text/QSRozavText.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLText.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kScriptNotes = "ScriptNotes";
constexpr const char* kScriptNote = "ScriptNote";
constexpr const char* kId = "Id";
constexpr const char* kName = "Name";
constexpr const char* kRange = "Range";
constexpr const char* kSubrange = "Subrange";
constexpr const char* kColor = "Color";
constexpr const char* kType = "Type";
constexpr const char* kDateTime = "DateTime";
constexpr const char* kDateModified = "DateModified";
constexpr const char* kWriterID = "WriterID";
constexpr const char* kWriterName = "WriterName";

// The place of the oldest files' notes, which kept none.
constexpr std::pair<int, int> kUnsetPosition{-2, -2};

std::string RangeText(int start, int end) {
    return QSXMLUtils::PairToText({start, end});
}

// What the element says of one note, before the note is made.
struct StoredNote {
    int mId = -1;
    std::string mName;
    std::pair<int, int> mRange;
    // Empty when the attribute is missing, which marks an ordinary note; a pair of zeros is a real
    // place in the columns.
    std::optional<std::pair<int, int>> mSubrange;
    QSColor mColor;
    std::string mType;
    // Both times stay text, since a column item takes them as written while the note manager takes
    // them parsed.
    std::string mCreatedText;
    std::string mModifiedText;
    QSWriter mWriter;
};

StoredNote ReadStoredNote(const QSXML& xml) {
    StoredNote stored;
    stored.mId = xml.GetIntAttribute(kId);
    stored.mName = xml.GetAttribute(kName);
    // The range codec takes no signs: the unset position is written as it stands.
    const std::string range = xml.GetAttribute(kRange);
    stored.mRange = range == RangeText(kUnsetPosition.first, kUnsetPosition.second)
                        ? kUnsetPosition
                        : QSXMLUtils::PairFromText(range);
    if (xml.HasAttribute(kSubrange))
        stored.mSubrange = QSXMLUtils::PairFromText(xml.GetAttribute(kSubrange));
    stored.mColor = QSXMLUtils::ColorFromText(xml.GetAttribute(kColor));
    stored.mType = xml.GetAttribute(kType);
    stored.mCreatedText = xml.GetAttribute(kDateTime);
    stored.mModifiedText = xml.GetAttribute(kDateModified);
    stored.mWriter =
        QSWriter(xml.GetAttribute(kWriterName), QSColor::kNone, xml.GetAttribute(kWriterID));
    return stored;
}

// The range ordered and kept inside the text; the unset position stays as it is.
QSGenericRange<int> InsideText(std::pair<int, int> range, int length) {
    // This test must come before the clamp, which would turn -2 into 0 and anchor the note at the
    // start of the text.
    if (range == kUnsetPosition)
        return {range.first, range.second};
    if (range.second < range.first)
        std::swap(range.first, range.second);
    // In a text of length 100, the pair 120, 90 is swapped to 90, 120 and ends as 90 to 100. The
    // start is clamped first, so that it cannot exceed the length and can serve as the lower bound
    // for the end; std::clamp needs its bounds in order.
    const int start = std::clamp(range.first, 0, length);
    return {start, std::clamp(range.second, start, length)};
}

class NoteReader : public QSXMLCollectionReader {
public:
    NoteReader(QSXML& xml, QSSPText& text) : QSXMLCollectionReader(xml), mText(text) {}

protected:
    void ReadItem() override;

private:
    // The column of the dual dialogue at the offset that the subrange falls in receives an item
    // of the note; false when no dual dialogue stands there.
    bool AddToDualDialogue(const StoredNote& stored, const QSScriptNote& note, int at);

    QSSPText& mText;
};

void NoteReader::ReadItem() {
    QSXML& xml = GetXML();
    QSScriptNoteMgr& notes = *mText.ScriptNotes().GetScriptNoteMgr();
    const StoredNote stored = ReadStoredNote(xml);
    const auto note = notes.CreateNote(stored.mId);
    QSRozavText& body = *note->GetBody();
    QSXMLAttributeValues noValues;
    QSXMLText(xml, body, mText.GetElementList()).Read(kScriptNote, noValues);
    body.Editing().StraightenQuotes(QSRangeSpec(0, body.GetTextLength()));
    // The text must already hold its content here, since its present length bounds the range: with
    // an empty text, a range of 5 to 8 would collapse to 0, 0.
    const QSGenericRange<int> range = InsideText(stored.mRange, mText.GetTextLength());
    const std::int32_t id = notes.InsertNote(
        note, range, stored.mName, stored.mType, stored.mColor, stored.mWriter,
        QSScriptNote::ParseStoredTime(stored.mCreatedText),
        QSScriptNote::ParseStoredTime(stored.mModifiedText), true);
    // A subrange where no dual dialogue stands leaves an ordinary note at the range, which the
    // next save keeps.
    if (!stored.mSubrange || !AddToDualDialogue(stored, *note, range.start))
        return;
    // The run is looked up by the identifier that InsertNote() returned, which can differ from the
    // stored one. The flag keeps Write() from saving the note twice, once from its run and once
    // from the column.
    if (const auto run = mText.ScriptNotes().GetScriptNoteRunsMgr()->GetRun(id))
        run->SetInDualDialogue(true);
}

bool NoteReader::AddToDualDialogue(const StoredNote& stored, const QSScriptNote& note, int at) {
    mem_reference record = mText.Embedded().GetEmbedRecordAt(at);
    if (!record || mText.Embedded().GetEmbeddedRefAt(at).GetKind() != QSEmbeddedRef::kDualDialogue)
        return false;
    const QSEmbeddedDualDialogue dualDialogue(&mText, record);
    int start = std::max(0, stored.mSubrange->first);
    const int length = std::max(0, stored.mSubrange->second - stored.mSubrange->first);
    for (int column = 0; column < 2; ++column) {
        QSRozavText* text = column == 0 ? dualDialogue.GetLeftText() : dualDialogue.GetRightText();
        const int columnLength = text ? text->GetTextLength() : 0;
        // Subrange offsets count through the left column and on into the right one. With a left
        // column of 10 characters and a subrange of 14 to 17, the left is passed over, the start
        // drops to 4, and the right column gets an item at 4 with length 3.
        if (columnLength < start) {
            start -= columnLength;
            continue;
        }
        dualDialogue.GetColumn(column).AddNoteItem(QSSPScrapNoteScrapItem(
            note, start, start, length, stored.mCreatedText, stored.mModifiedText,
            stored.mWriter));
        dualDialogue.WriteToEmbed();
        return true;
    }
    return false;
}

} // namespace

void QSXMLScriptNoteNode::Write() {
    const QSXMLNewNode notesNode(mXML, kScriptNotes);
    const QSScriptNoteMgr& notes = *mText.ScriptNotes().GetScriptNoteMgr();
    const QSElementList* elements = mText.GetElementList();
    // Writes one element for either form of note. Identifier, name, color, type and body come from
    // the note; times and writer come from the item when one is passed, otherwise from the note as
    // well. An item's times are already text and go out unchanged.
    const auto writeNote = [&](const QSScriptNote& note, const std::string& range,
                               const std::optional<std::string>& subrange,
                               const QSSPScrapNoteScrapItem* item) {
        QSXMLNewNode node(mXML, kScriptNote);
        node.SetAttribute(kId, QSStringUtils::FromInt(note.GetId()));
        node.SetAttribute(kName, note.GetName());
        node.SetAttribute(kRange, range);
        if (subrange)
            node.SetAttribute(kSubrange, *subrange);
        node.SetAttribute(kColor, QSXMLUtils::ColorToText(note.GetColor()));
        node.SetAttribute(kType, note.GetType());
        const QSWriter& writer = item ? item->GetWriter() : note.GetWriter();
        node.SetAttribute(kDateTime, item ? item->GetCreatedText()
                                          : QSScriptNote::FormatStoredTime(note.GetCreated()));
        node.SetAttribute(kDateModified, item ? item->GetModifiedText()
                                              : QSScriptNote::FormatStoredTime(note.GetModified()));
        node.SetAttribute(kWriterID, writer.GetID());
        node.SetAttribute(kWriterName, writer.GetName());
        if (QSRozavText* body = note.GetBody())
            QSXMLText(mXML, *body, elements).SaveParagraphs();
    };
    for (const auto& run : mText.ScriptNotes().GetScriptNoteRunsMgr()->GetAllRuns()) {
        if (run->IsInDualDialogue())
            continue;
        // A run whose note the manager does not find is left out.
        if (const auto note = notes.GetNote(run->GetNoteId()))
            writeNote(*note, RangeText(run->GetRange().start, run->GetRange().end), std::nullopt,
                      nullptr);
    }
    mText.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, {0, mText.GetTextLength()},
        [&](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return;
            const QSEmbeddedDualDialogue dualDialogue(&mText,
                                                      mText.Embedded().GetEmbedRecordAt(at));
            // Offsets run on from the left column to the right: with 10 characters on the left, an
            // item at 4 on the right is saved as starting at 14, which AddToDualDialogue() turns
            // back into 4.
            int offset = 0;
            for (int column = 0; column < 2; ++column) {
                for (const QSSPScrapNoteScrapItem& item :
                     dualDialogue.GetColumn(column).GetNoteItems()) {
                    const int start = offset + item.GetAnchorOffset();
                    // The script's note, edited since the dual dialogue was
                    // made, stands before the column's copy.
                    const auto live = notes.GetNote(item.GetNote().GetId());
                    // The range is the empty stretch at the embed, by which reading finds the dual
                    // dialogue again; the place within it goes into the subrange. For a live note
                    // no item is passed, so the times and writer saved are the note's own and not
                    // those of the column's copy.
                    writeNote(live ? *live : item.GetNote(), RangeText(at, at),
                              RangeText(start, start + item.GetAnchorLength()),
                              live ? nullptr : &item);
                }
                QSRozavText* text =
                    column == 0 ? dualDialogue.GetLeftText() : dualDialogue.GetRightText();
                offset += text ? text->GetTextLength() : 0;
            }
        });
}

void QSXMLScriptNoteNode::Read() {
    // NoteReader::ReadItem() uses both managers without testing them, so this check has to stand
    // before the first element is read.
    if (!mText.ScriptNotes().GetScriptNoteMgr() || !mText.ScriptNotes().GetScriptNoteRunsMgr())
        return;
    const QSXMLReadNode notesNode(mXML, kScriptNotes);
    if (!notesNode.IsValid())
        return;
    NoteReader(mXML, mText).ReadCollection(kScriptNote);
}
