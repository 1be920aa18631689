/*
 * Decides for each cue of a scene whether its speaker carries on from the previous cue, and keeps
 * that answer as a mark on the cue's paragraph run or in its dual dialogue object. Perform runs on
 * the timer over the visible text, ProcessWholeText covers the whole script on demand, and both go
 * through ProcessText, which hands whole scenes to ProcessScene. An edit clears the marks it
 * touches through AddRange, and a later pass sets them again. mAutomaticContinueds is a copy of
 * the script's setting, and mContinuedsChanged gathers changes until Perform announces them. Marks
 * that a writer typed as plain text are removed separately by RemoveTypedContinueds.
 */
#include "script/processors/QSAutoContinuedsProcessor.h"

#include "core/base/QSException.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/processors/QSContinuedCues.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>

namespace {

// Two passes a second, as the writer expects the marks to follow within half a second.
constexpr double kTurnsPerSecond = 2.0;

// Resolves from an empty range at the offset, so any offset inside the paragraph gives the same
// result.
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

// Registers with the base class, so that edits of the script's text reach AddRange. The setting is
// copied here so that the first Perform does not mistake it for a change and clear every mark.
QSAutoContinuedsProcessor::QSAutoContinuedsProcessor(QSScript& script)
    : QSTextProcessor(script.GetSPText().get(), true), mScript(script),
      mAutomaticContinueds(script.GetMoreContinued().mAutomaticCharacterContinueds) {
    StartPeriodicAction(kTurnsPerSecond);
}

void QSAutoContinuedsProcessor::ProcessWholeText() {
    // Printing may come before any idle turn has seen the script's settings.
    mAutomaticContinueds = mScript.GetMoreContinued().mAutomaticCharacterContinueds;
    std::vector<Range> unused;
    // Changes found here only raise mContinuedsChanged; the notification waits for the next
    // Perform.
    ProcessText(Range(0, mScript.GetSPText()->GetTextLength()), unused);
}

// Works in whole scenes even when the range covers part of one, because a cue's mark depends on
// the cues before it in the scene. Does nothing while the setting is off or when the script has no
// character element to search by.
void QSAutoContinuedsProcessor::ProcessText(const Range& range, std::vector<Range>&) {
    const QSElement* character = mScript.GetElementList().GetElementOfType(QSElement::kCharacter);
    if (!mAutomaticContinueds || character == nullptr)
        return;
    const QSStyleSheetID style = character->GetParagraphSpec().GetStyleSheetID();
    const int count = mScript.GetSceneCount();
    // The search gives a negative index when no scene holds the start; the walk then begins with
    // the first scene.
    for (int index = std::max(mScript.FindSceneIndex(range.start), 0); index < count; ++index) {
        const QSScene scene = mScript.GetScene(index);
        if (scene.GetParagraphIndex() > range.end)
            break;
        const QSGenericRange<int> sceneRange = scene.GetRange();
        if (sceneRange.IsValid() && sceneRange.end > range.start)
            ProcessScene(sceneRange, style);
    }
}

// Walks the scene from cue to cue, carrying the speakers that the next cue may continue. The set
// starts empty, so the first cue of a scene is never marked: JOHN, JOHN, MARY, JOHN marks only the
// second cue.
void QSAutoContinuedsProcessor::ProcessScene(const QSGenericRange<int>& scene,
                                             const QSStyleSheetID& style) {
    QSSPText& text = *mScript.GetSPText();
    QSSPParagraphDataMgr& runs = text.GetParagraphDataMgr();
    const int caret = text.GetSelection().start;
    QSSpeakerSet speakers;
    bool skipCurrent = false;
    for (int at = scene.start;;) {
        // The first search may return the scene's own start, for a scene that opens with a cue.
        // Later ones skip the paragraph they start from, or the same cue would be found forever.
        const int cue =
            text.FindParagraphOfStyle(style, skipCurrent, QSStyleSheetID(), nullptr,
                                      QSPositionSpec(at));
        const bool lastCue = cue < 0 || cue >= scene.end;
        // Dual dialogues between the last cue and this one speak first, so they must update the
        // speakers before this cue is checked. After the last cue the stretch runs to the scene's
        // end.
        ProcessDualDialogues(QSGenericRange<int>(at, lastCue ? scene.end : cue), speakers);
        if (lastCue)
            return;
        const QSGenericRange<int> paragraph = ParagraphText(text, cue);
        QSSpeakerSet newSpeakers;
        const bool continues = QSContinuedCues::CheckSpeaker(
            text.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0), speakers, newSpeakers);
        // Replaces the set rather than adding to it: only the nearest cue can be continued. A cue
        // without a speaker leaves the set empty.
        speakers = std::move(newSpeakers);
        // The cue being typed keeps its mark until the caret leaves it.
        if (caret < paragraph.start || caret > paragraph.end) {
            QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(cue));
            // A cue without a run counts as unmarked, so a run is made only when there is a mark
            // to store.
            if (run == nullptr && continues) {
                run = runs.InsertRunAt(QSPositionSpec(cue));
                const QSGenericRange<int> whole = text.GetParagraphRange(cue);
                // The run covers the whole paragraph, as GetParagraphRange gives it, and not just
                // the cue's text.
                run->SetRange(QSGenericRange<int>(whole.start, whole.end));
                mContinuedsChanged = true;
            }
            if (run != nullptr && run->IsAutoContinued() != continues) {
                run->SetAutoContinued(continues);
                mContinuedsChanged = true;
            }
        }
        at = cue;
        skipCurrent = true;
    }
}

// Checks the two cues of each dual dialogue in the range, in text order, and leaves in `speakers`
// those the next cue may continue.
void QSAutoContinuedsProcessor::ProcessDualDialogues(const QSGenericRange<int>& range,
                                                     QSSpeakerSet& speakers) {
    QSSPText& text = *mScript.GetSPText();
    bool visited = false;
    text.VisitEmbeddedRefs(QSDirection::kForward, range, [&](const QSRozavEmbeddedRef& object,
                                                             int at) {
        if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
            return;
        try {
            QSEmbeddedDualDialogue dualDialogue(&text, text.GetEmbedRecordAt(at));
            // Both cues continue the same speakers, and both speak before the next cue.
            QSSpeakerSet newSpeakers;
            bool changed = false;
            dualDialogue.VisitPartitions([&](QSSPScrapText&, QSRozavText& column, int index) {
                const bool continues =
                    QSContinuedCues::CheckSpeaker(ColumnCue(column), speakers, newSpeakers);
                if (continues != dualDialogue.IsAutoContinued(index)) {
                    dualDialogue.SetAutoContinued(index, continues);
                    changed = true;
                }
                return false;
            });
            // Moved only after both columns are checked, so the second cue is never compared with
            // the first. If reading throws before this, the earlier speakers stay in force.
            speakers = std::move(newSpeakers);
            if (changed) {
                // The marks were set on an object built from the embedded record, so they must be
                // written back to last.
                dualDialogue.WriteToEmbed();
                mContinuedsChanged = true;
            }
            visited = true;
        } catch (const QSException&) {
            // An object whose data does not read speaks for nobody.
        }
    });
    if (visited)
        Post(QSNotificationNames::kInvalidateDisplay, text);
}

// Clears the marks of the paragraphs in the range before queueing it, since an edit may have
// changed who speaks. The next pass over them restores those that still hold, once the caret is
// outside the cue.
void QSAutoContinuedsProcessor::AddRange(const Range& range, bool priority) {
    QSSPText& text = *mScript.GetSPText();
    // The start is held to the text's length, as the range may reach past the end of a text that
    // has shrunk.
    const int start = text.GetParagraphRange(std::min(range.start, text.GetTextLength())).start;
    for (QSAbstractParagraphRun* found :
         text.GetParagraphDataMgr().GetRunsInRange(QSGenericRange<int>(start, range.end))) {
        auto& run = static_cast<QSSPParagraphRun&>(*found);
        // A run that ends where the range's first paragraph starts belongs to the paragraph
        // before: with a start of 25, a run over 10 to 25 keeps its mark.
        if (run.GetRange().end != start)
            run.SetAutoContinued(false);
    }
    QSTextProcessor::AddRange(range, priority);
}

void QSAutoContinuedsProcessor::Perform() {
    if (!mScript.IsLoaded())
        return;
    QSSPText& text = *mScript.GetSPText();
    const bool setting = mScript.GetMoreContinued().mAutomaticCharacterContinueds;
    // After a switch either way, AddRange clears the marks on all paragraph runs. With the setting
    // now on, the pass below marks the visible scenes again; with it off, ProcessText returns at
    // once and they stay cleared.
    if (IsEnabled() && setting != mAutomaticContinueds) {
        mAutomaticContinueds = setting;
        AddRange(Range(0, text.GetTextLength()), false);
    }
    std::vector<Range> unused;
    // Goes straight to the visible text instead of through Process, so neither the queues nor the
    // budget limit this pass.
    ProcessText(text.GetVisibleRange(), unused);
    if (mContinuedsChanged) {
        Post(QSNotificationNames::kCharacterContinuedChanged, text);
        mContinuedsChanged = false;
    }
}

// Returns the start offsets of the cue paragraphs in ascending order, which RemoveTypedContinueds
// relies on to delete from the back.
std::vector<int> QSAutoContinuedsProcessor::CollectCues() {
    std::vector<int> cues;
    QSSPText& text = *mScript.GetSPText();
    const int length = text.GetTextLength();
    for (int at = 0; at < length;) {
        if (text.GetElementTypeInRange(QSRangeSpec(at, at)) == QSElement::kCharacter)
            cues.push_back(at);
        const int next = text.GetParagraphRange(at).end;
        // A paragraph that does not advance would keep the loop here forever.
        if (next <= at)
            break;
        at = next;
    }
    return cues;
}

// Covers cue paragraphs only: marks inside dual dialogues stay, and mContinuedsChanged is not
// raised.
void QSAutoContinuedsProcessor::ClearContinueds() {
    QSSPParagraphDataMgr& runs = mScript.GetSPText()->GetParagraphDataMgr();
    for (const int cue : CollectCues())
        if (QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(cue)))
            run->SetAutoContinued(false);
}

// Deletes the first typed mark of each cue, so that it does not stand beside the automatic one.
// Applies only to a loaded script with the automatic marks switched on.
void QSAutoContinuedsProcessor::RemoveTypedContinueds() {
    const QSMoreContinued& settings = mScript.GetMoreContinued();
    if (!mScript.IsLoaded() || !settings.mAutomaticCharacterContinueds)
        return;
    QSSPText& text = *mScript.GetSPText();
    const std::string continued = settings.GetDialogueContinuedText();
    // Without a text the typed form would be a lone space, and every cue would lose its first.
    if (continued.empty())
        return;
    bool deleted = false;
    QSGenericRange<int> selection = text.GetSelection();
    {
        const QSNotificationFilterScope holdBack;
        StSuspendTextDrawing suspend(text, true);
        // From the last cue back, so that each deletion leaves the cues before it in place.
        const std::vector<int> cues = CollectCues();
        for (auto cue = cues.rbegin(); cue != cues.rend(); ++cue) {
            const QSGenericRange<int> paragraph = ParagraphText(text, *cue);
            const QSGenericRange<int> typed = QSContinuedCues::FindTypedContinued(
                text.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0), continued);
            if (!typed.IsValid())
                continue;
            // The range found counts from the start of the cue, so the paragraph's start turns it
            // into text offsets.
            const int start = paragraph.start + typed.start;
            const int end = paragraph.start + typed.end;
            // The qualified name calls the base class's deletion directly, passing by any override
            // in QSSPText.
            text.QSRozavText::DeleteText(QSRangeSpec(start, end), 0);
            deleted = true;
            const int length = end - start;
            // A deletion wholly before the selection shifts it back: removing 20 to 29 moves a
            // caret at 50 to 41.
            if (end <= selection.start) {
                selection.start -= length;
                selection.end -= length;
            }
        }
    }
    if (!deleted)
        return;
    // Selection and notifications come after the block above, once drawing and notifications are
    // no longer held back, and only if something was deleted.
    text.SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
    Post(QSNotificationNames::kSelectionChanged, text);
    Post(QSNotificationNames::kTextChanged, text);
    Post(QSNotificationNames::kCharacterContinuedChanged, text);
}
