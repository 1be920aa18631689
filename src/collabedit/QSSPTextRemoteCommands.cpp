// Applying the script-text commands other writers send: the command's range brought up to date
// on the host, the author's selection put in place while its handler replays the edit through
// the text's own operation, and the local writer's selection and view put back afterwards.
#include "collabedit/QSSPTextCollabCommandDelegate.h"
#include "collabedit/QSUserSelectionRange.h"

#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/collab/QSCollabController.h"
#include "core/commands/QSCommandNames.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoMgr.h"
#include "core/events/QSKeyEvent.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtils.h"
#include "editing/commands/QSInsertImageCommand.h"
#include "editing/dualdialogue/QSToggleDualDialogueCommand.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/record/PgEngineRecord.h"
#include "enginetext/embedded/QSEmbeddedImageToText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "spelling/QSSpellCheckDialog.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSChangePanelTypeCommand.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <unordered_set>

namespace {

// TransformRange asks whether this side hosts by this key, whatever document the command names.
constexpr std::uint32_t kMainDocument = 0;

const std::unordered_set<std::string>& ScriptTextCommands() {
    // Filled on the first call and kept for the life of the program. The names are copied into
    // std::string so that a command's name can be looked up as it is.
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> all;
        for (std::string_view name : QSCommandNames::kScriptTextCommands)
            all.emplace(name);
        return all;
    }();
    return names;
}

// The commands applied without moving the local selection.
bool KeepsLocalSelection(const std::string& name) {
    // For these names HandleRemoteCommand neither selects the command's range before the handler
    // nor calls RestoreLocalSelection after it. A handler that works on the text's current
    // selection must not be listed here, as it would act on the local writer's.
    return name == QSCommandNames::kStartUndoRecording ||
           name == QSCommandNames::kStopUndoRecording ||
           name == QSCommandNames::kEndEditDualDialogue;
}

// A received range in order and without negative offsets; unset stays unset.
QSGenericRange<int> Ordered(const QSGenericRange<int>& range) {
    if (!range.IsValid())
        return range;
    // A selection dragged backwards arrives with its ends swapped: (9, 4) becomes (4, 9).
    const int start = std::max(0, std::min(range.start, range.end));
    const int end = std::max(0, std::max(range.start, range.end));
    return QSGenericRange<int>(start, end, range.flag);
}

bool Overlaps(const QSGenericRange<int>& a, const QSGenericRange<int>& b) {
    // Ranges that only touch do not overlap: for (2, 5) and (5, 8) the test 5 > 5 fails. A caret
    // strictly inside does: for (5, 5) and (0, 10) both 5 < 10 and 5 > 0 hold.
    return a.start < b.end && a.end > b.start;
}

} // namespace

// Fills the map HandleRemoteCommand looks names up in. The two selection commands are left out on
// purpose: they change no text, and the lookup has to miss for them to reach their own branches
// there. A new command needs an entry here and a place in kScriptTextCommands, or it is never
// dispatched.
void QSSPTextCollabCommandDelegate::InitializeCommandHandlers() {
    using namespace QSCommandNames;
    const std::pair<std::string_view, void (QSSPTextCollabCommandDelegate::*)()> table[] = {
        {kChangePanelType, &QSSPTextCollabCommandDelegate::HandleChangePanelType},
        {kCharTyped, &QSSPTextCollabCommandDelegate::HandleCharTyped},
        {kTypeText, &QSSPTextCollabCommandDelegate::HandleTypeText},
        {kApplyElement, &QSSPTextCollabCommandDelegate::HandleApplyElement},
        {kSetText, &QSSPTextCollabCommandDelegate::HandleSetText},
        {kScrollTo, &QSSPTextCollabCommandDelegate::HandleScrollTo},
        {kScrapMemoryPaste, &QSSPTextCollabCommandDelegate::HandleScrapMemoryPaste},
        {kScrapPaste, &QSSPTextCollabCommandDelegate::HandleScrapPaste},
        {kDeleteText, &QSSPTextCollabCommandDelegate::HandleDeleteText},
        {kParagraphDesc, &QSSPTextCollabCommandDelegate::HandleParagraphDesc},
        {kFontDesc, &QSSPTextCollabCommandDelegate::HandleFontDesc},
        {kTheFontDesc, &QSSPTextCollabCommandDelegate::HandleTheFontDesc},
        {kBackgroundColor, &QSSPTextCollabCommandDelegate::HandleBackgroundColor},
        {kForegroundColor, &QSSPTextCollabCommandDelegate::HandleForegroundColor},
        {kInvisiblesColor, &QSSPTextCollabCommandDelegate::HandleInvisiblesColor},
        {kSmartQuotes, &QSSPTextCollabCommandDelegate::HandleSmartQuotes},
        {kShowInvisibles, &QSSPTextCollabCommandDelegate::HandleShowInvisibles},
        {kHideOutlineInScript, &QSSPTextCollabCommandDelegate::HandleHideOutline},
        {kInsertDualDialogue, &QSSPTextCollabCommandDelegate::HandleInsertDualDialogue},
        {kEndEditDualDialogue, &QSSPTextCollabCommandDelegate::HandleEndEditDualDialogue},
        {kAcceptTrackedChanges, &QSSPTextCollabCommandDelegate::HandleAcceptTrackedChanges},
        {kRejectTrackedChanges, &QSSPTextCollabCommandDelegate::HandleRejectTrackedChanges},
        {kAcceptTrackedChange, &QSSPTextCollabCommandDelegate::HandleAcceptTrackedChange},
        {kRejectTrackedChange, &QSSPTextCollabCommandDelegate::HandleRejectTrackedChange},
        {kTrackChangesStateChanged,
         &QSSPTextCollabCommandDelegate::HandleTrackChangesStateChanged},
        {kUndo, &QSSPTextCollabCommandDelegate::HandleUndo},
        {kRedo, &QSSPTextCollabCommandDelegate::HandleRedo},
        {kStartUndoRecording, &QSSPTextCollabCommandDelegate::HandleStartUndoRecording},
        {kStopUndoRecording, &QSSPTextCollabCommandDelegate::HandleStopUndoRecording},
        {kPasteText, &QSSPTextCollabCommandDelegate::HandlePasteText},
        {kListItemScrapPaste, &QSSPTextCollabCommandDelegate::HandleListItemScrapPaste},
        {kExpandDualDialogue, &QSSPTextCollabCommandDelegate::HandleExpandDualDialogue},
        {kBeginEditDualDialogue, &QSSPTextCollabCommandDelegate::HandleBeginEditDualDialogue},
        {kInsertScriptNote, &QSSPTextCollabCommandDelegate::HandleInsertScriptNote},
        {kChangeScriptNoteTitle, &QSSPTextCollabCommandDelegate::HandleChangeScriptNoteTitle},
        {kChangeScriptNoteType, &QSSPTextCollabCommandDelegate::HandleChangeScriptNoteType},
        {kChangeScriptNoteBody, &QSSPTextCollabCommandDelegate::HandleChangeScriptNoteBody},
        {kChangeScriptNoteColor, &QSSPTextCollabCommandDelegate::HandleChangeScriptNoteColor},
        {kDeleteScriptNote, &QSSPTextCollabCommandDelegate::HandleDeleteScriptNote},
        {kLockScriptNote, &QSSPTextCollabCommandDelegate::HandleLockScriptNote},
        {kUnlockScriptNote, &QSSPTextCollabCommandDelegate::HandleUnlockScriptNote},
        {kChooseAlt, &QSSPTextCollabCommandDelegate::HandleChooseAlt},
        {kInsertImage, &QSSPTextCollabCommandDelegate::HandleImage},
        {kResizeImage, &QSSPTextCollabCommandDelegate::HandleImage},
    };
    // The member pointer is captured by value because the table ends with this function, while the
    // map lives as long as the delegate.
    for (const auto& [name, handler] : table)
        mCommandHandlers.emplace(std::string(name), [this, handler] { (this->*handler)(); });
    // The alternates of the paragraph at the selection, each by the run's own operation.
    mCommandHandlers.emplace(std::string(kAddAlt), [this] { HandleAddAlt(); });
    const std::pair<std::string_view, void (QSSPParagraphRun::*)(QSSPText&, int&)> alternates[] = {
        {kRemoveAlt, &QSSPParagraphRun::RemoveAlt},
        {kNextAlt, &QSSPParagraphRun::NextAlt},
        {kPrevAlt, &QSSPParagraphRun::PrevAlt},
    };
    // The operations take their argument by reference. HandleAlternate receives the 1 by value, so
    // whatever an operation writes into it is gone before the next command.
    for (const auto& [name, operation] : alternates)
        mCommandHandlers.emplace(std::string(name),
                                 [this, operation = operation] { HandleAlternate(operation, 1); });
}

// --- Ranges --------------------------------------------------------------------------------

QSGenericRange<int> QSSPTextCollabCommandDelegate::TransformRange(
    const QSGenericRange<int>& range) const {
    // Only the host moves ranges; on any other copy the range comes back as it is, since the
    // host's broadcast already follows the order in which edits are applied. A base position past
    // the end of the history also returns the range untouched, which keeps the iterator below
    // within the deque.
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!controller || !controller->IsDocumentOwner(kMainDocument) ||
        mBasePosition > mEditHistory.size())
        return range;
    QSGenericRange<int> result = range;
    const std::uint64_t sender = mRemoteCommand ? mRemoteCommand->GetSender() : 0;
    // The base position counts the history entries the author had already seen. With a base of 2
    // and three entries, only the entry at index 2 is applied; with a base of 3 the loop does not
    // run.
    for (auto record = mEditHistory.begin() + static_cast<std::ptrdiff_t>(mBasePosition);
         record != mEditHistory.end(); ++record) {
        // The two kinds of entry are told apart by their range: a plain change has start equal to
        // end, a tracked deletion spans the characters it marked. Marked characters stay in the
        // text, so a tracked deletion shifts no offsets.
        if (record->start < record->end) {
            // The author's tracked deletion of exactly this range left the caret here.
            if (record->newPosition >= 0 && record->writer == sender &&
                record->start == range.start && record->end == range.end)
                result = QSGenericRange<int>(record->newPosition, record->newPosition);
        } else {
            result = AdjustRange(result, record->start, record->delta);
        }
    }
    return result;
}

QSGenericRange<int> QSSPTextCollabCommandDelegate::ClampToText(
    const QSGenericRange<int>& range) const {
    // An unset range passes through unchanged, so callers can still recognise it.
    if (!range.IsValid() || !mRemoteCommand || !mRemoteCommand->GetText())
        return range;
    const std::int64_t length = mRemoteCommand->GetText()->GetTextLength();
    // With a text of 100 characters, (90, 130) becomes (90, 100), and (150, 120) becomes the caret
    // (100, 100). Clamping keeps the order of the two ends, so the swap below matters only for a
    // range that came in reversed.
    std::int64_t start = std::clamp<std::int64_t>(range.start, 0, length);
    std::int64_t end = std::clamp<std::int64_t>(range.end, 0, length);
    if (end < start)
        std::swap(start, end);
    return QSGenericRange<int>(static_cast<int>(start), static_cast<int>(end), range.flag);
}

// The range exactly as sent: it may be reversed, unset or beyond the text. Handlers that edit at
// it go through ReadTransformedRange or put it in order and clamp it themselves.
QSGenericRange<int> QSSPTextCollabCommandDelegate::ReadRange() {
    QSGenericRange<int> range;
    RemoteStream().ReadRange(range);
    return range;
}

QSGenericRange<int> QSSPTextCollabCommandDelegate::ReadTransformedRange() {
    const QSGenericRange<int> range = ReadRange();
    // The exception ends the handler and is caught in HandleRemoteCommand, which drops the
    // command.
    if (!range.IsValid())
        throw QSException("A command's range names nothing", 0);
    // Clamping comes last because the offsets belong to the author's older text. Suppose the
    // author sent (90, 95) and the host has since deleted 40 of 100 characters at the start:
    // clamping to the new length first would give (60, 60), and the range would be lost before it
    // could be moved.
    return ClampToText(TransformRange(Ordered(range)));
}

// Valid only while a command is being applied. HandleRemoteCommand has checked that the command
// has a text, and RestoreLocalSelection drops the command, so neither this nor RemoteStream may be
// called after it.
QSSPText& QSSPTextCollabCommandDelegate::RemoteText() const {
    return *mRemoteCommand->GetText();
}

QSIStream& QSSPTextCollabCommandDelegate::RemoteStream() const {
    return mRemoteCommand->GetStream();
}

// A writer's own command also arrives here, once the host has broadcast it. The author is
// compared, not the sender, because a relayed command is sent by the host. With no command held
// the answer is false.
bool QSSPTextCollabCommandDelegate::IsOwnCommand() const {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    return mRemoteCommand && controller &&
           mRemoteCommand->GetAuthor() == controller->GetSessionID();
}

// --- Applying one command ------------------------------------------------------------------

void QSSPTextCollabCommandDelegate::HandleRemoteCommand(
    std::unique_ptr<QSRemoteCommandState>& state) {
    // Returning here leaves the state with the caller, untouched; from the moves below on, the
    // command counts as taken even if it fails.
    if (!state || !state->GetText() || !ScriptTextCommands().contains(state->GetName()))
        return;
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!controller)
        return;
    // Declared ahead of the other scopes and so destroyed after them: the command is forgotten on
    // every way out, but not before the drawing, scrolling and caret scopes have ended.
    const QSScopedAction forget([this] { mRemoteCommand.reset(); });
    // A copy, because the state is moved away below and RestoreLocalSelection may drop the
    // command, while the name is still needed for the error line.
    const std::string name = state->GetName();
    // A pane's panel changes: nothing of the text's selection or view is involved.
    if (name == QSCommandNames::kChangePanelType) {
        mRemoteCommand = std::move(state);
        try {
            HandleChangePanelType();
        } catch (const std::exception& error) {
            std::cerr << "Dropped the command \"" << name << "\": " << error.what() << std::endl;
        }
        return;
    }
    QSSPText& text = *state->GetText();
    // May be null when no pane shows the document. The text is then still edited, and its own
    // selection is used in place of the pane's.
    QSTextDisplay* const display = GetDisplayForRemoteCommand(state->GetDocumentKey());
    const std::uint64_t local = controller->GetSessionID();
    const std::uint64_t author = state->GetAuthor();
    // False for the local writer's own command coming back from the host. Such a command may
    // scroll the view and draws as it goes, like a local edit.
    const bool fromOther = author != local;

    // Received positions are trusted only once they are in order and inside the text.
    mRemoteCommand = std::move(state);
    // Has to be set before the first TransformRange below, which starts reading the history at
    // this position.
    mBasePosition = mRemoteCommand->GetBasePosition();
    mRemoteCommand->SetRange(Ordered(mRemoteCommand->GetRange()));

    const QSGenericRange<int> visible = text.ResolveRange(qs::textinterface::range::VISIBLE);
    SetSavedVisibleRange(visible);
    const QSGenericRange<int> target = ClampToText(TransformRange(mRemoteCommand->GetRange()));
    const QSGenericRange<int> view = TransformRange(visible);
    // The display's graphics are ready for the whole command, and end after its drawing does.
    const QSDrawPrepGuard preparing(display, display != nullptr);
    // Drawing is suspended only for another writer's edit that lies wholly outside the local view.
    // The optional starts the suspension on that condition and still lasts to the end of the
    // function.
    std::optional<StSuspendTextDrawing> suspended;
    if (fromOther && !Overlaps(target, view))
        suspended.emplace(text, false);

    try {
        const auto handler = mCommandHandlers.find(name);
        if (handler != mCommandHandlers.end()) {
            // A direct selection concerns only the selection change that follows it; an edit in
            // between cancels the mark.
            mDirectSelectionPending = false;
            // Another writer's edit does not scroll the local writer's view to where it is made.
            const bool scrolls = text.GetScroller().IsScrollEnabled();
            const bool autoScrolls = text.GetScroller().IsAutoScrollEnabled();
            const QSScopedAction stillView(
                [&] {
                    if (fromOther) {
                        text.GetScroller().SetScrollEnabled(false);
                        text.GetScroller().SetAutoScrollEnabled(false);
                    }
                },
                [&] {
                    if (fromOther) {
                        text.GetScroller().SetScrollEnabled(scrolls);
                        text.GetScroller().SetAutoScrollEnabled(autoScrolls);
                    }
                });
            const QSGenericRange<int> saved =
                display != nullptr ? display->GetSelectionRange() : text.GetSelection();
            // RestoreLocalSelection reads this back after the handler. A handler can replace it in
            // the meantime to leave the local writer elsewhere, as HandleApplyElement and
            // HandleBeginEditDualDialogue do for the command's own author.
            SetSavedSelection(saved);
            SetSavedVisibleRange(text.ResolveRange(qs::textinterface::range::VISIBLE));
            const bool keep = KeepsLocalSelection(name);
            // The engine's record stays where it is while the command works on it: memory
            // pressure does not purge it half-way. Released after the caret shows again.
            const PgEngineRecordLock held(text.GetRozavRef());
            std::optional<PgEngineCaretSuppression> caretHidden;
            // Handlers such as HandleTypeText, HandleCharTyped and HandleAlternate take no range
            // of their own and act on the current selection, so the author's has to be in place
            // first. When it equals the local one there is nothing to move and the caret need not
            // be hidden.
            if (!keep && target.IsValid() &&
                (saved.start != target.start || saved.end != target.end)) {
                caretHidden.emplace(text.GetRozavRef());
                if (display != nullptr)
                    display->SetSelection(QSRangeSpec(target.start, target.end), false);
                else
                    text.Selection().SetSelection(QSRangeSpec(target.start, target.end), false);
            }
            // The handler reads its arguments from mRemoteCommand. RestoreLocalSelection drops
            // that command, so the two cannot change places.
            handler->second();
            if (!keep)
                RestoreLocalSelection();
            // Done for every command with a handler, since the text may now hold other scenes than
            // before.
            if (QSScript* script = text.GetScript())
                script->RebuildSceneList();
        } else if (name == QSCommandNames::kSelectionChanged) {
            HandleSelectionChanged();
        } else if (name == QSCommandNames::kDirectSelectionChanged) {
            // Nothing is applied yet: the mark only tells the next HandleSelectionChanged not to
            // record the author's selection.
            mDirectSelectionPending = true;
        }
    } catch (const std::exception& error) {
        // The copies stay equal: every writer drops the same damaged command.
        std::cerr << "Dropped the command \"" << name << "\": " << error.what() << std::endl;
        // The scopes opened inside the try have ended by now, so scrolling is as it was and the
        // caret is no longer held back when the selection returns. What the handler had changed
        // before it failed is not undone here.
        if (GetSavedSelection().IsValid())
            RestoreLocalSelection();
    }
    if (display != nullptr)
        display->RefreshAll();
}

// Called after a handler, or after a failed one. It ends the command: once it has run,
// IsOwnCommand answers false and the command's text and stream can no longer be reached.
void QSSPTextCollabCommandDelegate::RestoreLocalSelection() {
    const QSGenericRange<int> saved = GetSavedSelection();
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (!saved.IsValid() || !controller)
        return;
    // Taken before the reset below, which would leave no way to tell which document and text the
    // command was for. Without a command, the main document and the attached text are meant.
    const std::uint32_t key = mRemoteCommand ? mRemoteCommand->GetDocumentKey() : kMainDocument;
    QSSPText* const text = mRemoteCommand ? mRemoteCommand->GetText().get() : mAttachedText;
    // From here the selection change is the local writer's own.
    mRemoteCommand.reset();
    // The pane is preferred because it holds the selection the local writer sees; the text's own
    // serves when no pane shows the document.
    if (const std::shared_ptr<QSCollabDocumentInfo> info = controller->FindDocumentInfo(key)) {
        if (QSTextDisplay* display = GetDisplayForDocument(*info))
            display->SetSelection(QSRangeSpec(saved.start, saved.end), false);
        else if (text != nullptr)
            text->Selection().SetSelection(QSRangeSpec(saved.start, saved.end), false);
    }
    // The session's record of the local writer is brought to the same offsets, also when the
    // document is no longer found.
    controller->SetUserSelection(key, controller->GetSessionID(),
                                 {saved.start, saved.end, true});
}

// Records where another writer's selection now lies; the local selection is not moved. The
// controller is used without a check because HandleRemoteCommand, which calls this, holds it for
// the whole command.
void QSSPTextCollabCommandDelegate::HandleSelectionChanged() {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    QSSPText& text = RemoteText();
    const std::uint32_t key = mRemoteCommand->GetDocumentKey();
    if (!IsOwnCommand()) {
        QSGenericRange<int> range;
        // Unlike in the editing handlers, an unreadable range does not drop the command. It
        // becomes unset, and the author is recorded as having no valid selection, so no stale
        // caret stays behind.
        try {
            RemoteStream().ReadRange(range);
        } catch (const std::exception&) {
            range = QSGenericRange<int>();
        }
        range = ClampToText(TransformRange(Ordered(range)));
        // After a direct selection command the record is left as it is, and the mark is used up by
        // this one selection change.
        if (!mDirectSelectionPending)
            controller->SetUserSelection(key, mRemoteCommand->GetAuthor(),
                                         {range.start, range.end, range.IsValid()});
        mDirectSelectionPending = false;
        // On the host this tells everyone the writer's new selection.
        QSObjectDelegateToken<QSSPText, const QSGenericRange<int>&> token(
            &text, std::string(QSCommandNames::kSelectionChanged), true, range);
        token.TryAcquire();
    }
    // Reached for the local writer's own selection changes too. Only the host closes dual
    // dialogues here; the other copies do so on command, through HandleEndEditDualDialogue.
    if (controller->IsDocumentOwner(key))
        text.DualDialogues().CloseDDsInEdit(false, false);
}

// --- The handlers --------------------------------------------------------------------------

void QSSPTextCollabCommandDelegate::HandleCharTyped() {
    // Replays a key as a key event in the pane, so that Return, Tab and the like run the same code
    // as on the author's machine. The fields must be read in the order they were written:
    // modifiers, key, font, writer.
    QSIStream& stream = RemoteStream();
    bool command = false;
    bool option = false;
    bool shift = false;
    QSString keyName;
    QSFontDesc font;
    QSString writer;
    stream.ReadBool(command).ReadBool(option).ReadBool(shift).ReadQSString(keyName);
    stream.ReadObject(font);
    stream.ReadQSString(writer);
    QSSPText& text = RemoteText();
    const QSGenericRange<int> selection = text.GetSelection();
    // The author's font goes onto the selection before the key, so that the character is typed in
    // the author's font and not in the one this copy last used.
    text.ApplyFontSpec(font, QSRangeSpec(selection.start, selection.end), true);
    QSTextDisplay* const display = GetDisplayForRemoteCommand(mRemoteCommand->GetDocumentKey());
    if (display == nullptr)
        return;
    QSKeyEvent event(command, option, shift, 0, QSKey(std::string(keyName.CStr())),
                     std::string(writer.CStr()), false);
    display->KeyDown(event);
}

void QSSPTextCollabCommandDelegate::HandleTypeText() {
    std::string typed;
    // No range follows the string: the text is typed at the selection HandleRemoteCommand put in
    // place.
    RemoteStream().ReadString(typed);
    RemoteText().TypeText(typed);
}

void QSSPTextCollabCommandDelegate::HandleSetText() {
    std::u16string inserted;
    RemoteStream().ReadU16String(inserted);
    // The range stands between the text and the flag in the stream, so these three reads cannot be
    // reordered.
    const QSGenericRange<int> range = ReadTransformedRange();
    bool keepFont = false;
    RemoteStream().ReadBool(keepFont);
    RemoteText().InsertText16(inserted, QSRangeSpec(range.start, range.end), keepFont, true);
    // A replacement the spelling window made here goes on with its check.
    if (IsOwnCommand())
        if (QSSpellCheckDialog* spelling = QSSpellCheckDialog::GetOpenDialog())
            spelling->ReplacementApplied(QSStringUtils::FromU16String(inserted));
}

void QSSPTextCollabCommandDelegate::HandleDeleteText() {
    const QSGenericRange<int> range = ReadTransformedRange();
    RemoteText().DeleteText(QSRangeSpec(range.start, range.end), 0);
}

void QSSPTextCollabCommandDelegate::HandleScrollTo() {
    QSSPText& text = RemoteText();
    // The selection is the author's at this point. For another writer's command
    // HandleRemoteCommand has switched scrolling off beforehand.
    const QSGenericRange<int> selection = text.GetSelection();
    text.GetScroller().ScrollToRange(0, QSRangeSpec(selection.start, selection.end));
}

void QSSPTextCollabCommandDelegate::HandleScrapMemoryPaste() {
    QSMemObject memory(0, 256);
    RemoteStream() >> memory;
    const QSGenericRange<int> range = ReadTransformedRange();
    // Pasting posts what a local paste posts, although received commands are applied silently.
    const QSNotificationFilterScope everything(false);
    // Filling the block moves its position; the paste has to read from the start.
    memory.SetPosition(0);
    RemoteText().PasteFromMemory(memory, QSRangeSpec(range.start, range.end));
}

void QSSPTextCollabCommandDelegate::HandleScrapPaste() {
    QSSPScrapText scrap;
    RemoteStream().ReadObject(scrap);
    const QSGenericRange<int> range = ReadTransformedRange();
    // Checked before the paste, so a scrap without text drops the command with the script
    // unchanged.
    if (scrap.GetText() == nullptr)
        throw QSException("The pasted scrap holds no text", 0);
    RemoteText().ScrapPaste(scrap, QSRangeSpec(range.start, range.end), false, true);
}

void QSSPTextCollabCommandDelegate::HandleApplyElement() {
    QSElement received;
    RemoteStream().ReadObject(received);
    const QSGenericRange<int> range = ReadTransformedRange();
    bool keepLineBreaks = false;
    RemoteStream().ReadBool(keepLineBreaks);
    QSSPText& text = RemoteText();
    // The element the script holds by that name, so that the paragraphs share the script's own.
    const QSElement* element = nullptr;
    if (const QSElementList* elements = text.GetElementList())
        element = elements->FindElementByName(received.GetName());
    // A name the script does not know falls back to the element that came with the command.
    if (element == nullptr)
        element = &received;
    const bool own = IsOwnCommand();
    text.Elements().ApplyElement(element, QSRangeSpec(range.start, range.end), keepLineBreaks);
    // Its author keeps the selection the change made.
    if (own) {
        // Replaces the selection saved before the command, so RestoreLocalSelection leaves the
        // author where the change put them instead of moving them back.
        SetSavedSelection(text.GetSelection());
        return;
    }
    // The parentheses a Parenthetical adds under tracking are its author's additions here too.
    if (!text.Tracking().IsTrackingChanges() || element->GetType() != QSElement::kParenthetical)
        return;
    const QSGenericRange<int> paragraph = text.ResolveRange(QSParagraphRangeSpec(
        QSParagraphRangeSpec::kParagraphText, QSRangeSpec(range.start, range.end)));
    // An empty paragraph has no first and last character to mark, and end - 1 would lie before its
    // start.
    if (paragraph.IsEmpty())
        return;
    const QSFontDesc mark = QSFontDesc::MakeTrackedAdditionNumber(GetRemoteWriterIndex());
    // Only the two outer characters are marked. For a paragraph at (40, 52) these are (40, 41) and
    // (51, 52), the opening and the closing parenthesis.
    text.SetFontSpec(mark, QSRangeSpec(paragraph.start, paragraph.start + 1), false);
    text.SetFontSpec(mark, QSRangeSpec(paragraph.end - 1, paragraph.end), false);
}

void QSSPTextCollabCommandDelegate::HandleTrackChangesStateChanged() {
    QSIStream& stream = RemoteStream();
    std::uint8_t state = 0;
    if (stream.CanRead())
        stream.ReadBytes(&state, 1);
    bool accept = false;
    stream.ReadBool(accept);
    RemoteText().SetTrackChanges(state, accept);
}

void QSSPTextCollabCommandDelegate::HandleParagraphDesc() {
    QSParagraphDesc format;
    RemoteStream().ReadObject(format);
    const QSGenericRange<int> range = ReadTransformedRange();
    RemoteText().SetParagraphSpec(format, QSRangeSpec(range.start, range.end));
}

void QSSPTextCollabCommandDelegate::HandleFontDesc() {
    QSFontDesc font;
    RemoteStream().ReadObject(font);
    const QSGenericRange<int> range = ReadTransformedRange();
    bool notify = false;
    RemoteStream().ReadBool(notify);
    // The payload is laid out as in HandleTheFontDesc: font, range, flag. The two differ only in
    // the operation, SetFontSpec here and ApplyFontSpec there, so the handlers cannot be merged
    // without keeping both.
    RemoteText().SetFontSpec(font, QSRangeSpec(range.start, range.end), notify);
}

void QSSPTextCollabCommandDelegate::HandleTheFontDesc() {
    QSFontDesc font;
    RemoteStream().ReadObject(font);
    const QSGenericRange<int> range = ReadTransformedRange();
    bool notify = false;
    RemoteStream().ReadBool(notify);
    RemoteText().ApplyFontSpec(font, QSRangeSpec(range.start, range.end), notify);
}

QSColor QSSPTextCollabCommandDelegate::ReadColor() {
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    RemoteStream().ReadInt32(red).ReadInt32(green).ReadInt32(blue);
    // The channels arrive as signed 32-bit numbers but a colour takes 0 to 65535: -5 becomes 0 and
    // 70000 becomes 65535.
    return QSColor(std::clamp(red, 0, 65535), std::clamp(green, 0, 65535),
                   std::clamp(blue, 0, 65535));
}

bool QSSPTextCollabCommandDelegate::ReadFlag() {
    bool flag = false;
    RemoteStream().ReadBool(flag);
    return flag;
}

void QSSPTextCollabCommandDelegate::HandleBackgroundColor() {
    RemoteText().SetBackgroundColor(ReadColor());
}

void QSSPTextCollabCommandDelegate::HandleForegroundColor() {
    RemoteText().SetForegroundColor(ReadColor());
}

void QSSPTextCollabCommandDelegate::HandleInvisiblesColor() {
    RemoteText().SetInvisiblesColor(ReadColor());
}

void QSSPTextCollabCommandDelegate::HandleSmartQuotes() {
    RemoteText().SetSmartQuotes(ReadFlag());
}

void QSSPTextCollabCommandDelegate::HandleShowInvisibles() {
    RemoteText().SetShowInvisibles(ReadFlag());
}

void QSSPTextCollabCommandDelegate::HandleHideOutline() {
    // The flag means show, although the command is named for hiding: true displays the hidden text
    // and false hides it.
    RemoteText().SetShouldDisplayHiddenText(ReadFlag() ? QSRozavText::kShowHiddenText
                                                       : QSRozavText::kHideHiddenText);
}

int QSSPTextCollabCommandDelegate::ReadTransformedPosition() {
    std::int32_t position = 0;
    RemoteStream().ReadInt32(position);
    // The position travels as an empty range so that it is ordered, moved and clamped by the same
    // steps as any other range; either end then serves as the result.
    return ClampToText(TransformRange(Ordered(QSGenericRange<int>(position, position)))).start;
}

void QSSPTextCollabCommandDelegate::HandleInsertDualDialogue() {
    const int at = ReadTransformedPosition();
    RemoteText().DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, true);
}

void QSSPTextCollabCommandDelegate::HandleEndEditDualDialogue() {
    // This command keeps the local selection: HandleRemoteCommand neither moves it beforehand nor
    // puts a saved one back, so it stays where closing the columns leaves it.
    RemoteText().DualDialogues().CloseDDsInEdit(true, false);
}

void QSSPTextCollabCommandDelegate::HandleAcceptTrackedChanges() {
    // Nothing is read from the stream. Each copy accepts the changes its own document holds, which
    // are the same ones because commands arrive in the host's order.
    RemoteText().AcceptTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
}

void QSSPTextCollabCommandDelegate::HandleRejectTrackedChanges() {
    RemoteText().RejectTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
}

void QSSPTextCollabCommandDelegate::ResolveTrackedChange(bool accept) {
    // The range in the script comes first in the stream and the one inside the columns second.
    const QSGenericRange<int> range = ReadTransformedRange();
    // The second range addresses the change inside a dual dialogue's columns: it is taken as
    // received.
    const QSGenericRange<int> inner = ReadRange();
    QSSPText& text = RemoteText();
    if (accept)
        text.TrackedChanges().AcceptTrackedChange(range, inner);
    else
        text.TrackedChanges().RejectTrackedChange(range, inner);
}

void QSSPTextCollabCommandDelegate::HandleAcceptTrackedChange() { ResolveTrackedChange(true); }

void QSSPTextCollabCommandDelegate::HandleRejectTrackedChange() { ResolveTrackedChange(false); }

void QSSPTextCollabCommandDelegate::HandleUndo() {
    // The author plays no part: the step undone is the latest one in the text's undo manager,
    // whoever made it. The copies undo the same step as long as their histories match, which is
    // why recordings are opened and closed by command too.
    if (QSUndoMgr* undo = RemoteText().GetUndoMgr())
        undo->Undo();
}

void QSSPTextCollabCommandDelegate::HandleRedo() {
    if (QSUndoMgr* undo = RemoteText().GetUndoMgr())
        undo->Redo();
}

void QSSPTextCollabCommandDelegate::HandleStartUndoRecording() {
    // One recording at a time. A start while one is open is ignored, and so is its stop: a
    // stop of another writer's would close the open one on the other copies only, whose host
    // keeps recording into it, and the histories would part. A start of the same writer's
    // nests, and its stop closes only that level.
    const std::uint64_t author = mRemoteCommand->GetAuthor();
    if (mUndoRecording) {
        if (author == mUndoRecordingAuthor)
            ++mUndoRecordingDepth;
        return;
    }
    // Read before any member changes, so a damaged start leaves no half-open recording. A nested
    // or ignored start returns above with its arguments unread, which does no harm as the stream
    // ends with the command.
    std::int32_t action = 0;
    bool continuePrevious = false;
    RemoteStream().ReadInt32(action).ReadBool(continuePrevious);
    mUndoRecordingAuthor = author;
    mUndoRecordingDepth = 0;
    mUndoRecording =
        std::make_unique<QSUndoRecordingScope>(RemoteText(), action, continuePrevious);
}

void QSSPTextCollabCommandDelegate::HandleStopUndoRecording() {
    // Suppose A starts twice and B once: the depth is 1 and B's start is ignored. B's stop returns
    // here, A's first stop lowers the depth to 0, and A's second one closes the recording.
    if (!mUndoRecording || mRemoteCommand->GetAuthor() != mUndoRecordingAuthor)
        return;
    if (mUndoRecordingDepth > 0) {
        --mUndoRecordingDepth;
        return;
    }
    // Destroying the scope ends the recording.
    mUndoRecording.reset();
}

void QSSPTextCollabCommandDelegate::HandleChangePanelType() {
    std::int16_t type = 0;
    std::int32_t value = 0;
    RemoteStream().ReadInt16(type).ReadInt32(value);
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    // The panel always belongs to the main document's window; the key in the command is not looked
    // at. Without that document, the display manager or a split view, nothing happens.
    const std::shared_ptr<QSDocument> document =
        controller ? controller->GetDocument(kMainDocument) : nullptr;
    QSDisplayMgr* const displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    if (!document || displays == nullptr)
        return;
    if (QSSplitView* split = displays->GetSplitViewForDocument(document.get()))
        QSChangePanelTypeCommand::ApplyPanelType(*split, static_cast<QSPanelType>(type), value);
}

// --- Paste, dual dialogue, notes, alternates and images ----------------------------------

void QSSPTextCollabCommandDelegate::HandlePasteText() {
    QSRozavText pasted(nullptr, nullptr, nullptr, false);
    RemoteStream().ReadObject(pasted);
    // The range is taken as its author sent it, also on the host.
    const QSGenericRange<int> range = ClampToText(Ordered(ReadRange()));
    RemoteText().PasteText(pasted, QSRangeSpec(range.start, range.end), true, true, 0);
}

void QSSPTextCollabCommandDelegate::HandleListItemScrapPaste() {
    // The block is the text of one board item, as the paste of the items sent it.
    QSMemObject memory(0, 256);
    RemoteStream() >> memory;
    const QSGenericRange<int> range = ReadTransformedRange();
    QSSPText& text = RemoteText();
    // The selection is set to the range from the stream, which need not be the one
    // HandleRemoteCommand selected from the command itself.
    text.SetSelectionRange(QSRangeSpec(range.start, range.end), false);
    memory.SetPosition(0);
    text.Scrap().PasteListItemFromMemory(memory, QSRangeSpec(range.start, range.end));
}

void QSSPTextCollabCommandDelegate::HandleExpandDualDialogue() {
    std::int32_t received = 0;
    RemoteStream().ReadInt32(received);
    QSSPText& text = RemoteText();
    const int length = text.GetTextLength();
    // Two positions are kept from here on: this one as sent, only clamped, and the one below,
    // moved over the host's history. The search uses the moved one, the expansion the sent one.
    const int position = std::clamp(received, 0, length);
    int at = ClampToText(TransformRange(QSGenericRange<int>(position, position))).start;
    if (!text.DualDialogues().IsDualDialogueOpen()) {
        const QSRozavEmbeddedRef found = text.Embedded().FindEmbeddedRefOfType(
            at, QSEmbeddedRef::kDualDialogue, QSDirection::kForward);
        // When the search forward from the position finds no dual dialogue, the command ends
        // without a change.
        if (found.GetKind() != QSEmbeddedRef::kDualDialogue)
            return;
        const mem_reference embed = text.Embedded().GetEmbedRecordAt(at);
        QSEmbeddedDualDialogue dualDialogue(&text, embed);
        // The position as its author sent it: the text finds the object from there.
        text.DualDialogues().ExpandDualDialogue(dualDialogue, QSPositionSpec(position), 0, embed,
                                                true, false);
        return;
    }
    // With a dual dialogue open already, the host runs the toggle command while any other copy
    // opens the columns directly, with an unset range.
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (controller && controller->IsDocumentOwner(mRemoteCommand->GetDocumentKey()))
        QSToggleDualDialogueCommand(text, false).Execute();
    else
        text.DualDialogues().OpenDualDialogueForEdit(QSGenericRange<int>());
}

void QSSPTextCollabCommandDelegate::HandleBeginEditDualDialogue() {
    const int position = ReadTransformedPosition();
    QSSPText& text = RemoteText();
    // Counted inside the dual dialogue's columns, which the text holds: a range past it would
    // overflow once the columns' offset is added.
    QSGenericRange<int> inner = ReadRange();
    const int length = text.GetTextLength();
    inner = inner.IsValid() ? Ordered(inner) : QSGenericRange<int>(0, 0);
    // Both ends are limited to the text's length: with 500 characters, (20, 2147483647) becomes
    // (20, 500).
    inner = QSGenericRange<int>(std::min(inner.start, length), std::min(inner.end, length));
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    const std::uint32_t key = mRemoteCommand->GetDocumentKey();
    int at = position;
    if (controller && controller->IsDocumentOwner(key)) {
        // The host's selection is borrowed as a marker. It is set to the position, the open dual
        // dialogues are closed, which can shift the text, and the position is read back from the
        // selection afterwards.
        const QSGenericRange<int> kept = text.GetSelection();
        text.SetSelectionRange(QSRangeSpec(at, at), false);
        // The host's writer is recorded at the selection they had and the author at the position,
        // so the borrowed selection is not taken for a move by the host's writer.
        controller->SetUserSelection(key, controller->GetSessionID(),
                                     ToUserSelection(kept));
        controller->SetUserSelection(key, mRemoteCommand->GetAuthor(),
                                     ToUserSelection(QSGenericRange<int>(at, at)));
        text.DualDialogues().CloseDDsInEditWithDelegateFlag(kCaretAtEndOutside);
        at = text.GetSelection().start;
    }
    QSGenericRange<int> selection = inner;
    // The selection goes in by pointer, counted inside the columns, and is used afterwards as a
    // range of the whole text. A negative result means the columns were not opened, and no
    // selection is recorded.
    if (text.DualDialogues().BeginEditDualDialogue(QSPositionSpec(at), 0, &selection) < 0)
        return;
    selection = ClampToText(selection);
    if (IsOwnCommand()) {
        // Its author goes on inside the columns it opened.
        text.SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
        // Without this RestoreLocalSelection would take the author back out of the columns.
        SetSavedSelection(selection);
    } else if (controller) {
        controller->SetUserSelection(key, mRemoteCommand->GetAuthor(), ToUserSelection(selection));
    }
}

// The identifier is read even when the text has no notes, so the stream stands at the next field
// either way. Callers read their remaining fields in turn and must check the result for null
// before using it.
std::shared_ptr<QSScriptNote> QSSPTextCollabCommandDelegate::ReadNote() {
    std::int32_t id = 0;
    RemoteStream().ReadInt32(id);
    const std::shared_ptr<QSScriptNoteMgr>& notes = RemoteText().ScriptNotes().GetScriptNoteMgr();
    return notes ? notes->GetNote(id) : nullptr;
}

void QSSPTextCollabCommandDelegate::HandleInsertScriptNote() {
    const std::shared_ptr<QSScriptNoteMgr>& notes = RemoteText().ScriptNotes().GetScriptNoteMgr();
    if (!notes)
        return;
    bool open = false;
    std::int32_t id = QSScriptNote::kNoId;
    RemoteStream().ReadBool(open).ReadInt32(id);
    // An identifier the counter could not have given is the manager's to choose.
    if (id != QSScriptNote::kNoId && !QSScriptNoteMgr::IsUsableId(id))
        return;
    notes->InsertScriptNote(open, id);
    // When the manager chose the identifier itself, the note cannot be looked up here, so it gets
    // neither writer nor lock from this handler.
    const std::shared_ptr<QSScriptNote> note =
        id != QSScriptNote::kNoId ? notes->GetNote(id) : nullptr;
    if (!note)
        return;
    const QSWriter writer = GetRemoteWriter();
    note->SetWriter(writer);
    // Its author edits the new note.
    mNoteLocks[id] = writer.GetID();
    // The note's window opens on its author's copy alone. The check for an empty identifier keeps
    // an unknown writer from matching a local one that has none either.
    if (open && !writer.GetID().empty() && writer.GetID() == QSWriter::GetCurrentWriter().GetID())
        if (const std::shared_ptr<QSScriptNoteDialogs> dialogs = notes->GetDialogsMgr())
            dialogs->ShowScriptNoteDialog(note, true, true);
}

void QSSPTextCollabCommandDelegate::HandleChangeScriptNoteTitle() {
    const std::shared_ptr<QSScriptNote> note = ReadNote();
    std::string title;
    RemoteStream().ReadString(title);
    // The command's author is passed on, not the local writer, so that each copy credits the
    // change to the same person. The other note handlers do the same.
    if (note)
        note->ChangeTitle(title, GetRemoteWriter(), RemoteText());
}

void QSSPTextCollabCommandDelegate::HandleChangeScriptNoteType() {
    const std::shared_ptr<QSScriptNote> note = ReadNote();
    bool addType = false;
    std::string type;
    RemoteStream().ReadBool(addType).ReadString(type);
    if (note)
        note->ChangeType(type, addType, GetRemoteWriter(), RemoteText());
}

void QSSPTextCollabCommandDelegate::HandleChangeScriptNoteBody() {
    const std::shared_ptr<QSScriptNote> note = ReadNote();
    QSRozavText received(nullptr, nullptr, nullptr, false);
    RemoteStream().ReadObject(received);
    if (!note)
        return;
    // The note gets a copy of the whole received text, made through its scrapper. If no copy comes
    // back, the note keeps its body.
    const std::unique_ptr<QSRozavText> body =
        received.GetScrapper().CopyRangeToNewText(qs::textinterface::range::DOCUMENT, true);
    if (body)
        note->ChangeBody(*body, GetRemoteWriter(), RemoteText());
}

void QSSPTextCollabCommandDelegate::HandleChangeScriptNoteColor() {
    const std::shared_ptr<QSScriptNote> note = ReadNote();
    const QSColor color = ReadColor();
    if (note)
        note->ChangeColor(GetRemoteWriter(), RemoteText(), color);
}

void QSSPTextCollabCommandDelegate::HandleDeleteScriptNote() {
    std::int32_t id = 0;
    RemoteStream().ReadInt32(id);
    // The deletion goes by identifier straight to the manager, without looking the note up first.
    if (const std::shared_ptr<QSScriptNoteMgr>& notes =
            RemoteText().ScriptNotes().GetScriptNoteMgr())
        notes->DeleteScriptNote(id, 1);
}

void QSSPTextCollabCommandDelegate::HandleLockScriptNote() {
    std::int32_t id = 0;
    std::string writer;
    RemoteStream().ReadInt32(id).ReadString(writer);
    // The writer comes from the payload, not from the command's author. The lock is taken while
    // mRemoteCommand is set, as part of a command already granted by the host.
    LockScriptNote(&RemoteText(), id, writer);
}

void QSSPTextCollabCommandDelegate::HandleUnlockScriptNote() {
    std::int32_t id = 0;
    std::string writer;
    RemoteStream().ReadInt32(id).ReadString(writer);
    UnlockScriptNote(&RemoteText(), id, writer);
}

void QSSPTextCollabCommandDelegate::HandleAlternate(
    void (QSSPParagraphRun::*operation)(QSSPText&, int&), int argument) {
    QSSPText& text = RemoteText();
    // The run is looked up at the start of the author's selection, which HandleRemoteCommand has
    // put in place. A paragraph without a run has no alternates, and the command then changes
    // nothing.
    QSSPParagraphRun* const run = text.GetTextData().GetParagraphDataMgr().FindRunAt(
        QSPositionSpec(text.GetSelection().start));
    if (run != nullptr)
        (run->*operation)(text, argument);
}

void QSSPTextCollabCommandDelegate::HandleAddAlt() {
    // A speech gets a run of its own for its first alternate, as its author's command made one
    // on the author's copy before it asked.
    QSSPText& text = RemoteText();
    const int start = text.GetSelection().start;
    QSSPParagraphDataMgr& runs = text.GetTextData().GetParagraphDataMgr();
    // Only a dialogue paragraph without a run gets one. It is inserted at the paragraph's start,
    // where HandleAlternate below then finds it; for any other element without a run that call
    // does nothing.
    if (runs.FindRunAt(QSPositionSpec(start)) == nullptr &&
        text.Elements().GetElementTypeInRange(QSRangeSpec(start)) == QSElement::kDialogue)
        runs.InsertRunCopy(QSSPParagraphRun(), text.GetParagraphRange(start).start);
    HandleAlternate(&QSSPParagraphRun::AddAlt, 1);
}

void QSSPTextCollabCommandDelegate::HandleChooseAlt() {
    std::int32_t index = 0;
    RemoteStream().ReadInt32(index);
    // The index from the stream takes the place of the fixed 1 the other alternate commands pass.
    HandleAlternate(&QSSPParagraphRun::ChooseAlt, index);
}

// Serves both inserting and resizing: a resized image arrives as a whole image with the range it
// goes to, and takes the same path as a new one.
void QSSPTextCollabCommandDelegate::HandleImage() {
    QSEmbeddedImageToText received;
    RemoteStream().ReadObject(received);
    const QSGenericRange<int> range = ReadTransformedRange();
    QSSPText& text = RemoteText();
    // A text whose drawing is suspended already is drawn by whoever suspended it.
    const StSuspendTextDrawing suspended(text, !text.IsDrawingSuspended());
    QSInsertImageCommand::InsertImage(text, received.GetImage(), range);
}
