/*
 * Sets the state of the script menu items and carries out their commands on the text that
 * GetSPText gives; without a text the commands change nothing. Edits of the text run inside a
 * QSUndoRecordingScope, so that each command undoes as one step. Scene numbers, labels and locked
 * page numbers take another path: AskFor gets the entry, an unchanged or cancelled one ends the
 * command, and SetAsOneStep makes the change with an undo handler of its own. The page locking
 * commands pass straight to the locked page manager.
 */
#include "document/QSSPCommandHndlr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSTextEditUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSUserLiason.h"
#include "document/QSPageLabelFilter.h"
#include "document/QSSceneNumberFilter.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "script/undo/QSOmitSceneUndoObject.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace range = qs::textinterface::range;

namespace {

// The undo step of a cue given an extension: an edit of the text.
constexpr std::int32_t kEditAction = 22;
// The undo step of marking or clearing revisions ("Change Revision").
constexpr std::int32_t kMarkRevisionsAction = 25;

// The undo step of a change to the paragraph data or the locked pages alone ("Script Change").
constexpr std::int32_t kDataAction = 1000;

// The undo step of a paragraph given its element's look again ("Revert Paragraph").
constexpr std::int32_t kRevertParagraphAction = 1014;

// The extensions the menu gives a cue, which one of them replaces.
constexpr std::array<const char*, 2> kPlaceExtensions = {"O.S.", "V.O."};

// Works byte by byte; the unsigned cast keeps toupper defined for bytes above 127.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The run of the paragraph at the selection, made for it when it has none.
QSSPParagraphRun* RunAtSelection(QSSPText& text) {
    QSSPParagraphDataMgr& runs = text.GetTextData().GetParagraphDataMgr();
    if (QSSPParagraphRun* run = runs.FindRunAt(range::START_OF_SELECTION))
        return run;
    const int start = text.ResolveRange(range::PARAGRAPH).start;
    // The temporary handed over is gone after this call, so the stored run has to be looked up
    // again. The result can still be null, which the caller must test.
    runs.InsertRunCopy(QSSPParagraphRun(), start);
    return runs.FindRunAt(QSPositionSpec(start));
}

// The text of the cue at the selection replaced, as one step, the caret after it.
void ReplaceCue(QSSPText& text, const std::string& cue) {
    const QSGenericRange<int> paragraph = text.ResolveRange(range::PARAGRAPH_TEXT);
    // Spans both the insertion and the move of the caret, so that one undo takes back the two
    // together.
    const QSUndoRecordingScope step(text, kEditAction);
    text.InsertText(cue, QSRangeSpec(paragraph.start, paragraph.end), true, false);
    // Resolved afresh, because the range taken above ends where the old cue ended and the new one
    // may be longer or shorter.
    const int end = text.ResolveRange(range::PARAGRAPH_TEXT).end;
    text.Selection().SetSelection(QSRangeSpec(end, end), false);
}

// The writer's entry, trimmed; nothing when the dialog was cancelled or there is no factory.
std::optional<std::string> AskFor(const std::string& prompt, const std::string& title,
                                  const std::string& initial, const Filter& filter) {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return std::nullopt;
    const QSDialogFactory::StringAnswer answer =
        dialogs->AskForString(prompt, title, initial, "OK", &filter);
    if (answer.response != QSDialogFactory::kConfirmed)
        return std::nullopt;
    // Trimming comes after the filter has seen the entry, so a filter must trim for itself, as
    // QSPageLabelFilter does. A blank entry that the filter lets pass comes back as an empty
    // string, not as nullopt, and callers treat it as a value.
    return QSStringUtils::Trim(answer.text);
}

// Gives the script text one value: a scene number, a label or a locked page's number, and tells
// whoever shows it.
using ValueSetter = std::function<void(QSSPText&, const std::string&)>;

// Undoes a step that changed one such value alone, of which the engine has nothing to restore:
// the value goes back to what it was, and the script text's step then puts back the rest of its
// snapshot, which holds the same. Its redo gives the value the step gave.
QSUndoObject::Handler ValueUndo(std::weak_ptr<QSRozavText> weak, ValueSetter set,
                                std::string restored, std::string undone) {
    return [weak, set, restored, undone](QSUndoObject& undo, QSUndoObject& redo) {
        // The engine's own restore runs first, so the value set after it is the one that stays.
        if (auto* recorded = dynamic_cast<QSRozavUndo*>(&undo))
            recorded->Restore(redo);
        if (auto* text = dynamic_cast<QSSPText*>(weak.lock().get()))
            set(*text, restored);
        // The two values swap places for the opposite step, and its handler swaps them again, so
        // undo and redo can alternate without end. After a change from 12 to 14, undo sets 12,
        // redo sets 14, and the next undo sets 12.
        redo.SetUndoHandler(ValueUndo(weak, set, undone, restored));
    };
}

// The value changed from one to the other as one undo step.
void SetAsOneStep(QSSPText& text, const ValueSetter& set, const std::string& before,
                  const std::string& after) {
    const QSUndoRecordingScope step(text, kDataAction);
    // Installed while the scope is open and before the value changes, so that the handler goes
    // with this step.
    text.SetUndoHandler(ValueUndo(text.weak_from_this(), set, before, after));
    set(text, after);
}

void Post(const char* name, QSSPText& text) {
    QSNotificationCenter::The().PostNotification(name, &text);
}

} // namespace

QSSPText* QSSPCommandHndlr::TextInElement(int elementType) const {
    QSSPText* text = GetSPText();
    // Only the start of the selection is tested: a selection that begins in dialogue and runs on
    // into another element still counts as dialogue.
    if (text == nullptr || text->Elements().GetElementTypeInRange(
                               QSRangeSpec(range::START_OF_SELECTION)) != elementType)
        return nullptr;
    return text;
}

// Gives -1 outside dialogue, 0 for dialogue without alternates, and otherwise their number. Update
// relies on the difference between -1 and 0: the alternates item is enabled from 0, the cycling
// item from 1.
int QSSPCommandHndlr::AlternatesAtSelection() const {
    QSSPText* text = TextInElement(QSElement::kDialogue);
    if (text == nullptr)
        return -1;
    // Only looks the run up. RunAtSelection would insert a missing one, and updating a menu must
    // not change the script.
    const QSSPParagraphRun* run =
        text->GetTextData().GetParagraphDataMgr().FindRunAt(range::START_OF_SELECTION);
    return run == nullptr ? 0 : static_cast<int>(run->GetAlts().size());
}

// True means the tag is one of those handled here, even when its item ends up disabled; for any
// other tag the command is left untouched.
bool QSSPCommandHndlr::Update(QSCommandUIObject& command) {
    QSSPText* text = GetSPText();
    switch (command.GetTag()) {
    case kQSDialogueAlternatesCommand:
        command.SetEnabled(AlternatesAtSelection() >= 0);
        return true;
    case kQSCycleAlternatesCommand:
        command.SetEnabled(AlternatesAtSelection() > 0);
        return true;
    case kQSAddContinuedExtensionCommand:
    case kQSAddOSExtensionCommand:
    case kQSAddLowerOSExtensionCommand:
    case kQSAddVOExtensionCommand:
    case kQSAddLowerVOExtensionCommand:
        command.SetEnabled(TextInElement(QSElement::kCharacter) != nullptr);
        return true;
    case kQSEditSceneNumberCommand:
        // Makes the same heading search as EditSceneNumber, so the item is disabled just where
        // that method would beep.
        command.SetEnabled(text != nullptr &&
                           text->GetTextData().GetSceneNumberMgr().GetSceneHeadingStart(
                               range::START_OF_SELECTION) >= 0);
        return true;
    // These ask for no more than a text. OmitScene still returns without a change when no scene
    // holds the selection.
    case kQSOmitSceneCommand:
    case kQSLabelCommand:
    case kQSRevertParagraphCommand:
    case kQSLockPagesCommand:
    case kQSMarkRevisedCommand:
    case kQSClearRevisedCommand:
        command.SetEnabled(text != nullptr);
        return true;
    case kQSRevisionModeCommand:
        command.SetEnabled(text != nullptr);
        // Set in either case, so that the check mark also goes when there is no text.
        command.SetChecked(text != nullptr &&
                           text->GetTextData().GetRevisionMgr().GetRevisionMode());
        return true;
    case kQSUnlockAPagesCommand:
        command.SetEnabled(text != nullptr && text->PageNumbers().GetLockedPageMgr().HasAPages());
        return true;
    // These commands work on locks that exist already, so they need locked pages, while
    // kQSLockPagesCommand above needs only a text.
    case kQSUnlockAllPagesCommand:
    case kQSRelockPagesCommand:
    case kQSAdjustLockedPageCommand:
    case kQSAddLockedPageCommand:
    case kQSUnlockPageCommand:
    case kQSEditLockedPageNumberCommand:
        command.SetEnabled(text != nullptr &&
                           text->PageNumbers().GetLockedPageMgr().ArePagesLocked());
        return true;
    default:
        return false;
    }
}

void QSSPCommandHndlr::AddAlternate() {
    QSSPText* text = TextInElement(QSElement::kDialogue);
    if (text == nullptr)
        return;
    // The alternates are kept in the paragraph's run, so a paragraph without a run gets one first.
    if (QSSPParagraphRun* run = RunAtSelection(*text)) {
        int once = 1;
        run->AddAlt(*text, once);
    }
}

void QSSPCommandHndlr::RemoveAlternate() {
    QSSPText* text = TextInElement(QSElement::kDialogue);
    if (text == nullptr)
        return;
    // Here a missing run is not made: a paragraph without one has no alternate to remove.
    if (QSSPParagraphRun* run =
            text->GetTextData().GetParagraphDataMgr().FindRunAt(range::START_OF_SELECTION)) {
        int once = 1;
        run->RemoveAlt(*text, once);
    }
}

void QSSPCommandHndlr::OmitScene() {
    QSSPText* text = GetSPText();
    QSScript* script = text != nullptr ? text->GetScript() : nullptr;
    if (script == nullptr)
        return;
    // The index below is looked up in the scene list, so the list must first match the text as it
    // stands now.
    script->RebuildSceneList();
    const int offset = text->ResolvePosition(range::START_OF_SELECTION);
    // Negative when no scene holds the offset; the command then ends before it reports an event or
    // opens an undo step.
    const int index = script->FindSceneIndex(offset);
    if (index < 0)
        return;
    QSScene scene = script->GetScene(index);
    // Read before the change, because both the event and the choice between Omit and Unomit depend
    // on the earlier state.
    const bool omitted = scene.IsOmitted();
    TrackAnalyticsEvent(omitted ? QSUsageEvents::kEventUnomit : QSUsageEvents::kEventOmit,
                        QSUsageEvents::kCategoryOmitScene, "");
    {
        // The inner block closes this step before the scene list is rebuilt, which keeps the
        // rebuild out of the step.
        const QSUndoRecordingScope step(*text, QSOmitSceneUndoObject::kOmitSceneKind);
        if (omitted)
            scene.Unomit();
        else
            scene.Omit();
    }
    // Omitting a scene or bringing it back makes the list built above out of date.
    script->RebuildSceneList();
}

void QSSPCommandHndlr::EditSceneNumber() {
    // Reported before any check, so a cancelled dialog counts as a use too.
    TrackAnalyticsEvent(QSUsageEvents::kEventEditSceneNumber, "", "");
    QSSPText* text = GetSPText();
    if (text == nullptr)
        return;
    QSSceneNumberMgr& numbers = text->GetTextData().GetSceneNumberMgr();
    // The number is kept at the scene's heading, which may lie before the selection, so the
    // heading's offset is used from here on.
    const int heading = numbers.GetSceneHeadingStart(range::START_OF_SELECTION);
    if (heading < 0) {
        QSBeep();
        return;
    }
    const std::string number =
        numbers.GetSceneNumberAtParagraph(QSSceneNumberMgr::kNumber, QSPositionSpec(heading));
    const QSSceneNumberFilter filter(*text, heading);
    const std::optional<std::string> entry =
        AskFor("Scene Number:", "Edit Scene Number", number, filter);
    // An entry equal to the old number would only add an undo step that changes nothing.
    if (!entry || *entry == number)
        return;
    // The setter also runs on undo and redo, long after this method has returned, so it captures
    // the heading's offset by value and reaches the manager through the text it is given. The
    // offset still fits then, because later edits have been undone first.
    SetAsOneStep(
        *text,
        [heading](QSSPText& script, const std::string& value) {
            script.GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kNumber, value,
                                                                QSPositionSpec(heading));
            // Posted from inside the setter, so that undo and redo tell the views as well.
            Post(QSNotificationNames::kSceneNumbersChanged, script);
        },
        number, *entry);
}

void QSSPCommandHndlr::Label() {
    TrackAnalyticsEvent(QSUsageEvents::kEventLabel, "", "");
    QSSPText* text = GetSPText();
    if (text == nullptr)
        return;
    QSSceneNumberMgr& numbers = text->GetTextData().GetSceneNumberMgr();
    // Unlike a scene number, a label belongs to the selected paragraph itself, so no heading is
    // searched for.
    const int start = text->ResolveRange(range::PARAGRAPH).start;
    const std::string label =
        numbers.GetSceneNumberAtParagraph(QSSceneNumberMgr::kLabel, QSPositionSpec(start));
    // The plain Filter is passed, so this method adds no rule about the label's form or about two
    // labels being alike.
    const std::optional<std::string> entry =
        AskFor("Paragraph Label:", "Label", label, Filter());
    if (!entry || *entry == label)
        return;
    // Labels go through the same manager as scene numbers, and only kLabel keeps the two values of
    // a paragraph apart.
    SetAsOneStep(
        *text,
        [start](QSSPText& script, const std::string& value) {
            script.GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kLabel, value,
                                                                QSPositionSpec(start));
            Post(QSNotificationNames::kScriptChanged, script);
        },
        label, *entry);
}

void QSSPCommandHndlr::RevertParagraph(bool everySelected) {
    QSSPText* text = GetSPText();
    QSScript* script = text != nullptr ? text->GetScript() : nullptr;
    if (script == nullptr)
        return;
    const QSGenericRange<int> selection = text->GetSelection();
    // The selection's end is exclusive. With 10 to 25 selected and a paragraph beginning at 25,
    // the last offset is 24 and that paragraph is left alone. For an empty selection at 10 the
    // maximum gives 10 instead of 9.
    const int last = everySelected ? std::max(selection.start, selection.end - 1) : selection.start;
    const QSUndoRecordingScope step(*text, kRevertParagraphAction);
    // Begins at the paragraph's start, which may lie before the selection, so a partly selected
    // paragraph is reverted whole.
    for (int at = text->GetParagraphRange(selection.start).start; at <= last;) {
        const QSGenericRange<int> paragraph = text->GetParagraphRange(at);
        // A paragraph for which no element is found keeps its look, and the walk goes on.
        if (const QSElement* element = script->GetElementInRange(QSRangeSpec(paragraph.start)))
            text->Elements().ApplyElement(element, QSRangeSpec(paragraph.start, paragraph.start),
                                          false);
        // An empty paragraph at the end of the text would end where it begins; the offset would
        // not advance and the loop would never finish.
        if (paragraph.end <= at)
            break;
        // This end was measured before the element was applied, so the walk relies on ApplyElement
        // leaving the text's length alone.
        at = paragraph.end;
    }
}

void QSSPCommandHndlr::ToggleRevisionMode() {
    TrackAnalyticsEvent(QSUsageEvents::kEventRevisionMode, "", "");
    QSSPText* text = GetSPText();
    if (text == nullptr)
        return;
    QSRevisionMgr& revisions = text->GetTextData().GetRevisionMgr();
    const bool on = !revisions.GetRevisionMode();
    // A script without sets gets its first one now, not in the middle of the first edit.
    if (on)
        revisions.GetActiveRevision();
    revisions.SetRevisionMode(on);
    // Comes after the mode is set, so that the caret is worked out under the new mode.
    text->Editing().ReapplyCaret();
}

void QSSPCommandHndlr::MarkRevised() {
    TrackAnalyticsEvent(QSUsageEvents::kEventMarkRevised, "", "");
    if (QSSPText* text = GetSPText()) {
        // Opened only when there is a text, and closed with the block, so the whole selection is
        // marked in one step.
        const QSUndoRecordingScope step(*text, kMarkRevisionsAction);
        text->RevisionMode().MarkRevision(range::SELECTION);
    }
}

void QSSPCommandHndlr::ClearRevised() {
    TrackAnalyticsEvent(QSUsageEvents::kEventClearRevised, "", "");
    if (QSSPText* text = GetSPText()) {
        const QSUndoRecordingScope step(*text, kMarkRevisionsAction);
        text->RevisionMode().ClearRevision(range::SELECTION);
    }
}

void QSSPCommandHndlr::LockPages() {
    TrackAnalyticsEvent(QSUsageEvents::kEventLockPages, "", "");
    // No undo scope is opened here or in the lock and unlock methods that follow; an undo step, if
    // one is made, is the manager's to make.
    if (QSSPText* text = GetSPText())
        text->PageNumbers().GetLockedPageMgr().LockPages();
}

void QSSPCommandHndlr::UnlockAPages() {
    TrackAnalyticsEvent(QSUsageEvents::kEventUnlockAPages, "", "");
    // The flag is what separates this from UnlockAllPages: false releases the A-pages alone, true
    // every locked page.
    if (QSSPText* text = GetSPText())
        text->PageNumbers().GetLockedPageMgr().UnlockPages(false);
}

void QSSPCommandHndlr::UnlockAllPages() {
    TrackAnalyticsEvent(QSUsageEvents::kEventUnlockAllPages, "", "");
    if (QSSPText* text = GetSPText())
        text->PageNumbers().GetLockedPageMgr().UnlockPages(true);
}

void QSSPCommandHndlr::RelockPages() {
    TrackAnalyticsEvent(QSUsageEvents::kEventRelockPages, "", "");
    // Takes the selection's own start, while AdjustCurrentLockedPage and AddLockedPage go back to
    // the start of the paragraph.
    if (QSSPText* text = GetSPText())
        text->PageNumbers().GetLockedPageMgr().RelockPagesFrom(range::START_OF_SELECTION);
}

void QSSPCommandHndlr::AdjustCurrentLockedPage() {
    TrackAnalyticsEvent(QSUsageEvents::kEventAdjustLockedPage, "", "");
    if (QSSPText* text = GetSPText())
        text->PageNumbers().GetLockedPageMgr().AdjustLockedPage(
            QSPositionSpec(range::START_OF_PARAGRAPH));
}

void QSSPCommandHndlr::AddLockedPage() {
    TrackAnalyticsEvent(QSUsageEvents::kEventLockNewPage, "", "");
    if (QSSPText* text = GetSPText())
        // Pages break between lines: a page locked at the caret inside a line would never
        // begin there.
        text->PageNumbers().GetLockedPageMgr().LockPageAt(
            QSPositionSpec(range::START_OF_PARAGRAPH));
}

void QSSPCommandHndlr::UnlockPage() {
    TrackAnalyticsEvent(QSUsageEvents::kEventUnlockPage, "", "");
    if (QSSPText* text = GetSPText())
        text->PageNumbers().GetLockedPageMgr().UnlockPageAt(range::START_OF_SELECTION);
}

void QSSPCommandHndlr::EditLockedPageNumber() {
    TrackAnalyticsEvent(QSUsageEvents::kEventEditLockedPage, "", "");
    QSSPText* text = GetSPText();
    if (text == nullptr)
        return;
    QSLockedPageMgr& pages = text->PageNumbers().GetLockedPageMgr();
    // The locked page that holds the selection: the last to begin at or before it.
    const int caret = text->ResolvePosition(range::START_OF_SELECTION);
    const QSPageRun* locked = nullptr;
    // The last match wins, so the loop relies on runs listed by rising start. With starts 0, 300
    // and 700 and the caret at 450, it ends on 300. Runs with a negative start are passed over.
    for (const QSPageRun& run : pages.GetPageRuns())
        if (run.mStart >= 0 && run.mStart <= caret)
            locked = &run;
    if (locked == nullptr)
        return;
    // Start and label are copied out now, so that the run pointer is no longer needed once the
    // dialog is open.
    const int start = locked->mStart;
    // A run without a label of its own starts the dialog with the label the manager works out for
    // that place. Confirming it unchanged stores nothing.
    const std::string label = locked->mLabel.empty()
                                  ? pages.GetPageLabel(QSPositionSpec(start), true)
                                  : locked->mLabel;
    const QSPageLabelFilter filter(pages, start);
    const std::optional<std::string> entry =
        AskFor("Page Number:", "Edit Locked Page Number", label, filter);
    if (!entry || *entry == label)
        return;
    // As with scene numbers, the setter keeps only the page's start and finds the manager anew on
    // each undo and redo.
    SetAsOneStep(
        *text,
        [start](QSSPText& script, const std::string& value) {
            script.PageNumbers().GetLockedPageMgr().SetPageLabel(QSPositionSpec(start), value);
            Post(QSNotificationNames::kScriptChanged, script);
        },
        label, *entry);
}

void QSSPCommandHndlr::AddContinuedExtension() {
    QSSPText* text = TextInElement(QSElement::kCharacter);
    if (text == nullptr)
        return;
    // Settings without a mark of their own take the usual one.
    std::string mark = text->BreakSettings().GetMoreContinued().GetDialogueContinuedText();
    // An empty mark would be found in any cue by the search below, and nothing would ever be
    // added.
    if (mark.empty())
        mark = QSMoreContinued::kContinuedText;
    const std::string cue = QSTextElement::TrimText(text->GetText(range::PARAGRAPH_TEXT, 0), true);
    // Both sides are upper-cased, so a mark typed in another case also counts as present and is
    // not added twice.
    if (cue.empty() || Upper(cue).find(Upper(mark)) != std::string::npos)
        return;
    // The mark goes last: with "(CONT'D)" as the mark, "ANNA (V.O.)" becomes "ANNA (V.O.)
    // (CONT'D)".
    ReplaceCue(*text, cue + " " + mark);
}

// Builds the cue again as name, new extension and remaining parts: given O.S., "ANNA (V.O.)
// (CONT'D)" becomes "ANNA (O.S.) (CONT'D)".
void QSSPCommandHndlr::AddExtension(const std::string& extension) {
    QSSPText* text = TextInElement(QSElement::kCharacter);
    if (text == nullptr || extension.empty())
        return;
    const std::string cue = QSTextElement::TrimText(text->GetText(range::PARAGRAPH_TEXT, 0), true);
    const std::string name = QSCharacterElement::GetNameWithoutExtension(cue, true);
    if (name.empty())
        return;
    const std::string wanted = "(" + extension + ")";
    // The parts after the name stay, but for an extension the new one takes the place of.
    std::string rest;
    // The name's length serves as an offset into the cue, which holds only while the name is the
    // cue's leading part.
    for (size_t at = cue.find('(', name.size()); at != std::string::npos;) {
        const size_t close = cue.find(')', at);
        // A parenthesis left open runs to the end of the cue, so a half-typed "(V.O" is kept as a
        // part.
        const size_t end = close == std::string::npos ? cue.size() : close + 1;
        const std::string part = cue.substr(at, end - at);
        // This comparison heeds case, while the one below does not: "(o.s.)" is not the wanted
        // "(O.S.)" and is replaced by it. An exact match returns before the cue is touched, so no
        // undo step is made.
        if (part == wanted)
            return;
        bool replaced = false;
        for (const char* place : kPlaceExtensions)
            replaced = replaced || Upper(part) == std::string("(") + place + ")";
        if (!replaced)
            rest += " " + part;
        // When the part reached the end of the cue, this search finds nothing and the loop ends.
        at = cue.find('(', end);
    }
    ReplaceCue(*text, name + " " + wanted + rest);
}

int QSSPCommandHndlr::AddNote(bool openDialog) {
    QSSPText* text = GetSPText();
    if (!text || !text->ScriptNotes().GetScriptNoteMgr())
        return -1;
    QSScriptNoteMgr& notes = *text->ScriptNotes().GetScriptNoteMgr();
    const int id = notes.InsertScriptNote(openDialog, -1);
    // -1 means that no note was inserted. Any other id is returned as it is when no dialog was
    // asked for.
    if (id == -1 || !openDialog)
        return id;
    // The note is already in the script here, so without a dialogs manager it simply stays
    // unopened and its id is still returned.
    if (const std::shared_ptr<QSScriptNoteDialogs> dialogs = notes.GetDialogsMgr())
        dialogs->ShowScriptNoteDialog(notes.GetNote(id), true, true);
    return id;
}

void QSSPCommandHndlr::ToggleScriptNotes() {
    QSSPText* text = GetSPText();
    if (!text || !text->ScriptNotes().GetScriptNoteMgr())
        return;
    QSScriptNoteMgr& notes = *text->ScriptNotes().GetScriptNoteMgr();
    notes.SetNotesHidden(!notes.AreNotesHidden());
    // Hiding notes is treated as a change of appearance, and no undo step is opened for it here.
    text->Invalidate(QSRozavTextInvalidation::kAppearanceReason, false);
}
