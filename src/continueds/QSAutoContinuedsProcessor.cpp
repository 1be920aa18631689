/*
 * Decides for each character cue whether it continues a speaker from earlier in its scene, and
 * keeps the answer as a flag on the cue's paragraph run or on the column of a dual dialogue.
 * Perform does this on a timer for the visible text, and ProcessWholeText does it for the whole
 * script. Both go through ProcessText, which walks the cues with VisitCues; RemoveTypedContinueds
 * uses the same walk to find marks typed by hand. Changes gather in mContinuedsChanged until
 * Perform announces them.
 */
#include "continueds/QSAutoContinuedsProcessor.h"

#include "continueds/QSContinuedCues.h"
#include "core/base/QSException.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/document/StSuspendRevisionMarking.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSDualDialogueCache.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <vector>

namespace {

// Two passes a second, as the writer expects the marks to follow within half a second.
constexpr double kTurnsPerSecond = 2.0;

// The empty range at the offset is widened to the text of the paragraph around it. The return is
// left out, so the end is where a caret after the last letter stands.
QSGenericRange<int> ParagraphText(QSRozavText& text, int offset) {
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
}

// A column's cue: its first paragraph, without its return.
std::string ColumnCue(QSRozavText& column) {
    const QSGenericRange<int> cue = ParagraphText(column, 0);
    return column.GetText(QSRangeSpec(cue.start, cue.end), 0);
}

void Post(const char* name, QSSPText& text) {
    QSNotificationCenter::The().PostNotification(name, &text);
}

} // namespace

// The setting is copied at the start, so the first Perform sees a change only if the setting was
// switched in between.
QSAutoContinuedsProcessor::QSAutoContinuedsProcessor(QSScript& script)
    : QSTextProcessor(script.GetSPText().get(), true), mScript(script),
      mAutomaticContinueds(script.GetMoreContinued().mAutomaticCharacterContinueds) {
    StartPeriodicAction(kTurnsPerSecond);
}

void QSAutoContinuedsProcessor::ProcessWholeText() {
    // Printing may come before any idle turn has seen the script's settings.
    mAutomaticContinueds = mScript.GetMoreContinued().mAutomaticCharacterContinueds;
    // ProcessText does not use its second parameter, so an empty list will do. Marks changed here
    // are not announced at once: mContinuedsChanged stays set until the next Perform.
    std::vector<Range> unused;
    ProcessText(Range(0, mScript.GetSPText()->GetTextLength()), unused);
}

// With the setting off, this only clears flags left in the range. With it on, each visited cue's
// flag is compared with the decision and written only when they differ, so a pass over settled
// text changes nothing and announces nothing.
void QSAutoContinuedsProcessor::ProcessText(const Range& range, std::vector<Range>&) {
    QSSPText& text = *mScript.GetSPText();
    QSSPParagraphDataMgr& runs = text.GetTextData().GetParagraphDataMgr();
    if (!mAutomaticContinueds) {
        // An undo may bring back the flags of cues from before the setting was turned off.
        for (int at = range.start; at < range.end;) {
            QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(at));
            if (run != nullptr && run->IsAutoContinued()) {
                run->SetAutoContinued(false);
                mContinuedsChanged = true;
            }
            // The paragraph's end, return included, is the start of the next one. If it does not
            // lie beyond the current offset, the loop has to stop or it would run forever.
            const int next = text.GetParagraphRange(at).end;
            if (next <= at)
                break;
            at = next;
        }
        return;
    }
    // Both ends count as inside the cue: with its text at 100 to 104, a caret at 104 still holds
    // the cue back, and one at 105, in the next paragraph, lets it be marked.
    const int caret = text.GetSelection().start;
    // The marked cues without a run get theirs all at once, after the pass: one by one, each
    // would move every run after it.
    std::vector<int> unrunCues;
    VisitCues(range, [&](const QSGenericRange<int>& paragraph,
                         const QSContinuedCues::Decision& cue) {
        // The cue being typed keeps its mark until the caret leaves it.
        if (caret >= paragraph.start && caret <= paragraph.end)
            return;
        // A cue that continues a speaker but already has a typed mark gets no flag, or the mark
        // would appear twice.
        const bool marked = cue.continues && !cue.typedMark.IsValid();
        QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(paragraph.start));
        // No run means not marked, so a cue without a run needs one only when its mark is to be
        // set.
        if (run == nullptr && marked)
            unrunCues.push_back(paragraph.start);
        if (run != nullptr && run->IsAutoContinued() != marked) {
            run->SetAutoContinued(marked);
            mContinuedsChanged = true;
        }
    });
    const std::vector<std::size_t> added = runs.InsertRunsAt(unrunCues);
    for (std::size_t n = 0; n < added.size(); ++n) {
        // The two lists run in parallel: added[n] is the index of the run made for the cue at
        // unrunCues[n].
        QSSPParagraphRun& run = *runs.GetRunAt(static_cast<int>(added[n]));
        // The run covers the whole paragraph with its return, while the range handed to the
        // visitor ends before it.
        const QSGenericRange<int> whole = text.GetParagraphRange(unrunCues[n]);
        run.SetRange(QSGenericRange<int>(whole.start, whole.end));
        run.SetAutoContinued(true);
        mContinuedsChanged = true;
    }
}

// Visits whole scenes, even if the range covers only part of one, as a decision depends on the
// speakers before the cue. With a range of 500 to 900 and a scene of 400 to 1200, the cues at 420
// and 1100 are visited too, so a visitor must expect cues outside the range. The walk also updates
// the flags of dual dialogues, whatever the visitor does.
void QSAutoContinuedsProcessor::VisitCues(const Range& range, const CueVisitor& visit) {
    const QSElement* character = mScript.GetElementList().GetElementOfType(QSElement::kCharacter);
    // Cues are found by the style of the character element; a script without that element has none
    // to visit.
    if (character == nullptr)
        return;
    const QSStyleSheetID style = character->GetParagraphSpec().GetStyleSheetID();
    const int count = mScript.GetSceneCount();
    // A negative index, for a start that lies in no scene, begins the walk at the first one.
    for (int index = std::max(mScript.FindSceneIndex(range.start), 0); index < count; ++index) {
        const QSGenericRange<int> sceneRange = mScript.GetSceneRange(index);
        // Scenes come in text order, so the first that starts beyond the range ends the search.
        if (sceneRange.start > range.end)
            break;
        if (sceneRange.IsValid() && sceneRange.end > range.start)
            VisitSceneCues(sceneRange, style, visit);
    }
}

// Walks the cues of one scene in order and carries the speakers from one to the next. The set
// starts empty for each scene, so nothing is continued across a scene's start.
void QSAutoContinuedsProcessor::VisitSceneCues(const QSGenericRange<int>& scene,
                                               const QSStyleSheetID& style,
                                               const CueVisitor& visit) {
    QSSPText& text = *mScript.GetSPText();
    const std::string continued = mScript.GetMoreContinued().GetDialogueContinuedText();
    QSSpeakerSet speakers;
    bool skipCurrent = false;
    for (int at = scene.start;;) {
        // The first search may return the paragraph at the scene's start itself. Later ones start
        // at the cue just handled and must skip it, or the same cue would be found again without
        // end.
        const int cue = text.Formats().FindParagraphOfStyle(style, skipCurrent, QSStyleSheetID(),
                                                            nullptr, QSPositionSpec(at));
        const bool lastCue = cue < 0 || cue >= scene.end;
        // Dual dialogues between two cues speak before the second, so they are handled first and
        // their speakers count for it. With cues at 120 and 300 in a scene of 100 to 400, the
        // stretches are 100 to 120, 120 to 300 and 300 to 400; the last is covered before the loop
        // returns.
        ProcessDualDialogues(QSGenericRange<int>(at, lastCue ? scene.end : cue), continued,
                             speakers);
        if (lastCue)
            return;
        const QSGenericRange<int> paragraph = ParagraphText(text, cue);
        const std::string cueText = text.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
        QSSpeakerSet newSpeakers;
        // DecideCue reads the speakers so far and fills a separate set, which then replaces them
        // for the next cue.
        const QSContinuedCues::Decision decision =
            QSContinuedCues::DecideCue(cueText, continued, speakers, newSpeakers);
        speakers = std::move(newSpeakers);
        // The visitor must not insert or delete text: the search goes on from this cue's offset,
        // and the scene's end was taken before the walk.
        visit(paragraph, decision);
        at = cue;
        skipCurrent = true;
    }
}

// Does for the dual dialogues in the range what the visitor does for plain cues, but keeps the
// flags in the embedded objects, one for each column. The speakers are passed in from the cue
// before and handed on to the cue after.
void QSAutoContinuedsProcessor::ProcessDualDialogues(const QSGenericRange<int>& range,
                                                     const std::string& continued,
                                                     QSSpeakerSet& speakers) {
    QSSPText& text = *mScript.GetSPText();
    bool visited = false;
    std::vector<int> remeasured;
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, range, [&](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return;
            try {
                // The text's kept object: a changed one is written back at once, so that it stays
                // what its record holds.
                QSEmbeddedDualDialogue& dualDialogue = *text.DualDialogues().GetCache().Get(
                    text, text.Embedded().GetEmbedRecordAt(at));
                // Both cues continue the same speakers, and both speak before the next cue.
                QSSpeakerSet newSpeakers;
                bool changed = false;
                dualDialogue.VisitPartitions([&](QSSPScrapText&, QSRozavText& column, int index) {
                    const QSContinuedCues::Decision cue = QSContinuedCues::DecideCue(
                        ColumnCue(column), continued, speakers, newSpeakers);
                    const bool marked = cue.continues && !cue.typedMark.IsValid();
                    // Only a real difference is written, so an object whose marks already stand is
                    // neither stored nor measured again.
                    if (marked != dualDialogue.IsAutoContinued(index)) {
                        dualDialogue.SetAutoContinued(index, marked);
                        changed = true;
                    }
                    return false;
                });
                // Reached only when the columns were read without an exception; an object that
                // fails leaves the earlier speakers in force for the next cue.
                speakers = std::move(newSpeakers);
                if (changed) {
                    dualDialogue.WriteToEmbed();
                    // Only the position is noted here; the measuring waits until the visit over
                    // the embedded objects has ended.
                    remeasured.push_back(at);
                    mContinuedsChanged = true;
                }
                visited = true;
            } catch (const QSException&) {
                // An object whose data does not read speaks for nobody.
            }
        });
    // A column's mark can add a line to it: the objects whose marks changed are measured again.
    for (const int at : remeasured)
        text.RecomputeRange(QSRangeSpec(at, at + 1));
    if (visited)
        Post(QSNotificationNames::kInvalidateDisplay, text);
}

// Takes the marks off the paragraphs touched by an edit before the range is queued. A later pass
// decides them afresh and sets the flag again where it still holds.
void QSAutoContinuedsProcessor::AddRange(const Range& range, bool priority) {
    QSSPText& text = *mScript.GetSPText();
    // The range may begin past the end of a text that has just become shorter, so it is held to
    // the length before its paragraph is looked up.
    const int start = text.GetParagraphRange(std::min(range.start, text.GetTextLength())).start;
    for (QSAbstractParagraphRun* found : text.GetTextData().GetParagraphDataMgr().GetRunsInRange(
             QSGenericRange<int>(start, range.end))) {
        auto& run = static_cast<QSSPParagraphRun&>(*found);
        // A run that ends where the first paragraph starts belongs to the paragraph before and
        // keeps its flag. For an edit at 130 in a paragraph of 120 to 150, the start is 120 and
        // the run of 100 to 120 is left alone.
        if (run.GetRange().end != start)
            run.SetAutoContinued(false);
    }
    QSTextProcessor::AddRange(range, priority);
}

// The timed pass. It covers only the visible text, which keeps it short in a long script, and it
// waits until the script is loaded.
void QSAutoContinuedsProcessor::Perform() {
    if (!mScript.IsLoaded())
        return;
    QSSPText& text = *mScript.GetSPText();
    const bool setting = mScript.GetMoreContinued().mAutomaticCharacterContinueds;
    // The setting is compared on each turn, so a switch is noticed here without a notification. It
    // concerns the whole script, so the full text is queued, which also clears the present flags.
    if (IsEnabled() && setting != mAutomaticContinueds) {
        mAutomaticContinueds = setting;
        AddRange(Range(0, text.GetTextLength()), false);
    }
    std::vector<Range> unused;
    ProcessText(text.GetVisibleRange(), unused);
    // One notification stands for all changes since the last one, including those made by
    // ProcessWholeText in between.
    if (mContinuedsChanged) {
        Post(QSNotificationNames::kCharacterContinuedChanged, text);
        mContinuedsChanged = false;
    }
}

// Goes through the text paragraph by paragraph and asks for the element type, so unlike VisitCues
// it depends neither on the scenes nor on the speakers.
std::vector<int> QSAutoContinuedsProcessor::CollectCues() {
    std::vector<int> cues;
    QSSPText& text = *mScript.GetSPText();
    const int length = text.GetTextLength();
    for (int at = 0; at < length;) {
        if (text.Elements().GetElementTypeInRange(QSRangeSpec(at, at)) == QSElement::kCharacter)
            cues.push_back(at);
        const int next = text.GetParagraphRange(at).end;
        // The same guard as in ProcessText: a paragraph that does not lead further ends the loop.
        if (next <= at)
            break;
        at = next;
    }
    return cues;
}

void QSAutoContinuedsProcessor::ClearContinueds() {
    // Taking off marks that the program drew is not a revision by the writer.
    const StSuspendRevisionMarking unmarked(*mScript.GetSPText());
    QSSPParagraphDataMgr& runs = mScript.GetSPText()->GetTextData().GetParagraphDataMgr();
    for (const int cue : CollectCues())
        if (QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(cue)))
            run->SetAutoContinued(false);
}

// Deletes the continued marks typed by hand that the automatic rule will draw itself. It does
// nothing while that rule is off, as the typed marks would then vanish with nothing to replace
// them.
void QSAutoContinuedsProcessor::RemoveTypedContinueds() {
    const QSMoreContinued& settings = mScript.GetMoreContinued();
    if (!mScript.IsLoaded() || !settings.mAutomaticCharacterContinueds)
        return;
    QSSPText& text = *mScript.GetSPText();
    QSGenericRange<int> selection = text.GetSelection();
    // Only where the automatic rule draws the mark again: a cue that continues nothing, such as
    // the first of a scene that goes on from the one before, keeps what the writer typed.
    std::vector<QSGenericRange<int>> typedMarks;
    {
        const QSNotificationFilterScope holdBack;
        // The marks the rule draws are not the writer's revisions.
        const StSuspendRevisionMarking unmarked(text);
        StSuspendTextDrawing suspend(text, true);
        // The walk only collects the marks; deleting during it would shift the offsets of the cues
        // still to come.
        VisitCues(Range(0, text.GetTextLength()), [&](const QSGenericRange<int>& paragraph,
                                                      const QSContinuedCues::Decision& cue) {
            // The typed mark's range counts from the start of the cue: a mark at 5 to 14 in a cue
            // at 200 lies at 205 to 214 in the text.
            if (cue.continues && cue.typedMark.IsValid())
                typedMarks.emplace_back(paragraph.start + cue.typedMark.start,
                                        paragraph.start + cue.typedMark.end);
        });
        // The ranges all refer to the text before the deletion, so they are handed over together.
        text.Editing().DeleteTextRanges(typedMarks, 0);
        for (const QSGenericRange<int>& mark : typedMarks) {
            if (mark.end > selection.start)
                break;
            selection.start -= mark.GetLength();
            selection.end -= mark.GetLength();
        }
    }
    // Without a typed mark the text is unchanged, so the selection is not set and nothing is
    // announced.
    if (typedMarks.empty())
        return;
    text.SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
    Post(QSNotificationNames::kSelectionChanged, text);
    // Posted after the block above has closed, so observers are told once the deletion is complete
    // and its suspensions have ended.
    Post(QSNotificationNames::kTextChanged, text);
    Post(QSNotificationNames::kCharacterContinuedChanged, text);
}
