/*
 * Fills a scrap from a range of a script, saves and restores it as keyed stream members, and hands
 * its paragraph runs to the text it is pasted into. SetState is the entry for copying: it takes
 * the element list, decides through NeedsSpeaker whether a speaker name must travel along, and
 * shifts the runs to scrap offsets. SetParagraphData makes the opposite shift on paste. The read
 * and write functors pair up by key, and both follow the engine scrap's own part of the stream.
 * Style look-ups search the scrap's own element list, so they need no source script.
 */
#include "script/scrap/QSSPScrapText.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectList.h"
#include "core/streams/QSStreamObjectVector.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextSelection.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The piece of the stream that a member's reader is handed, as a nested object.
class MemberObject : public QSStreamObject {
public:
    // The notes reader passes an empty write function, so its object serves for reading only:
    // calling Write on it would throw std::bad_function_call.
    MemberObject(std::function<void(QSIStream&)> read, std::function<void(QSOStream&)> write)
        : mRead(std::move(read)), mWrite(std::move(write)) {}
    void Read(QSIStream& stream) override { mRead(stream); }
    void Write(QSOStream& stream) const override { mWrite(stream); }

private:
    std::function<void(QSIStream&)> mRead;
    std::function<void(QSOStream&)> mWrite;
};

// One framed note item. A damaged item is skipped and the others are kept; a frame whose length
// the data cannot hold ends the reading.
void ReadNoteItem(QSIStream& stream, std::vector<QSSPScrapNoteScrapItem>& items) {
    // Kept so that a failed read can return to the item's length field and step over the whole
    // frame, however far the read got.
    const int at = stream.Tell();
    QSSPScrapNoteScrapItem item;
    try {
        stream.ReadObject(item);
    } catch (const QSException&) {
        stream.Seek(at);
        int32_t length = -1;
        stream.ReadInt32(length);
        // The bare throw passes on the exception of the item's own read. Otherwise the length
        // gives the next item's place: if the field ends at 104 and holds 40, reading resumes at
        // 144.
        if (length < 0 || length > stream.GetReadEnd() - stream.Tell())
            throw;
        stream.Seek(stream.Tell() + length);
        return;
    }
    // Reached only after a complete read, so a half-filled item is never kept.
    items.push_back(std::move(item));
}

} // namespace

// The run manager is made once and then refilled, never replaced; the accessor and the functors
// dereference it without a null check.
QSSPScrapText::QSSPScrapText() : mParagraphData(std::make_shared<QSSPParagraphDataMgr>()) {
    SetScrapKind(QSFourCharCode(kScriptScrap));
    mParagraphData->SetNotify(false);
    mAltTexts.max_load_factor(1.0F);
    mPasteHandlers.max_load_factor(1.0F);
}

QSSPScrapText::~QSSPScrapText() = default;

// Speaker and runs are emptied before the early return, so a null script, or one without text,
// leaves neither from an earlier fill. The element list is replaced only after that check.
void QSSPScrapText::SetState(const QSRangeSpec& range, QSScript* script) {
    mSpeakerName.clear();
    mParagraphData->SetRuns({});
    mParagraphData->RunsChanged();
    if (!script || !script->GetSPText())
        return;
    QSSPText& source = *script->GetSPText();
    const QSGenericRange<int> resolved = source.ResolveRange(range);
    const int a = resolved.start;
    const int b = resolved.end;
    mElementList = script->GetElementList();
    // The search starts at the character before the range, so a range at offset 0 has nothing to
    // search.
    if (NeedsSpeaker(*script, resolved) && a > 0) {
        const QSScript::Speaker speaker = script->FindSpeaker(QSPositionSpec(a - 1), true);
        // A speaker counts only if one was found and the search reports neither action nor a scene
        // heading passed on the way; otherwise the name stays empty.
        if (speaker.mStart >= 0 && !speaker.mActionPassed && !speaker.mSceneHeadingPassed)
            mSpeakerName = speaker.mName;
    }
    if (QSRozavText* text = GetText()) {
        // The text's observers share ownership of the manager, and the manager is pointed back at
        // the text. Without a scrap text the runs below are still collected.
        text->Observers().SetParagraphDataMgr(mParagraphData);
        mParagraphData->SetText(text);
    }
    source.GetTextData().GetParagraphDataMgr().VisitParagraphRuns(
        QSRangeSpec(a, b), [&](QSSPParagraphRun& run) {
            const QSGenericRange<int>& bounds = run.GetRange();
            // Only runs lying wholly inside the range are copied. With a range of 100 to 200, a
            // run at 120 to 150 is stored as 20 to 50, while one at 90 to 130 is left out.
            if (bounds.start >= a && bounds.end <= b) {
                QSSPParagraphRun copy(run);
                copy.SetRange(QSGenericRange<int>(bounds.start - a, bounds.end - a));
                mParagraphData->InsertRunCopy(copy, bounds.start - a);
            }
            return kVisitContinue;
        });
}

// Answers whether the range holds dialogue cut off from its cue. The tests run from the first
// paragraph to the last, then through those between; SetState must have checked that the script
// has a text.
bool QSSPScrapText::NeedsSpeaker(QSScript& script, const QSGenericRange<int>& range) {
    if (range.IsEmpty())
        return false;
    QSSPText& text = *script.GetSPText();
    const QSTextSelection copied(text, QSRangeSpec(range));
    const int a = range.start;
    const int b = range.end;
    const QSGenericRange<int> first = text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(a)));
    // A range that starts in a cue needs the name only when it starts right at the end of the
    // cue's text; starting earlier, it carries cue text itself.
    if (text.Elements().GetElementTypeInRange(QSRangeSpec(first.start)) == QSElement::kCharacter)
        return a == first.end;
    // After a closing paragraph break, b may already belong to the next paragraph, so the break
    // itself is probed: for 10 to 30 with the break at 29, offset 29 is asked.
    const int32_t last = text.Elements().GetElementTypeInRange(
        QSRangeSpec(copied.EndsWithParagraphBreak() ? b - 1 : b));
    if (last != QSElement::kParenthetical && last != QSElement::kDialogue)
        return false;
    // The first two calls ask the scrap, not the selection built above, so their answer depends on
    // the scrap's state at this moment. The last test keeps the range within its first paragraph.
    if (StartsAtParagraphStart() && EndsAtParagraphEnd() &&
        b <= copied.GetStartParagraphRange().end)
        return true;
    // A leading break ends the paragraph before the copied ones, whose type must not decide here.
    int at = copied.StartsWithParagraphBreak() ? a + 1 : a;
    while (at < b) {
        const int32_t type = text.Elements().GetElementTypeInRange(QSRangeSpec(at));
        if (type != QSElement::kDialogue && type != QSElement::kParenthetical)
            return false;
        const QSGenericRange<int> paragraph = text.ResolveRange(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(at)));
        // Stops when a paragraph range does not advance, which would otherwise loop forever.
        if (paragraph.end <= at)
            break;
        at = paragraph.end;
    }
    return true;
}

void QSSPScrapText::AddAltText(int32_t id, const QSRozavText& text) {
    if (mAltTexts.count(id))
        return;
    // The scrap holds a text object built from the argument, so callers may pass a local one, as
    // the stream reader does.
    mAltTexts.emplace(id, std::make_shared<QSRozavText>(text, true));
}

void QSSPScrapText::SetStoredStyle(const QSStyleSheetID& id) {
    // GetStoredElement compares paragraph styles, so an id with 0 there is rebuilt from its style
    // id before it is stored.
    mStoredStyle = id.GetParagraphStyleID() == 0 ? QSStyleSheetID(id.GetStyleID()) : id;
}

void QSSPScrapText::SetStoredElement(const QSElement& element) {
    mStoredStyle = element.GetParagraphSpec().GetStyleSheetID();
}

void QSSPScrapText::SetPasteHandler(int32_t paragraphStyleID, PasteHandler handler) {
    // A later handler for the same style replaces the earlier one. Handlers are not among the
    // streamed members, so a scrap read back has none.
    mPasteHandlers[paragraphStyleID] = std::move(handler);
}

// The first match in list order wins. The pointer leads into the scrap's own list, so it must not
// be kept across a SetState or a read.
const QSElement* QSSPScrapText::GetStoredElement() const {
    for (const QSElement& element : mElementList.GetElements())
        if (element.GetParagraphSpec().GetStyleSheetID().HasSameParagraphStyle(mStoredStyle))
            return &element;
    return nullptr;
}

void QSSPScrapText::CallPasteHandler(int32_t paragraphStyleID, QSSPText& text,
                                     const QSGenericRange<int>& range) const {
    const auto found = mPasteHandlers.find(paragraphStyleID);
    // An unknown style and an empty handler are both passed over silently; calling an empty
    // std::function would throw.
    if (found != mPasteHandlers.end() && found->second)
        found->second(text, range);
}

bool QSSPScrapText::ParagraphHasElementType(const QSPositionSpec& position, int32_t type) {
    QSRozavText* text = GetText();
    if (!text)
        return false;
    const int offset = text->ResolvePosition(position);
    const QSStyleSheetID id = text->GetStyleSheetId(QSRangeSpec(offset, offset));
    for (QSElement& element : mElementList.GetElements())
        if (element.GetParagraphSpec().GetStyleSheetID().HasSameParagraphStyle(id))
            return element.GetType() == type;
    // The first element sharing the paragraph's style decides alone, even if a later one with that
    // style has the wanted type. This line is reached when none shares it.
    return false;
}

void QSSPScrapText::SetParagraphData(int offset, QSAbstractParagraphDataMgr& target,
                                     const RunMerger& merge) {
    mParagraphData->VisitParagraphRuns(qs::textinterface::range::DOCUMENT, [&](QSSPParagraphRun&
                                                                                   run) {
        const QSGenericRange<int> bounds = run.GetRange();
        // A run with the invalid start and end 0 has no place in the text, and it ends the whole
        // visit instead of being skipped.
        if (bounds.start == QSGenericRange<int>::kInvalidStart && bounds.end == 0)
            return kVisitStop;
        const QSGenericRange<int> moved(bounds.start + offset, bounds.end + offset);
        QSAbstractParagraphRun* into = target.FindRunAt(QSPositionSpec(moved.start));
        if (!into) {
            target.InsertRunCopy(run, moved.start);
            // Looked up again so that the merger receives the target's run, not the scrap's.
            into = target.FindRunAt(QSPositionSpec(moved.start));
        } else if (auto* scriptRun = dynamic_cast<QSSPParagraphRun*>(into)) {
            scriptRun->CopyFrom(run);
            // Set after the copy, so that the moved bounds stand: at offset 500, a run at 20 to 50
            // covers 520 to 550. A run of another class is not overwritten and goes to the merger
            // as it is.
            scriptRun->SetRange(moved);
        }
        if (into && merge)
            merge(run, *into);
        return kVisitContinue;
    });
}

int QSSPScrapText::PrepareInsertionPoint(QSRozavText& target, int offset) {
    if (auto* script = dynamic_cast<QSSPText*>(&target))
        return PreparePastePosition(*script, offset);
    return QSRozavScrapText::PrepareInsertionPoint(target, offset);
}

void QSSPScrapText::Read(QSIStream& stream) {
    // The engine part comes first here and in Write; the two orders must stay alike.
    QSRozavScrapText::Read(stream);
    QSStructuredStream::Read(stream);
}

void QSSPScrapText::Write(QSOStream& stream) const {
    QSRozavScrapText::Write(stream);
    QSStructuredStream::Write(stream);
}

std::vector<QSStructuredStream::WriteFunctor> QSSPScrapText::GetWriteFunctors() const {
    // The list and vector wrappers take non-const pointers, though writing is const. The functors
    // capture the scrap's address, so they must not outlive it.
    auto* self = const_cast<QSSPScrapText*>(this);
    return {
        {kElementsKey,
         [self](QSOStream& stream) {
             stream.WriteObject(QSStreamObjectList<QSElement>(&self->mElementList.GetElements()));
         }},
        {kSpeakerKey, [this](QSOStream& stream) { stream.WriteString(mSpeakerName); }},
        {kNotesKey,
         [self](QSOStream& stream) {
             stream.WriteObject(QSStreamObjectVector<QSSPScrapNoteScrapItem>(&self->mNoteItems));
         }},
        {kParagraphDataKey, [this](QSOStream& stream) { stream.WriteObject(*mParagraphData); }},
        {kAltTextsKey,
         [this](QSOStream& stream) {
             // In the order of their ids, so that a scrap read back writes the same bytes.
             std::vector<int32_t> ids;
             for (const auto& entry : mAltTexts)
                 ids.push_back(entry.first);
             std::sort(ids.begin(), ids.end());
             stream.WriteInt32(static_cast<int32_t>(ids.size()));
             for (int32_t id : ids) {
                 stream.WriteInt32(id);
                 stream.WriteObject(*mAltTexts.at(id));
             }
         }},
        {kListItemLinksKey,
         [this](QSOStream& stream) {
             stream.WriteInt32(static_cast<int32_t>(mListItemLinks.size()));
             for (const auto& [offset, id] : mListItemLinks) {
                 stream.WriteInt32(offset);
                 stream.WriteString(QSUUIDTools::ToString(id));
             }
         }},
        {kStoredStyleKey, [this](QSOStream& stream) { stream.WriteObject(mStoredStyle); }},
        {kDeletionsKey, [this](QSOStream& stream) { stream.WriteObject(mDeletions); }},
    };
}

std::vector<QSStructuredStream::ReadFunctor> QSSPScrapText::GetReadFunctors() {
    return {
        {kElementsKey,
         [this](QSIStream& stream) {
             // Elements are found by walking the list, so its look-ups are not rebuilt here.
             QSStreamObjectList<QSElement> elements(&mElementList.GetElements());
             stream.ReadObject(elements);
         }},
        {kSpeakerKey, [this](QSIStream& stream) { stream.ReadString(mSpeakerName); }},
        {kNotesKey,
         [this](QSIStream& stream) {
             // Gathered aside and moved in at the end, so that a read that throws leaves the
             // scrap's earlier notes in place.
             std::vector<QSSPScrapNoteScrapItem> items;
             MemberObject vector(
                 [&](QSIStream& in) {
                     int32_t count = 0;
                     in.ReadKeyedInt("VectorSize", count);
                     in.CheckCount(count, kQSStreamValueMinimumSize);
                     // Keys count from 1, so a count of 2 looks for Object_1 and Object_2; an
                     // absent key is passed over and the rest are still read.
                     for (int32_t n = 1; n <= count; ++n) {
                         if (!in.BeginKey("Object_" + std::to_string(n)))
                             continue;
                         ReadNoteItem(in, items);
                         in.EndKey();
                     }
                 },
                 {});
             stream.ReadObject(vector);
             mNoteItems = std::move(items);
         }},
        {kParagraphDataKey, [this](QSIStream& stream) { stream.ReadObject(*mParagraphData); }},
        {kAltTextsKey,
         [this](QSIStream& stream) {
             int32_t count = 0;
             stream.ReadInt32(count);
             stream.CheckCount(count, 8);
             for (int32_t i = 0; i < count; ++i) {
                 int32_t id = 0;
                 stream.ReadInt32(id);
                 QSRozavText text(nullptr, nullptr, nullptr, true);
                 stream.ReadObject(text);
                 // Of entries with the same id, the first is kept, since AddAltText ignores an id
                 // it already holds.
                 AddAltText(id, text);
             }
         }},
        {kListItemLinksKey,
         [this](QSIStream& stream) {
             int32_t count = 0;
             stream.ReadInt32(count);
             stream.CheckCount(count, 8);
             for (int32_t i = 0; i < count; ++i) {
                 int32_t offset = 0;
                 std::string id;
                 stream.ReadInt32(offset).ReadString(id);
                 // Links are appended in stream order with no check for repeats, so several may
                 // share one offset.
                 mListItemLinks.emplace_back(offset, QSUUIDTools::FromString(id));
             }
         }},
        {kStoredStyleKey, [this](QSIStream& stream) { stream.ReadObject(mStoredStyle); }},
        {kDeletionsKey, [this](QSIStream& stream) { stream.ReadObject(mDeletions); }},
    };
}
