/*
 * Turns command ids into command objects for a script pane, trying its own cases first and leaving
 * the rest to the text pane's factory. Casts on the pane and its text decide what can be made.
 * Bookmark and scene commands share one small class that passes execution on to
 * QSScriptPaneCommandHandler. The read-only factory sits in front of the ordinary one, answers the
 * ids it blocks with disabled commands and passes others down.
 */
#include "views/script/QSScriptPaneCommandFactory.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "editing/QSEditingPane.h"
#include "editing/commands/QSInsertNonSpeakingCharacterCommand.h"
#include "editing/commands/QSPasteCommand.h"
#include "editing/dualdialogue/QSToggleDualDialogueCommand.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "views/find/QSFindCommand.h"
#include "views/find/QSRevisionFinder.h"
#include "views/panes/QSChangeDisplayModeCommand.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSTextDisplay.h"
#include "views/script/QSScriptPaneCommandHandler.h"

#include <memory>

namespace {

// The mode no pane reports, through which the other view command selects normal view.
constexpr int32_t kOtherViewMode = 6;

// The mode of a display-mode command; -1 for other ids.
int32_t ModeOfCommand(int32_t id) {
    // The -1 means that the id is no mode command: MakeCommand tests for mode >= 0, so a real mode
    // must not be negative.
    switch (id) {
    case kQSPageViewCommand:
        return 0;
    case kQSSpeedViewCommand:
        return 1;
    case kQSNormalViewCommand:
        return 2;
    case kQSOtherViewCommand:
        return kOtherViewMode;
    default:
        return -1;
    }
}

// Adds, steps to the next or the previous, or edits the bookmarks of the pane, or selects the
// scene at the caret; always enabled.
class HandlerCommand : public QSCommandImp {
public:
    // The pane is held by reference, so the command must not outlive it.
    HandlerCommand(QSTextDisplay& pane, int32_t id) : mPane(pane), mID(id) {}

    bool Execute() override {
        // A handler lives for one execution. The previous bookmark is the final else, so an id
        // newly admitted in MakeCommand needs its own branch here, or it steps backwards.
        QSScriptPaneCommandHandler handler(mPane);
        if (mID == kQSAddBookmarkCommand)
            handler.AddBookmark();
        else if (mID == kQSNextBookmarkCommand)
            handler.NextBookmark();
        else if (mID == kQSEditBookmarksCommand)
            handler.EditBookmarks();
        else if (mID == kQSSelectSceneCommand)
            handler.SelectScene();
        else
            handler.PreviousBookmark();
        // True even when the handler found nothing to do or the writer cancelled the dialog.
        return true;
    }
    bool Update(QSCommandUIObject& element) override {
        element.SetEnabled(true);
        return true;
    }

private:
    QSTextDisplay& mPane;
    int32_t mID;
};

} // namespace

QSCommand QSScriptPaneCommandFactory::MakeCommand(int32_t id, QSEditingPane& pane) {
    // A pointer cast gives null for another kind of pane instead of throwing; display-mode and
    // revision ids then fall through to the text pane's factory.
    auto* display = dynamic_cast<QSDisplayPane*>(&pane);
    const int32_t mode = ModeOfCommand(id);
    if (display != nullptr && mode >= 0)
        return QSCommand(std::make_unique<QSChangeDisplayModeCommand>(*display, mode));
    if (id == kQSAddBookmarkCommand || id == kQSNextBookmarkCommand ||
        id == kQSPreviousBookmarkCommand || id == kQSEditBookmarksCommand ||
        id == kQSSelectSceneCommand) {
        // A pane that is no text display leaves this block without a command, and the id ends at
        // the base class.
        if (auto* textPane = dynamic_cast<QSTextDisplay*>(&pane))
            return QSCommand(std::make_unique<HandlerCommand>(*textPane, id));
    }
    // Both directions use the same command class, and each command owns a finder of its own.
    if (display != nullptr && (id == kQSNextRevisionCommand || id == kQSPreviousRevisionCommand))
        return QSCommand(std::make_unique<QSFindCommand>(
            *display,
            id == kQSNextRevisionCommand ? QSFindCommand::kNext : QSFindCommand::kPrevious,
            std::make_unique<QSRevisionFinder>()));
    // From here on an id is claimed outright: without a suitable text it yields an empty command
    // and does not reach the base class.
    if (id == kQSToggleDualDialogueCommand) {
        QSRozavText* text = pane.GetRozavText();
        return text ? QSCommand(std::make_unique<QSToggleDualDialogueCommand>(*text, false))
                    : QSCommand();
    }
    if (id == kQSInsertNonSpeakingCharacterCommand) {
        // Casting a null text also gives null, so one test covers a pane without a text and a text
        // that is no script.
        auto* script = dynamic_cast<QSSPText*>(pane.GetRozavText());
        return script != nullptr ? QSCommand(std::make_unique<QSInsertNonSpeakingCharacterCommand>(
                                       script->GetScript()))
                                 : QSCommand();
    }
    if (id == kQSPasteCommand) {
        QSRozavText* text = pane.GetRozavText();
        // The command receives a weak pointer, which by itself does not keep the text alive.
        return text ? QSCommand(std::make_unique<QSScriptPasteCommand>(text->weak_from_this()))
                    : QSCommand();
    }
    return QSTextPaneCommandFactory::MakeCommand(id, pane);
}

QSCommand QSSecureScriptPaneCommandFactory::MakeCommand(int32_t id, QSEditingPane& pane) {
    // These ids must be caught before the call to the script factory, which would otherwise make
    // ordinary commands for them, as it does for paste.
    switch (id) {
    case kQSPageViewCommand:
    case kQSSpeedViewCommand:
    case kQSNormalViewCommand:
        // If the cast fails, the break leads to the script factory, whose own cast fails likewise
        // and hands the id on.
        if (auto* display = dynamic_cast<QSDisplayPane*>(&pane))
            return QSCommand(
                std::make_unique<QSDisabledChangeDisplayModeCommand>(*display, ModeOfCommand(id)));
        break;
    case kQSCutCommand:
    case kQSCopyCommand:
    case kQSPasteCommand:
    case kQSClearCommand:
    case kQSToggleDualDialogueCommand:
    case kQSInsertNonSpeakingCharacterCommand:
        return QSCommand(std::make_unique<QSDisabledCommand>());
    default:
        break;
    }
    return QSScriptPaneCommandFactory::MakeCommand(id, pane);
}
