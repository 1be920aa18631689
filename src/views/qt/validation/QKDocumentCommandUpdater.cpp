/*
 * Decides which menu and toolbar items of a document are enabled, with one table of commands for
 * script documents and another for the rest. An item enters through validateUserInterfaceItem,
 * passes through the shared validation and comes back into updateCommand, which picks the table.
 * The member mCommandUpdated is shared by these steps: a table sets it when it claims a command,
 * and an unclaimed command goes to the platform's answer instead. Some commands are not decided
 * here but by a command object made for the one question.
 */
#include "views/qt/validation/QKDocumentCommandUpdater.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoCmdHandler.h"
#include "core/documents/QSRevertCommand.h"
#include "document/QSReportRunner.h"
#include "document/QSSPDocument.h"
#include "editing/commands/QSPageLayoutCommand.h"
#include "enginetext/text/QSRozavText.h"
#include "views/qt/validation/QKCommandValidation.h"

#include <algorithm>
#include <iterator>

namespace {

// Undo and Redo through the undo manager the document's text records into: the script's for a
// script, the document's own for a rich text.
class TextUndoCommands : public QSUndoCmdHandler {
public:
    // Keeps a plain reference, so the object must not outlive the text; it is meant to be made for
    // a single update.
    explicit TextUndoCommands(QSRozavText& text) : mText(text) {}
    QSEditableText* GetTextInterface() override { return &mText; }
    // The text is only borrowed here, so there is no shared ownership to hand out.
    std::shared_ptr<QSEditableText> GetSharedTextInterface() override { return nullptr; }
    QSUndoMgr* GetUndoMgr() override { return mText.GetUndoMgr(); }

private:
    QSRozavText& mText;
};

// The report items.
constexpr int32_t kReportCommands[] = {
    kQSSceneReportCommand,      kQSScriptNoteReportCommand, kQSScriptReportCommand,
    kQSCharacterReportCommand,  kQSLocationReportCommand,   kQSCastReportCommand,
    kQSStatisticsReportCommand, kQSTagsReportCommand,
};

bool IsReportCommand(int32_t command) {
    return std::find(std::begin(kReportCommands), std::end(kReportCommands), command) !=
           std::end(kReportCommands);
}

} // namespace

QKDocumentCommandUpdater::QKDocumentCommandUpdater(QSRozavDocument& document,
                                                   SplitStateSource activeSplitState,
                                                   CommandMaker commandMaker)
    : mDocument(document), mActiveSplitState(std::move(activeSplitState)),
      mCommandMaker(std::move(commandMaker)) {}

bool QKDocumentCommandUpdater::validateUserInterfaceItem(QAction& item,
                                                         const PlatformAnswer& platformAnswer) {
    // Cleared for each item, because the flag outlives the call: a true left from the item before
    // would make an unclaimed command look answered and keep platformAnswer from being asked.
    mCommandUpdated = false;
    const bool result = ValidateUserInterfaceItemThroughCommands(item, *this);
    // A false result alone could mean disabled or unknown, and the flag tells them apart. A report
    // command on an empty script gives false with the flag set, so the item is disabled; a number
    // in neither the document nor the table gives false with the flag clear, so the platform is
    // asked.
    if (mCommandUpdated)
        return result;
    // Without a platform callback an unclaimed item is disabled.
    return platformAnswer ? platformAnswer(item) : false;
}

// The return value does not reach the item; the shared validation reads the enabled state from the
// command object instead.
bool QKDocumentCommandUpdater::updateCommand(QSCommandUIObject& command) {
    if (dynamic_cast<QSSPDocument*>(&mDocument) != nullptr)
        return UpdateCommandSP(command);
    return UpdateCommandRT(command);
}

void QKDocumentCommandUpdater::UpdateUndoRedo(QSCommandUIObject& command) {
    // The helper is a temporary that lives for this one call, while the document's text stays in
    // place. A document without a text has nothing to undo, so the item is disabled.
    if (const std::shared_ptr<QSRozavText>& text = mDocument.GetRozavText())
        TextUndoCommands(*text).UpdateCommand(command);
    else
        command.SetEnabled(false);
}

void QKDocumentCommandUpdater::EnableUnlessReadOnly(QSCommandUIObject& command) {
    command.SetEnabled(!mDocument.IsReadOnly());
}

// Builds the command for the item's number through the injected maker and lets it judge the item.
// With no maker, or when the maker returns an empty command, the item is disabled and still counts
// as handled, hence the true.
bool QKDocumentCommandUpdater::UpdateThroughMadeCommand(QSCommandUIObject& command) {
    const QSCommand made =
        mCommandMaker ? mCommandMaker(&mDocument, command.GetTag()) : QSCommand();
    if (made.IsEmpty()) {
        command.SetEnabled(false);
        return true;
    }
    return made.Update(command);
}

bool QKDocumentCommandUpdater::UpdateCommandSP(QSCommandUIObject& command) {
    // Set at the start and taken back only in the default case, so each return before that counts
    // as an answer, including one that disables the item.
    mCommandUpdated = true;
    // The document has the first say: a command it claims never reaches the cases below. The
    // static cast relies on updateCommand having tested the type, so this method must not be
    // called for another kind of document.
    if (static_cast<QSSPDocument&>(mDocument).Update(command))
        return true;
    const int32_t n = command.GetTag();
    if (IsReportCommand(n) || n == kQSMenuItem1415) {
        const std::shared_ptr<QSRozavText>& text = mDocument.GetRozavText();
        // A report without a dialog yet stays disabled.
        const QSReportRunner* reports = QSAbstractSingleton<QSReportRunner>::Instance();
        // The number 1415 shares the text test below but needs no report runner, so it counts as
        // available even when there is none. A report needs both: with a registered report and a
        // text of length 0 it stays disabled.
        const bool available = !IsReportCommand(n) || (reports != nullptr && reports->HasReport(n));
        command.SetEnabled(available && text != nullptr && text->GetTextLength() > 0);
        return true;
    }
    switch (n) {
    case kQSMenuItem18:
    case kQSMenuItem1005:
    case kQSMenuItem1655:
    case kQSMenuItem1103:
    case kQSSaveToTemplateCommand:
    case kQSToggleAlternatesCommand:
    case kQSMenuItem1306:
    case kQSMenuItem1501:
    case kQSTitlePageCommand:
    case kQSRevisionsDialogCommand:
        command.SetEnabled(true);
        return true;
    case kQSUndoCommand:
    case kQSRedoCommand:
        UpdateUndoRedo(command);
        return true;
    case kQSMenuItem1304:
    case kQSMenuItem1313:
        EnableUnlessReadOnly(command);
        return true;
    case kQSMenuItem7500:
    case kQSMenuItem7501:
        // Enabled only while the source reports state 0. An empty source is tested first, since
        // calling an empty std::function throws; the items are then disabled.
        command.SetEnabled(mActiveSplitState && mActiveSplitState() == 0);
        return true;
    case kQSRevertCommand:
        return QSRevertCommand(&mDocument).Update(command);
    case kQSTrackChangesMenuCommand:
    case kQSAcceptAllChangesCommand:
    case kQSRejectAllChangesCommand:
    case kQSAcceptChangeCommand:
    case kQSRejectChangeCommand:
    case kQSTrackChangesToolbarCommand:
        return UpdateThroughMadeCommand(command);
    case kQSPageLayoutCommand:
        return QSScriptPageLayoutCommand(&mDocument).Update(command);
    // Tagging and the script's own command handler have no commands in this program yet: their
    // items stay disabled.
    case kQSTagAllCharactersCommand:
    case kQSTaggingItem2505:
    case kQSTaggingItem2506:
        command.SetEnabled(false);
        return true;
    default:
        // Takes the claim back so that the platform is asked. A command that must stay disabled
        // therefore needs a case of its own above; leaving it out hands the decision to the
        // platform.
        mCommandUpdated = false;
        return false;
    }
}

bool QKDocumentCommandUpdater::UpdateCommandRT(QSCommandUIObject& command) {
    // Follows the same rule as the script table: claimed unless the default case is reached. Here
    // the document gets no first say, so the outcome rests on this method alone.
    mCommandUpdated = true;
    const int32_t n = command.GetTag();
    // Reports are barred whatever the text holds, unlike in a script, where a report with some
    // text can be enabled. Both ends of the tagging range belong to it.
    if (IsReportCommand(n) || (n >= kQSFirstTaggingCommand && n <= kQSLastTaggingCommand)) {
        command.SetEnabled(false);
        return true;
    }
    switch (n) {
    case kQSMenuItem1005:
    case kQSMenuItem1006:
    case kQSPrintCommand:
        command.SetEnabled(true);
        return true;
    case kQSRevertCommand:
        return QSRevertCommand(&mDocument).Update(command);
    case kQSPageLayoutCommand:
        return QSPageLayoutCommand(&mDocument).Update(command);
    case kQSUndoCommand:
    case kQSRedoCommand:
        UpdateUndoRedo(command);
        return true;
    case kQSAcceptAllChangesCommand:
    case kQSRejectAllChangesCommand:
    case kQSAcceptChangeCommand:
    case kQSRejectChangeCommand:
        // Accepting and rejecting stay open to a rich text when the made command allows them,
        // although the two track changes items themselves are disabled below.
        return UpdateThroughMadeCommand(command);
    case kQSMenuItem1301:
    case kQSMenuItem1313:
        // Unlike the group below, these two depend on the document's state, so their answer can
        // differ from one document to the next.
        EnableUnlessReadOnly(command);
        return true;
    // Claimed in order to be disabled: left to the default case, these would go to the platform,
    // which could enable them for a document that has no use for them.
    case kQSSaveToTemplateCommand:
    case kQSSaveToCommand:
    case kQSMenuItem1103:
    case kQSDialogueAlternatesCommand:
    case kQSCycleAlternatesCommand:
    case kQSToggleAlternatesCommand:
    case kQSInsertScriptNoteCommand:
    case kQSScriptNoteItem2402:
    case kQSScriptNoteItem2405:
    case kQSScriptNoteItem2450:
    case kQSScriptNoteItem2451:
    case kQSMarkRevisedCommand:
    case kQSClearRevisedCommand:
    case kQSRevisionsDialogCommand:
    case kQSRevisionModeCommand:
    case kQSRevisionItem2204:
    case kQSRevisionItem2207:
    case kQSTagAllCharactersCommand:
    case kQSMenuItem1412:
    case kQSMenuItem1414:
    case kQSMenuItem1415:
    case kQSMenuItem1421:
    case kQSMenuItem1423:
    case kQSMenuItem1501:
    case kQSMenuItem1302:
    case kQSMenuItem1304:
    case kQSMenuItem1306:
    case kQSMenuItem1308:
    case kQSMenuItem1201:
    case kQSMenuItem1203:
    case kQSMenuItem1204:
    case kQSTrackChangesMenuCommand:
    case kQSTrackChangesToolbarCommand:
    // The script menu's commands have no meaning for a rich text.
    case kQSTitlePageCommand:
    case kQSOmitSceneCommand:
    case kQSEditSceneNumberCommand:
    case kQSLabelCommand:
    case kQSRevertParagraphCommand:
    case kQSLockPagesCommand:
    case kQSUnlockAPagesCommand:
    case kQSUnlockAllPagesCommand:
    case kQSRelockPagesCommand:
    case kQSAdjustLockedPageCommand:
    case kQSAddLockedPageCommand:
    case kQSUnlockPageCommand:
    case kQSEditLockedPageNumberCommand:
    case kQSAddContinuedExtensionCommand:
    case kQSAddOSExtensionCommand:
    case kQSAddLowerOSExtensionCommand:
    case kQSAddVOExtensionCommand:
    case kQSAddLowerVOExtensionCommand:
        command.SetEnabled(false);
        return true;
    default:
        // Withdraws the claim, as in the script table, so that platformAnswer decides.
        mCommandUpdated = false;
        return false;
    }
}
