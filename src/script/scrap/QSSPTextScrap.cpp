// Copy and paste of script text: scraps that carry the script's elements and paragraph runs,
// and pastes that give every pasted paragraph its element, mapped by name when the scrap comes
// from another script.
#include "script/text/QSSPTextScrap.h"

#include "core/base/QSException.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSClock.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/bridge/QSRozavTextAccess.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/scrap/QSPasteSelectionInfo.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/scrap/QSSPTextPasteState.h"
#include "script/scrap/QSScriptNoteScrap.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>
#include <unicode/uchar.h>

namespace range = qs::textinterface::range;

namespace {

using Range = QSGenericRange<int>;

// Source kinds as the paste reads them: board-item drops (whole, and without new elements),
// dual-dialogue columns, rearranged outlines and other applications' clipboard data.
constexpr int32_t kItemDropSource = 2;
constexpr int32_t kItemTextSource = 3;
constexpr int32_t kColumnSource = 4;
constexpr int32_t kOutlineSource = 5;
constexpr int32_t kForeignSource = 6;
// Scraps below this version keep no stored end style.
constexpr int32_t kStoredStyleVersion = 12;

// Just these three units count; a line feed, a no-break space or other Unicode space is treated as
// text and stops the trimming.
bool IsBlank(uint16_t unit) {
    return unit == '\t' || unit == '\r' || unit == ' ';
}

// The paragraphs that meet [from, to], each with its return, in order.
std::vector<Range> ParagraphsOf(QSRozavText& text, int from, int to) {
    // The walk steps from the end of one paragraph to the next. For "AB", return, "CD" with from 0
    // and to 4 it takes [0,3), moves to 3, takes [3,5) and stops, because 5 lies past to. A from
    // outside the text is clamped into it first.
    std::vector<Range> paragraphs;
    const int length = text.QSRozavWrapper::GetTextLength();
    for (int at = std::clamp(from, 0, length);;) {
        const Range paragraph = text.GetParagraphRange(at);
        if (paragraph.start > to)
            break;
        paragraphs.push_back(paragraph);
        // A paragraph that doesn't advance past the current position would loop forever, and one
        // that reaches the end of the text has no successor to ask for.
        if (paragraph.end <= at || paragraph.end > length || at >= length)
            break;
        at = paragraph.end;
        // At the end of the text another, empty paragraph exists only after a return. "AB" stops
        // here at 2, while "AB" plus a return goes round once more at 3 to pick up the empty
        // paragraph, if to reaches that far.
        if (at > to || (at == length && text.GetCharAtPosition(QSPositionSpec(at - 1)) != '\r'))
            break;
    }
    return paragraphs;
}

// The paragraph without its return.
Range WithoutReturn(QSRozavText& text, const Range& paragraph) {
    // The emptiness test comes first, so an empty paragraph doesn't take the return of the
    // paragraph before it for its own. [3,7) with a return at 6 becomes [3,6).
    const bool hasReturn = paragraph.end > paragraph.start &&
                           GetRozavCharAt(text.GetRozavRef(), paragraph.end - 1) == '\r';
    return {paragraph.start, hasReturn ? paragraph.end - 1 : paragraph.end};
}

const QSElement* FindByParagraphStyle(QSElementList& list, int paragraphStyleID) {
    return list.FindElementByStyleSheetID(QSStyleSheetID(paragraphStyleID, paragraphStyleID, true));
}

// The first match in list order wins, so of two names that differ only in case the earlier element
// is used. Null means that no name matched.
const QSElement* FindByNameIgnoringCase(QSElementList& list, const std::string& name) {
    for (const QSElement& element : list.GetElements())
        if (QSStringUtils::EqualsNoCase(element.GetName(), name))
            return &element;
    return nullptr;
}

// Leading and trailing tabs, returns and spaces leave the scrap's text; the rest keeps its
// styles.
void TrimBlanks(QSRozavScrapText& scrap) {
    // The end is trimmed before the length is read, so the scan for leading blanks runs over the
    // shortened text. Two leading spaces in "  ab" give start 2, and [0,2) is removed in one edit.
    scrap.TrimTrailingWhitespace();
    QSRozavText* text = scrap.GetText();
    int start = 0;
    const int length = text->QSRozavWrapper::GetTextLength();
    while (start < length && IsBlank(GetRozavCharAt(text->GetRozavRef(), start)))
        ++start;
    if (start > 0)
        text->Editing().RemoveText(QSRangeSpec(0, start));
}

} // namespace

// The scrapper calls back through these hooks while it copies, cuts and pastes, so this object has
// to stay alive as long as it is registered.
QSSPTextScrap::QSSPTextScrap(QSSPText& text) : mText(text) {
    mText.GetScrapper().SetHooks(*this);
}

// Hands the scrapper back to itself as its own hooks, so that it keeps no reference to a destroyed
// object. The text must therefore still exist when this runs.
QSSPTextScrap::~QSSPTextScrap() {
    mText.GetScrapper().SetHooks(mText.GetScrapper());
}

// The scrap is made as a QSSPScrapText so that the casts in PrepareTextForScrap, PrePaste and
// PostPaste find the script's data. Only the kind is taken from the source; without a source the
// scrap keeps its default kind.
std::unique_ptr<QSRozavScrapText> QSSPTextScrap::NewScrap(const QSRozavScrapBase* source) {
    auto scrap = std::make_unique<QSSPScrapText>();
    if (source)
        scrap->SetScrapKind(QSFourCharCode(source->GetScrapKind()));
    return scrap;
}

// Deletes the script notes whose anchors the cut covers. The ids are collected first and the notes
// deleted afterwards, so the loop doesn't walk the runs while notes are being removed.
void QSSPTextScrap::PrepareCut(const QSRangeSpec& range) {
    if (!mText.ScriptNotes().GetScriptNoteMgr() || !mText.ScriptNotes().GetScriptNoteRunsMgr())
        return;
    const Range cut = mText.ResolveRange(range);
    if (cut.IsEmpty())
        return;
    std::vector<std::int32_t> ids;
    for (const auto& run : mText.ScriptNotes().GetScriptNoteRunsMgr()->GetRunsInRange(cut, false)) {
        // With a cut of [10,20), an empty anchor at 15 goes but one at 10 or 20 stays. An anchor
        // with length goes only when it lies wholly inside: [10,20) goes, [5,12) stays.
        const QSGenericRange<int>& anchor = run->GetRange();
        // A marker at either end of the cut stays with the text beside it.
        const bool inside = anchor.IsEmpty() ? cut.start < anchor.start && anchor.start < cut.end
                                             : cut.start <= anchor.start && anchor.end <= cut.end;
        if (inside && !run->IsInDualDialogue())
            ids.push_back(run->GetNoteId());
    }
    for (const std::int32_t id : ids)
        mText.ScriptNotes().GetScriptNoteMgr()->DeleteScriptNote(id, 0);
}

// The general scrapper fills the scrap first, then the script's own data is added: notes,
// alternates, deletion places and the style for the end. PostPaste reads these back. The scrap
// must be a QSSPScrapText, which is what NewScrap makes.
void QSSPTextScrap::PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                        bool restyle) {
    mText.GetScrapper().PrepareTextForScrap(scrap, range, restyle);
    auto* scriptScrap = dynamic_cast<QSSPScrapText*>(&scrap);
    QS_ASSERT(scriptScrap != nullptr);
    QSScript* script = mText.GetScript();
    scriptScrap->SetState(range, script);
    const Range copied = mText.ResolveRange(range);
    QSScriptNoteScrap::CopyNotes(mText, copied, *scriptScrap);
    // Each alternate of a copied paragraph travels under its id, an empty text when the script
    // has lost it.
    const QSAltManager& alternates = mText.GetTextData().GetAltManager();
    mText.GetTextData().GetParagraphDataMgr().VisitParagraphRuns(
        QSRangeSpec(copied), [&](QSSPParagraphRun& run) {
            // A paragraph copied only in part travels without its alternates: for a copy of
            // [10,30), the run [5,15) is passed over.
            if (run.GetRange().start < copied.start || run.GetRange().end > copied.end)
                return kVisitContinue;
            for (int32_t id : run.GetAlts()) {
                if (const QSRozavText* alternate = alternates.FindAlt(id))
                    scriptScrap->AddAltText(id, *alternate);
                else
                    scriptScrap->AddAltText(id, QSRozavText(nullptr, nullptr, nullptr, true));
            }
            return kVisitContinue;
        });
    // Deletion places are stored relative to the start of the copy, and PostPaste adds the paste
    // position again. With a copy of [100,150), a place at 120 is stored as 20 and a paste at 300
    // puts it at 320. A place exactly at 150 is left out.
    if (script)
        for (const QSDeletionRun& place : script->GetDeletionMgr().GetRuns())
            if (place.GetLocation() >= copied.start && place.GetLocation() < copied.end)
                scriptScrap->AddDeletion(place.GetRevisionID(), place.GetLocation() - copied.start);
    // The stored style is normally the one found right after the copy. When the scrap needs its
    // whitespace trimmed, it is that of the last copied paragraph instead. Asking up to copied.end
    // - 1 keeps the next paragraph out: a copy of [0,6) made of [0,3) and [3,6) reads the style at
    // 3, not at 6.
    int styleAt = copied.end;
    if (scrap.NeedsWhitespaceTrim()) {
        const std::vector<Range> paragraphs = ParagraphsOf(mText, copied.start, copied.end - 1);
        if (!paragraphs.empty())
            styleAt = paragraphs.back().start;
    }
    scriptScrap->SetStoredStyle(mText.GetStyleSheetId(QSRangeSpec(styleAt, styleAt + 1)));
}

// Gives a pasted paragraph alternates of its own. Ids in the source run are valid only within the
// scrap, so every text is added to this script's manager and the target receives the new ids in
// the same order.
void QSSPTextScrap::AdoptPastedAlternates(const QSSPScrapText& scrap, QSAbstractParagraphRun& from,
                                          QSAbstractParagraphRun& to) {
    auto* source = dynamic_cast<QSSPParagraphRun*>(&from);
    auto* target = dynamic_cast<QSSPParagraphRun*>(&to);
    if (!source || !target || source->GetAlts().empty())
        return;
    QSAltManager& alternates = mText.GetTextData().GetAltManager();
    std::vector<int32_t> ids;
    for (const int32_t id : source->GetAlts()) {
        const auto found = scrap.GetAltTexts().find(id);
        std::shared_ptr<QSRozavText> text;
        // The script gets a new text object rather than the scrap's, so the scrap can be pasted
        // again. A missing text is replaced by an empty one, which keeps the place of the
        // alternates after it.
        if (found != scrap.GetAltTexts().end() && found->second) {
            text = std::make_shared<QSRozavText>(*found->second, true);
        } else {
            std::fputs("Missing Alt\n", stderr);
            text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
        }
        // An alternate that the manager gives no id is dropped, which makes the list shorter than
        // the source's.
        const int added = alternates.AddAlt(std::move(text));
        if (added != QSAltManager::kNoId)
            ids.push_back(added);
    }
    // The current alternate is limited to the number of ids that were added: with 3 current and
    // two ids left it becomes 2.
    target->SetCurrentAlt(std::min(source->GetCurrentAlt(), static_cast<int32_t>(ids.size())));
    target->SetAlts(ids);
}

// The range is resolved before the command runs, since the paste changes the text that the spec is
// resolved against. The result starts as that range and is overwritten once the scrapper has
// pasted.
QSGenericRange<int> QSSPTextScrap::ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                              bool pasteFlag, bool postPasteFlag) {
    const Range resolved = mText.ResolveRange(range);
    Range pasted = resolved;
    mText.mCommands.Run<const QSRozavScrapText&, Range>(
        kScrapPasteCommand,
        [&] { pasted = mText.GetScrapper().ScrapPaste(scrap, range, pasteFlag, postPasteFlag); },
        scrap, resolved);
    return pasted;
}

// Pastes a trimmed copy of the source as one command. A source that isn't a QSRozavText changes
// nothing, and the caller gets an empty range at the start of the target.
QSGenericRange<int> QSSPTextScrap::PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                             bool strip, bool mark, int writerIndex) {
    auto* text = dynamic_cast<QSRozavText*>(&source);
    const Range resolved = mText.ResolveRange(range);
    if (!text)
        return Range(resolved.start, resolved.start);
    Range pasted(resolved.start, resolved.start);
    mText.mCommands.Run<QSRozavText&, Range>(
        kPasteTextCommand,
        [&] {
            // Writer 0 stands for no explicit choice: when marking is wanted and changes are
            // tracked, the current writer takes its place. Any other index is passed on as given.
            int writer = writerIndex;
            QSChangeTracker* tracker = mText.Changes().GetChangeTracker();
            if (mark && mText.Tracking().IsTrackingChanges() && writer == 0 &&
                tracker->GetWriterManager())
                writer = tracker->GetWriterManager()->GetCurrentWriterIndex();
            // The copy is trimmed, so that the source, a scrap that may be pasted again, stays
            // as it was.
            const std::unique_ptr<QSRozavText> copy =
                text->GetScrapper().CopyRangeToNewText(range::DOCUMENT, false);
            if (strip) {
                const int length = copy->QSRozavWrapper::GetTextLength();
                // Trailing white space is cut back, but the first unit always stays: "ab", a space
                // and a return go from 4 units to 2, while three returns leave one.
                int end = length;
                while (end >= 2 && u_isUWhiteSpace(GetRozavCharAt(copy->GetRozavRef(), end - 1)))
                    --end;
                if (end < length) {
                    // Nobody shows the copy: removing its end must not lay the whole of it out.
                    const StSuspendTextDrawing suspended(*copy, false);
                    copy->Editing().RemoveText(QSRangeSpec(end, length));
                }
            }
            pasted = mText.GetScrapper().PasteText(*copy, range, strip, mark, writer);
        },
        *text, resolved);
    return pasted;
}

// Sends a scrap down one of two ways: board items are dropped through the text's own item code,
// everything else goes through PasteText. A scrap without text changes nothing and returns the
// resolved target.
QSGenericRange<int> QSSPTextScrap::PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                                  bool flag) {
    QSRozavText* text = scrap.GetText();
    if (!text)
        return mText.ResolveRange(range);
    const int32_t kind = scrap.GetSourceKind();
    if (kind == kItemDropSource || kind == kItemTextSource) {
        // A dropped board item goes in whole, as the text of a beat sent into the script.
        const Range resolved = mText.ResolveRange(range);
        Range dropped(resolved.start, resolved.start);
        mText.mCommands.Run<QSRozavText&, Range>(
            kPasteTextCommand,
            [&] {
                // DropItemRozavText takes no range, so the target is made the selection first. The
                // qualified call runs the base class's version of SetSelectionRange.
                mText.QSRozavText::SetSelectionRange(QSRangeSpec(resolved), false);
                dropped = DropItemRozavText(*text, QSUUIDTools::Nil(), QSElement::kOutlineBody,
                                            scrap.IsPartialParagraph());
            },
            *text, resolved);
        return dropped;
    }
    // Trailing white space is stripped only when the script is empty and the flag is off.
    // PasteText is then called with marking on and writer 0, so it picks the current writer while
    // changes are tracked.
    const bool strip = mText.QSRozavWrapper::GetTextLength() == 0 && !flag;
    return mText.PasteText(*text, range, strip, true, 0);
}

// Readies the script and the scrap before the text goes in, and sets up the state that PostPaste
// consumes. It may edit both texts and move the position, so the caller must go on with the
// returned offset. A scrap without text leaves everything as it was and returns the offset
// unchanged.
int QSSPTextScrap::PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd) {
    mPasteState = std::make_unique<QSSPTextPasteState>(scrap);
    QSSPTextPasteState& state = *mPasteState;
    auto* scriptScrap = dynamic_cast<QSSPScrapText*>(&scrap);
    QSRozavText* scrapText = scrap.GetText();
    if (!scrapText)
        return offset;
    int position = offset;
    // Resolved afresh at each call, because both the position and the text change between the
    // calls below.
    const auto targetParagraph = [&] {
        return mText.ResolveRange(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(position)));
    };
    // Blanks are trimmed off a scrap that starts with dialogue only if it goes into an empty
    // paragraph whose element type equals that of the scrap's stored element.
    if (scriptScrap &&
        scriptScrap->ParagraphHasElementType(QSPositionSpec(0), QSElement::kDialogue) &&
        scrap.NeedsWhitespaceTrim() && targetParagraph().IsCaret()) {
        const QSElement* stored = scriptScrap->GetStoredElement();
        if (stored &&
            stored->GetType() == mText.Elements().GetElementTypeInRange(QSRangeSpec(position)))
            TrimBlanks(scrap);
    }
    // Within one script the style ids already agree, so the map stays empty and PostPaste looks
    // the styles up directly.
    if (scrap.GetUUID() != mText.GetUUID() && scriptScrap)
        BuildElementMap(*scriptScrap);
    // Installed before the first edit of the script below, and lifted by PostPaste just before it
    // posts its own notifications.
    state.mFilter = std::make_unique<QSNotificationFilterScope>(true);

    // The scrap brings its own return, so the return of the empty target paragraph is removed
    // first; otherwise a blank paragraph would follow the pasted text. For an empty paragraph at
    // 40 this removes [40,41). At the end of the text nothing is removed.
    const QSSmartCopyPasteState copied = scrap.GetSmartCopyPasteState();
    if (position != mText.QSRozavWrapper::GetTextLength() && targetParagraph().IsCaret() &&
        scrap.GetSourceKind() != kOutlineSource && copied.mWholeSentence &&
        copied.mEndsWithReturn) {
        const int end = targetParagraph().end;
        mText.Editing().RemoveTextWithNotices(Range(end, end + 1));
    }
    // Whole paragraphs need a paragraph of their own, so an insertion point is prepared unless the
    // target paragraph is already empty. The paste counts as placed either way, and PostPaste then
    // takes the elements from the scrap.
    if (!scrap.IsPartialParagraph()) {
        if (!targetParagraph().IsCaret())
            position = scrap.PrepareInsertionPoint(mText, position);
        state.mPlaced = true;
    } else if (scrap.NeedsWhitespaceTrim() && scrapText->QSRozavWrapper::GetTextLength() >= 2) {
        // The break moves from the end of the pasted text to its front, so the text goes in
        // after the break.
        mText.InsertText("\r", QSRangeSpec(position), true, false);
        ++position;
        // A scrap of "Hi" and a return, pasted at 20, puts the return at 20, moves the position to
        // 21 and leaves "Hi" to paste. PostPaste measures the scrap after this, so its length
        // doesn't include the moved break.
        const int length = scrapText->QSRozavWrapper::GetTextLength();
        scrapText->Editing().RemoveText(QSRangeSpec(length - 1, length));
    } else if (const QSElementList* elements = mText.GetElementList();
               elements && elements->GetDialogue() &&
               scrapText->GetStyleSheetId(range::DOCUMENT)
                   .HasSameParagraphStyle(
                       elements->GetDialogue()->GetParagraphSpec().GetStyleSheetID())) {
        // Part of a paragraph in the script's dialogue style is still placed like whole
        // paragraphs, with an insertion point prepared for it.
        position = scrap.PrepareInsertionPoint(mText, position);
        state.mPlaced = true;
    }
    state.mPastePosition = position;
    return mText.GetScrapper().PrePaste(scrap, position, replacedEnd);
}

// Maps every paragraph style used in a foreign scrap to a style of this script, adding elements
// the script lacks. It needs the state PrePaste has just made. Styles the scrap's own element list
// doesn't know get no entry, and PostPaste falls back for them.
void QSSPTextScrap::BuildElementMap(QSSPScrapText& scrap) {
    QSScript* script = mText.GetScript();
    if (!mPasteState || !script || !scrap.GetText())
        return;
    std::map<int, int>& map = mPasteState->mElementMap;
    map.clear();
    QSRozavText& scrapText = *scrap.GetText();
    QSElementList& elements = script->GetElementList();
    for (const Range& paragraph :
         ParagraphsOf(scrapText, 0, scrapText.QSRozavWrapper::GetTextLength())) {
        const QSStyleSheetID id = scrapText.GetStyleSheetId(QSRangeSpec(paragraph.start));
        // Keys and values are stored without their sign, and PostPaste drops the sign too before
        // it looks a style up.
        const int key = std::abs(id.GetParagraphStyleID());
        if (map.count(key))
            continue;
        const QSElement* source = scrap.GetElementList().FindElementByStyleSheetID(id);
        if (!source)
            continue;
        // Names decide, not numbers: if the scrap's style 7 belongs to "Action" and the script's
        // "ACTION" has style 3, the entry is 7 to 3.
        if (const QSElement* same = FindByNameIgnoringCase(elements, source->GetName())) {
            map[key] = std::abs(same->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID());
            continue;
        }
        // The copied element still carries the other script's style id, which could mean something
        // else here, so it is cleared before registering. The new id is then read from the last
        // element of the list, so this depends on RegisterElementStyle appending there.
        QSElement added = *source;
        added.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
        script->RegisterElementStyle(added);
        map[key] = std::abs(elements.GetElements()
                                .back()
                                .GetParagraphSpec()
                                .GetStyleSheetID()
                                .GetParagraphStyleID());
    }
}

// Finishes what PrePaste began, once the text is in: elements first, then tracking and revision
// marks, then the scrap's alternates, notes and deletion places. Without a preceding PrePaste it
// does nothing.
void QSSPTextScrap::PostPaste(QSRozavScrapText& scrap, int offset, bool flag) {
    if (!mPasteState)
        return;
    // The state goes however the paste ends.
    const std::unique_ptr<QSSPTextPasteState> state = std::move(mPasteState);
    auto* scriptScrap = dynamic_cast<QSSPScrapText*>(&scrap);
    QSRozavText* scrapText = scrap.GetText();
    const int32_t kind = scrap.GetSourceKind();
    const int length = scrapText ? scrapText->QSRozavWrapper::GetTextLength() : 0;
    const int p = offset;
    const bool sameDocument = scrap.GetUUID() == mText.GetUUID();
    // This decides only for a scrap from the same script. A placed paste keeps the scrap's
    // elements, and an unplaced one does so just for columns and outlines. Scraps from elsewhere
    // are caught by the sameDocument tests below, whatever the value here.
    bool keepElements = true;
    if (sameDocument && !state->mPlaced)
        keepElements = kind == kColumnSource || kind == kOutlineSource;
    QSElementList* elements = mText.GetElementList();

    const auto elementOfStyle = [&](const QSStyleSheetID& id) -> const QSElement* {
        return elements ? elements->FindElementByStyleSheetID(id) : nullptr;
    };
    if (kind != kItemTextSource && scrapText && elements) {
        if (kind == kItemDropSource && (!sameDocument || !keepElements)) {
            mText.GetScrapper().PostPaste(scrap, offset, flag);
        } else if (!sameDocument || !keepElements) {
            // Each pasted paragraph takes the element its scrap paragraph names, through the
            // element map when the scrap comes from another script.
            const QSStyleSheetID atPaste = mText.GetStyleSheetId(QSRangeSpec(p, p + 1));
            // The walk ends at the last pasted unit, so the paragraph after the paste isn't
            // restyled: p 100 and length 12 ask up to 111. The style at the paste position was
            // read beforehand, since the loop changes it.
            for (const Range& paragraph : ParagraphsOf(mText, p, p + std::max(0, length - 1))) {
                // A paste into the middle of a paragraph meets a paragraph that starts before p;
                // its offset in the scrap is then 0 rather than negative.
                const int rel = std::max(0, paragraph.start - p);
                QSStyleSheetID source = atPaste;
                if (kind == kForeignSource) {
                    source = scrapText->GetStyleSheetId(QSRangeSpec(rel, rel + 1));
                } else if (state->mPlaced) {
                    // A paragraph that ends inside the pasted text has its own style in the scrap.
                    // The last one may run on into script text: with p 100 and length 12,
                    // [106,130) ends past 112 and takes the stored style, or the style at the
                    // scrap's end for older streams.
                    if (paragraph.end <= p + length)
                        source = scrapText->GetStyleSheetId(QSRangeSpec(rel, rel + 1));
                    else if (scrap.GetStreamVersion() < kStoredStyleVersion)
                        source = scrapText->GetStyleSheetId(QSRangeSpec(length));
                    else if (scriptScrap)
                        source = scriptScrap->GetStoredStyle();
                }
                const QSRangeSpec target(paragraph.start);
                if (source.IsEmpty()) {
                    mText.Elements().ChangeElement(elements->GetGeneral(), target, false);
                    continue;
                }
                const auto mapped = state->mElementMap.find(std::abs(source.GetParagraphStyleID()));
                // A mapped style whose element can't be found becomes Action, and an element that
                // is already in place isn't applied again.
                if (mapped != state->mElementMap.end()) {
                    const QSElement* element = FindByParagraphStyle(*elements, mapped->second);
                    if (!element)
                        element = elements->GetAction();
                    if (element && mText.Elements().FindElementInRange(target) != element)
                        mText.Elements().ApplyElement(element, target, false);
                } else {
                    const QSElement* element = elementOfStyle(source);
                    mText.Elements().ApplyElement(element ? element : elements->GetAction(), target,
                                                  false);
                }
            }
        } else if (scriptScrap) {
            // Pasted back into its own script: each paragraph keeps the element it had.
            const bool pasteEndsText = p + length == mText.QSRozavWrapper::GetTextLength();
            std::vector<Range> paragraphs = ParagraphsOf(*scrapText, 0, length);
            // Going from the last paragraph to the first means that a change of length in one
            // paragraph can't shift the positions of those still to be done.
            for (auto it = paragraphs.rbegin(); it != paragraphs.rend(); ++it) {
                const Range text = WithoutReturn(*scrapText, *it);
                // After a final return the scrap has one more, empty paragraph: "A" and a return
                // give [0,2) and one starting at 2. When script text follows the paste, that
                // position belongs to the following paragraph, which must keep its element.
                if (!pasteEndsText && it->start >= length && scrap.NeedsWhitespaceTrim())
                    continue;
                // Blank paragraphs are passed over, except one that ends exactly where the scrap
                // ends; a placed outline skips that one too.
                if (text.IsCaret()) {
                    if (kind == kOutlineSource && state->mPlaced)
                        continue;
                    if (it->end != length)
                        continue;
                }
                const QSStyleSheetID id = scrapText->GetStyleSheetId(QSRangeSpec(it->start));
                // The element is sought by style first, then, for the paragraph at the scrap's
                // end, in the stored element, and last comes General.
                const QSElement* element = elementOfStyle(id);
                if (!element && it->end == length)
                    element = scriptScrap->GetStoredElement();
                if (!element)
                    element = elements->GetGeneral();
                if (!element)
                    continue;
                const QSRangeSpec target(p + it->start);
                // Elements are compared by value, not by address. If the right one is already
                // there it isn't applied again, and the scrap's paste handler for that style is
                // called instead.
                const QSElement* current = mText.Elements().FindElementInRange(target);
                if (!current || *current != *element)
                    mText.Elements().ApplyElement(element, target, false);
                else
                    scriptScrap->CallPasteHandler(std::abs(id.GetParagraphStyleID()), mText,
                                                  Range(p + it->start, p + it->end));
            }
        }
    }
    // All pasted text is marked as an addition with the present time; the writer's number is set
    // only if the tracker has a writer manager.
    if (mText.Tracking().IsTrackingChanges()) {
        QSFontDesc marks;
        if (QSWriterManager* writers = mText.Changes().GetChangeTracker()->GetWriterManager())
            marks.SetTrackedAdditionNumber(writers->GetCurrentWriterIndex());
        marks.SetTrackedAdditionTimestamp(static_cast<int32_t>(QSWallClock()));
        mText.SetFontSpec(marks, QSRangeSpec(p, p + length), false);
    }
    // In revision mode the pasted text is new text, the columns of its dual dialogues too.
    if (mText.RevisionMode().IsMarkingRevisions())
        mText.RevisionMode().MarkRevision(QSRangeSpec(p, p + length));
    // The notifications below wouldn't get through while the filter lives, so it goes first, after
    // the elements and marks are complete.
    state->mFilter.reset();
    state->mElementMap.clear();
    if (!scriptScrap)
        return;
    // A column's paragraphs put back into their own script keep their alternates; any other
    // paste makes the script alternates of its own.
    const bool copyAlternates = kind != kColumnSource || !sameDocument;
    scriptScrap->SetParagraphData(
        p, mText.GetTextData().GetParagraphDataMgr(),
        copyAlternates
            ? QSRozavScrapText::RunMerger(
                  [this, scriptScrap](QSAbstractParagraphRun& from, QSAbstractParagraphRun& to) {
                      AdoptPastedAlternates(*scriptScrap, from, to);
                  })
            : nullptr);
    // Notes need the pasted text in place, since their positions are offset by p; dual dialogue
    // notes are then adopted over the whole pasted range.
    QSScriptNoteScrap::PasteNotes(mText, *scriptScrap, p);
    QSScriptNoteScrap::AdoptDualDialogueNotes(mText, {p, p + length});
    mText.PostNotification(QSNotificationNames::kTextChanged);
    mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
    mText.PostNotification(QSNotificationNames::kElementChanged);
    mText.PostNotification(QSNotificationNames::kFontChanged);
    mText.PostNotification(QSNotificationNames::kScriptChanged);
    mText.PostNotification(QSNotificationNames::kSelectionChanged);
    // Deferred actions run with the filter lifted and the element map already emptied.
    for (const QSSPTextPasteState::DeferredAction& action : state->mDeferredActions)
        action(*state, scrap);
    for (const QSDeletionRun& place : scriptScrap->GetDeletionMgr().GetRuns())
        mText.RevisionMode().AddDeletionPlace(place.GetRevisionID(), p + place.GetLocation());
}
