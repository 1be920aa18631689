/*
 * Holds the two speeches of a dual dialogue as separate script scraps and moves them between
 * paragraphs of the script and a single embedded object. Making one finds two adjacent speeches,
 * copies each into a column with its tracked deletions, removes the paragraphs and inserts the
 * object in their place. Expanding goes the other way: the object is removed and the columns are
 * pasted one after the other. The columns are working copies, so a change made to them reaches an
 * object already in the script only through WriteToEmbed.
 */
#include "script/embedded/QSEmbeddedDualDialogue.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/bridge/QSRozavEmbedData.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/scrap/QSScriptNoteScrap.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>

namespace {

// The source kind of a column's scrap: a pasted column keeps the elements it had.
constexpr int32_t kColumnSource = 4;
// The positions an embedded object takes up in the text; Expand removes both.
constexpr int kObjectUnits = 2;

// The column has an empty text from the start, so the text getters have something to answer before
// Insert or Read fills it.
std::shared_ptr<QSSPScrapText> EmptyColumn() {
    auto column = std::make_shared<QSSPScrapText>();
    column->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false));
    column->SetSourceKind(kColumnSource);
    return column;
}

bool IsFollower(int32_t type) {
    return type == QSElement::kParenthetical || type == QSElement::kDialogue;
}

} // namespace

QSEmbeddedDualDialogue::QSEmbeddedDualDialogue(QSSPText* text)
    : QSEmbeddedRef(kDualDialogue), mText(text), mColumns{EmptyColumn(), EmptyColumn()} {}

QSEmbeddedDualDialogue::QSEmbeddedDualDialogue(QSSPText* text, mem_reference embed)
    : QSEmbeddedDualDialogue(text) {
    const mem_reference data = GetProgramData(embed);
    if (!data)
        throw QSException("Corrupted file", 0);
    ReadEmbedData(*this, data);
    // Bound only after the data has been read, so WriteToEmbed never has a target whose columns
    // failed to load.
    mEmbed = embed;
}

QSEmbeddedDualDialogue::~QSEmbeddedDualDialogue() = default;

QSRozavText* QSEmbeddedDualDialogue::GetLeftText() const {
    return mColumns[kLeft]->GetText();
}

QSRozavText* QSEmbeddedDualDialogue::GetRightText() const {
    return mColumns[kRight]->GetText();
}

// A column without a text is skipped, and a visitor that answers true ends the visit.
void QSEmbeddedDualDialogue::VisitPartitions(const PartitionVisitor& visitor) const {
    for (int column = kLeft; column <= kRight; ++column)
        if (QSRozavText* text = mColumns[column]->GetText();
            text && visitor(*mColumns[column], *text, column))
            return;
}

// The offset must lie in the first cue's paragraph, and a second cue must follow that speech
// directly. With cues at 100 and 130 and the second speech ending in a return at 159, the span
// starts at 100, has its right part at 130 and ends at 159, one short of the paragraph's end at
// 160.
std::optional<QSEmbeddedDualDialogue::Span> QSEmbeddedDualDialogue::FindSpan(int offset) const {
    if (!mText)
        return std::nullopt;
    QSSPText& text = *mText;
    const int length = text.GetTextLength();
    if (offset < 0 || offset > length)
        return std::nullopt;
    const auto typeAt = [&](int at) {
        return text.Elements().GetElementTypeInRange(QSRangeSpec(at, at));
    };
    // The end of one speech: its cue and the followers after it, each with its return.
    const auto speechEnd = [&](int cue) {
        int at = text.GetParagraphRange(cue).end;
        while (at < length && IsFollower(typeAt(at))) {
            const int next = text.GetParagraphRange(at).end;
            // A paragraph that ends no further on would keep the loop at the same offset for good.
            if (next <= at)
                break;
            at = next;
        }
        return at;
    };
    Span span;
    span.start = text.GetParagraphRange(offset).start;
    if (span.start >= length || typeAt(span.start) != QSElement::kCharacter)
        return std::nullopt;
    span.rightStart = speechEnd(span.start);
    if (span.rightStart >= length || typeAt(span.rightStart) != QSElement::kCharacter)
        return std::nullopt;
    span.end = speechEnd(span.rightStart);
    // The right column's closing return stays with the object's paragraph.
    if (span.end > span.rightStart && text.GetCharAtPosition(QSPositionSpec(span.end - 1)) == '\r')
        --span.end;
    // The search moves objectAt to what it finds, so the offset is compared only after the search
    // has run. An object of any kind inside the two speeches rules the span out; one further on
    // does not.
    int objectAt = span.start;
    if (text.Embedded()
                .FindEmbeddedRef(QSDirection::kForward, objectAt, QSEmbeddedRef::kAnyKind)
                .GetKind() != kNone &&
        objectAt < span.end)
        return std::nullopt;
    return span;
}

bool QSEmbeddedDualDialogue::CanInsert(const QSPositionSpec& position, bool,
                                       QSGenericRange<int>& range) const {
    if (!mText)
        return false;
    // Insert looks for its span in the same way, so both accept the same places. The range is
    // written only when there is one.
    const std::optional<Span> span = FindSpan(mText->ResolvePosition(position));
    if (!span)
        return false;
    range = QSGenericRange<int>(span->start, span->end);
    return true;
}

// Answers the new object's offset, or -1 with the text unchanged when no two speeches stand there.
// The columns are filled before the first removal, because afterwards the paragraphs exist only in
// them.
int QSEmbeddedDualDialogue::Insert(const QSPositionSpec& position, bool, int16_t) {
    if (!mText)
        return -1;
    QSSPText& text = *mText;
    const std::optional<Span> span = FindSpan(text.ResolvePosition(position));
    if (!span)
        return -1;
    const auto take = [&](int from, int to) {
        std::unique_ptr<QSRozavScrapText> scrap =
            text.GetScrapper().MakeScrap(QSRangeSpec(from, to), false);
        // A failed cast leaves the scrap with the unique pointer, which frees it on the throw.
        // After a good one both pointers hold it, so the unique pointer must let go at once or the
        // scrap would be deleted twice.
        std::shared_ptr<QSSPScrapText> column(dynamic_cast<QSSPScrapText*>(scrap.get()));
        if (!column)
            throw QSException("A dual dialogue's column is not a script scrap", 0);
        scrap.release();
        column->SetSourceKind(kColumnSource);
        return column;
    };
    mColumns[kLeft] = take(span->start, span->rightStart);
    mColumns[kRight] = take(span->rightStart, span->end);
    if (QSDeletionMgr* deletions = text.GetTextData().GetDeletionMgr()) {
        for (const QSDeletionRun& run : deletions->GetRuns()) {
            const int at = run.GetLocation();
            // Locations become relative to their column: with the right column starting at 130, a
            // deletion at 135 is stored there at 5, and one at exactly 130 at 0. The span's end is
            // included, as a deletion may sit just before the closing return that stays behind.
            if (at >= span->start && at < span->rightStart)
                mColumns[kLeft]->AddDeletion(run.GetRevisionID(), at - span->start);
            else if (at >= span->rightStart && at <= span->end)
                mColumns[kRight]->AddDeletion(run.GetRevisionID(), at - span->rightStart);
        }
        // The columns now hold these deletions, so the script's own are dropped. The range goes
        // one past the end to take in a deletion at the end itself.
        deletions->RemoveDeletions(QSDeletionMgr::kAnyRevision,
                                   QSGenericRange<int>(span->start, span->end + 1));
    }
    // Read while both cues are still there. The object's single paragraph takes the larger value,
    // so 1 and 2 give 2.
    const int spaceBefore =
        std::max(text.Formats().GetSpaceBeforeInLines(QSRangeSpec(span->start)),
                 text.Formats().GetSpaceBeforeInLines(QSRangeSpec(span->rightStart)));

    // The object replaces the paragraphs; an insertion with a selection would delete it first.
    text.SetSelectionRange(QSRangeSpec(span->start, span->start), false);
    text.Editing().RemoveText(QSRangeSpec(span->start, span->end));
    mEmbed = text.Embedded().InsertEmbeddedRefAt(*this, QSPositionSpec(span->start), false);
    for (const std::shared_ptr<QSSPScrapText>& column : mColumns)
        QSScriptNoteScrap::FlagDualDialogueNotes(text, *column, span->start);
    // The paragraph left over is the right speech's closing one, and it takes the General element
    // now that it holds only the object.
    if (QSScript* script = text.GetScript())
        if (const QSElement* general = script->GetElementList().GetGeneral())
            script->ApplyElement(*general, QSRangeSpec(span->start, span->start), false);
    // Set after the element is applied, so that the spacing carried over from the cues has the
    // last word.
    text.Formats().SetSpaceBeforeInLines(spaceBefore, QSPositionSpec(span->start));
    return span->start;
}

int QSEmbeddedDualDialogue::Expand(const QSPositionSpec& position, int16_t writerIndex,
                                   QSGenericRange<int>& range) {
    if (!mText)
        return -1;
    QSSPText& text = *mText;
    int at = text.ResolvePosition(position);
    // The search runs forward and moves the offset to its find, so the second test accepts only an
    // object exactly at the position and not the next one after it.
    if (text.Embedded().FindEmbeddedRef(QSDirection::kForward, at, kDualDialogue).GetKind() !=
            kDualDialogue ||
        at != text.ResolvePosition(position))
        return -1;
    const int start = at;
    text.SetSelectionRange(QSRangeSpec(start, start), false);
    text.Editing().RemoveText(QSRangeSpec(start, start + kObjectUnits));
    // The columns' notes come back with their text, under their own identifiers.
    if (QSScriptNoteRunsMgr* runs = text.ScriptNotes().GetScriptNoteRunsMgr())
        runs->RemoveDualDialogueRuns({start, start});
    QSDeletionMgr* deletions = text.GetTextData().GetDeletionMgr();
    for (const std::shared_ptr<QSSPScrapText>& column : mColumns) {
        QSRozavText* columnText = column->GetText();
        if (!columnText)
            continue;
        const int length = columnText->GetTextLength();
        // The columns carry their own tracked marks, so the paste adds none.
        text.GetScrapper().PasteText(*columnText, QSRangeSpec(at, at), false, false, writerIndex);
        column->SetParagraphData(at, text.GetTextData().GetParagraphDataMgr(), nullptr);
        QSScriptNoteScrap::PasteNotes(text, *column, at, true);
        // Turns the column's own locations back into script offsets, the reverse of what Insert
        // did.
        if (deletions)
            for (const QSDeletionRun& run : column->GetDeletionMgr().GetRuns())
                text.RevisionMode().AddDeletionPlace(run.GetRevisionID(), at + run.GetLocation());
        // The next column starts where this one ended. From 100, a left column of 30 puts the
        // right one at 130, and after both the offset is the end of the expanded range.
        at += length;
    }
    RestoreLastParagraph(at);
    range = QSGenericRange<int>(start, at);
    // The object is gone from the text, so a later WriteToEmbed must find nothing to write to.
    mEmbed = nullptr;
    return start;
}

// The right column's last paragraph comes without its return, which Insert left with the object's
// paragraph and its General element. Pasted in front of that return it would take on that
// paragraph's format, so its element and space before are put back from the column.
void QSEmbeddedDualDialogue::RestoreLastParagraph(int end) {
    QSSPText& text = *mText;
    QSRozavText* right = GetRightText();
    QSScript* script = text.GetScript();
    if (!right || !script || right->GetTextLength() == 0)
        return;
    const int last = right->GetParagraphRange(right->GetTextLength() - 1).start;
    const QSElement* element = script->GetElementList().FindElementByStyleSheetID(
        right->GetStyleSheetId(QSRangeSpec(last, last)));
    if (!element)
        return;
    // Counts back from the end of the paste: with an end of 180, a column of 50 and a last
    // paragraph starting at 30 in it, the paragraph starts at 160.
    const int at = end - (right->GetTextLength() - last);
    script->ApplyElement(*element, QSRangeSpec(at, at), false);
    text.Formats().SetSpaceBeforeInLines(right->Formats().GetSpaceBeforeInLines(QSRangeSpec(last)),
                                         QSPositionSpec(at));
}

void QSEmbeddedDualDialogue::WriteToEmbed() const {
    if (mEmbed)
        QSRozavEmbeddedRef(mEmbed).SetEmbedData(*this);
}

void QSEmbeddedDualDialogue::Read(QSIStream& stream) {
    QSEmbeddedRef::Read(stream);
    if (GetKind() != kDualDialogue)
        throw QSException("Corrupted file", 0);
    int16_t version = 0;
    stream.ReadInt16(version);
    // The columns and flags are read into locals and taken over together at the end, so a raise
    // part way leaves the present ones in place.
    std::array<std::shared_ptr<QSSPScrapText>, 2> columns{std::make_shared<QSSPScrapText>(),
                                                          std::make_shared<QSSPScrapText>()};
    std::array<bool, 2> continued{false, false};
    stream.ReadObject(*columns[kLeft]).ReadObject(*columns[kRight]);
    stream.ReadBool(continued[kLeft]).ReadBool(continued[kRight]);
    // A column without a text would be a dual dialogue with one column.
    if (!columns[kLeft]->GetText() || !columns[kRight]->GetText())
        throw QSException("Corrupted file", 0);
    mColumns = std::move(columns);
    mAutoContinued = continued;
}

// The order has to match Read step by step: base part, layout number, left and right column, then
// the two flags.
void QSEmbeddedDualDialogue::Write(QSOStream& stream) const {
    QSEmbeddedRef::Write(stream);
    stream.WriteInt16(kLayoutVersion);
    stream.WriteObject(*mColumns[kLeft]).WriteObject(*mColumns[kRight]);
    stream.WriteBool(mAutoContinued[kLeft]).WriteBool(mAutoContinued[kRight]);
}
