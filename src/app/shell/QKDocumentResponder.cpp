/*
 * Carries out the menu commands of one document and tells the menus which of them apply. Most
 * methods cast the document to a script, return quietly when it is none, and then open a dialog or
 * run an engine command. Commands that edit the script's text mostly go through RunScriptCommand,
 * which brackets the edit with drawing preparation, refreshes the pane and logs failures. Saving
 * is left to QKDocumentController. Two casts occur: QKSPDocument tests mDocument itself,
 * QSSPDocument tests the engine document it holds.
 */
#include "app/shell/QKDocumentResponder.h"
#include "app/shell/QKFileCombiner.h"
#include "app/shell/QKScriptCompareController.h"

#include "characters/qt/QKReplaceCharacterDlg.h"
#include "characters/qt/QKScriptCastListDlgController.h"
#include "dialogs/qt/elements/QKEditElementsDialogController.h"
#include "dialogs/qt/macros/QKMacrosDialog.h"
#include "dialogs/qt/namesdatabase/QKNamesDatabaseDialog.h"
#include "dialogs/qt/paragraphnumbers/QKParagraphNumbersDialog.h"
#include "dialogs/qt/printpreview/QKPrintPreviewDialog.h"
#include "dialogs/qt/ravuzaraz/QKRavuzArazSettingsDialog.h"
#include "dialogs/qt/voices/QKAssignVoicesDialog.h"
#include "editing/commands/QSWatermarkCommand.h"
#include "printing/QSFormatAssistantFactory.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKRozavDocument.h"
#include "app/shell/QKSPDocument.h"
#include "app/shell/QKSaveAsTemplate.h"
#include "characters/QSHighlightCharactersDlg.h"
#include "completion/qt/QKReformatDialog.h"
#include "continueds/QSMoreContinuedDialog.h"
#include "continueds/QSMoreContinuedDialogFactory.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/documents/QSRevertCommand.h"
#include "core/events/QSPlatformInput.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/qt/elements/QKEditElementsDialogController.h"
#include "document/QSSPDocument.h"
#include "editing/commands/QSPageLayoutCommand.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSPrintDocument.h"
#include "printing/QSSaveAsPDFDialog.h"
#include "revisions/QSAcceptTrackedChangeCommand.h"
#include "revisions/QSAllTrackedChangesCommands.h"
#include "revisions/QSRejectTrackedChangeCommand.h"
#include "revisions/QSTrackChangesCommand.h"
#include "revisions/qt/QKRevisionsSheet.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "speech/qt/QKSpeechControlDialog.h"
#include "sprint/QSSprintTimerCommand.h"
#include "tags/QSTagAllCharactersCommand.h"
#include "views/panes/StSetDrawPrepMgr.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/validation/QKDocumentCommandUpdater.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKTrackChangesPopoverFactory.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "windows/qt/headers/QKHeaderSheet.h"
#include "windows/qt/undo/QKUndoManager.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"

#include <QAction>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>

namespace {

// The window's pane that shows the text, or null.
QKRozavTextPP* PaneShowing(QKRozavDocument& document, const QSRozavText* text) {
    // Null also when the window is showing some other text than the one asked for. Casting a null
    // window gives null, so a document without a window needs no test of its own.
    auto* window = dynamic_cast<QKDocumentWindow*>(document.GetWindow());
    if (window == nullptr || text == nullptr || window->GetText() != text)
        return nullptr;
    return window->GetActiveTextPane();
}

} // namespace

// The answer of SaveDocument is dropped because the controller has already alerted a failure. The
// event is counted before the save, so cancelled and failed saves count too.
void QKDocumentResponder::saveDocument() {
    TrackAnalyticsEvent(QSUsageEvents::kEventSave, "", "");
    QKDocumentController::The().SaveDocument(mDocument);
}

void QKDocumentResponder::saveDocumentAs() {
    TrackAnalyticsEvent(QSUsageEvents::kEventSaveAs, "", "");
    QKDocumentController::The().SaveDocumentAs(mDocument);
}

void QKDocumentResponder::revertDocumentToSaved() {
    TrackAnalyticsEvent(QSUsageEvents::kEventRevert, "", "");
    // A failure ends in the log and not in an alert, and the caller learns nothing of it.
    try {
        QSRevertCommand(mDocument.GetDocument()).Execute();
    } catch (const std::exception& failure) {
        QSLog(std::string("Revert to Saved failed: ") + failure.what());
    }
}

void QKDocumentResponder::undo() {
    mDocument.GetUndoManager().undo();
}

void QKDocumentResponder::redo() {
    mDocument.GetUndoManager().redo();
}

// One handler serves two menu items, told apart by the tag property on the sender. A null sender
// and a sender without the property both give an invalid variant and are logged; a tag of any
// other command is ignored without a word.
void QKDocumentResponder::saveDocumentTo(QObject* sender) {
    const QVariant tag =
        sender != nullptr ? sender->property(QKNSWindow::kTagProperty) : QVariant();
    if (!tag.isValid()) {
        QSLog("QKNSDocument+CommandHandler saveDocumentTo: Cannot recognize sender");
        return;
    }
    // The tag is compared as a number, so the menu item has to carry the command number itself.
    if (tag.toInt() == kQSSaveToTemplateCommand)
        saveToMyTemplate();
    else if (tag.toInt() == kQSExportCommand && mDocument.GetRozavDocument() != nullptr) {
        // Counted only when there is an engine document to export.
        TrackAnalyticsEvent(QSUsageEvents::kEventExport, "", "");
        mDocument.GetRozavDocument()->Export();
    }
}

void QKDocumentResponder::saveToMyTemplate() {
    QKSaveAsTemplate(mDocument).Run();
}

void QKDocumentResponder::saveAsPDF() {
    if (QSRozavDocument* document = mDocument.GetRozavDocument())
        QSRunSaveAsPDF(*document);
}

// Also the target of the print preview's callback, so printing from the preview is counted and its
// failures are alerted in the same way.
void QKDocumentResponder::printDocument() {
    QSRozavDocument* document = mDocument.GetRozavDocument();
    if (document == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventPrint, "", "");
    try {
        QSPrintDocument(*document);
    } catch (const std::exception& failure) {
        // The alert is attached to this document's window and carries the exception's text as the
        // reason.
        QKDocumentController::Alert("“" + document->GetDisplayName() + "” could not be printed.",
                                    failure.what(), &mDocument);
    }
}

void QKDocumentResponder::printPreviewDialogue() {
    QSRozavDocument* document = mDocument.GetRozavDocument();
    if (document == nullptr)
        return;
    // The callback captures this responder, which therefore has to live for as long as the preview
    // can ask to print.
    QKPrintPreviewDialogWindowController::RunPrintPreviewDialog(
        document, QString::fromStdString("Print Preview of “" + document->GetDisplayName() + "”"),
        [this] { printDocument(); });
}

void QKDocumentResponder::openTitlePage() {
    // Tests mDocument itself, since OpenTitlePage belongs to the window-side document and not to
    // the engine's. The event is counted only once the cast has succeeded.
    auto* script = dynamic_cast<QKSPDocument*>(&mDocument);
    if (script == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventTitlePage, "", "");
    script->OpenTitlePage();
}

void QKDocumentResponder::reformatDlg() { QKShowReformatDialog(); }

void QKDocumentResponder::speechControl() {
    TrackAnalyticsEvent(QSUsageEvents::kEventSpeechControl, "", "");
    QKSpeechControlDialog::Show();
}

void QKDocumentResponder::sprintTimer() {
    QSSprintTimerCommand().Execute();
}

void QKDocumentResponder::highlightCharactersDialogue() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    // Instance() may answer null; without a factory the command does nothing, just as for a
    // document that is no script.
    auto* factory = QSAbstractSingleton<QSHighlightCharactersDlgFactory>::Instance();
    if (script != nullptr && factory != nullptr)
        factory->RunHighlightCharactersDialog(script->GetScript());
}

void QKDocumentResponder::castListDialogue() {
    if (auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument()))
        QKScriptCastListDlgController::DoScriptCastListDlg(script->GetScript());
}

void QKDocumentResponder::showMoresAndContinueds() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    // The text is required even though the dialog receives only the script.
    // validateUserInterfaceItem applies the same test, so the two must be changed together.
    if (script == nullptr || script->GetSPText() == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventMoresAndContinueds, "", "");
    // The sheet keeps itself until it ends.
    QSAbstractSingleton<QSMoreContinuedDialogFactory>::The()
        .CreateDialog(script->GetScript())
        ->Show();
}

void QKDocumentResponder::editActors() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    if (script == nullptr || script->GetSPText() == nullptr)
        return;
    QKAssignVoicesDialogController::RunAssignVoicesDialog(mDocument.GetQtWindow(),
                                                          *script->GetSPText());
}

void QKDocumentResponder::replaceCharacter() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    if (script == nullptr || script->GetSPText() == nullptr)
        return;
    // Counted as soon as the dialog is about to open, whatever the writer then does in it.
    TrackAnalyticsEvent(QSUsageEvents::kEventReplaceCharacter, "", "");
    // The title page's text goes along with the script because it is held apart from the script's
    // own text.
    QSAbstractSingleton<QKReplaceCharacterDlgFactory>::The().RunReplaceCharacterDialog(
        script->GetScript(), &script->GetTitlePageText());
}

void QKDocumentResponder::elementsDialogue() {
    if (auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument()))
        QKEditElementsDialogController::DoElementsDialog(*script, mDocument.GetQtWindow());
}

namespace {
// The script's own page layout command for a script, the plain one for any other document.
std::unique_ptr<QSPageLayoutCommand> PageLayoutCommand(QSRozavDocument* document) {
    // A null document casts to null and so takes the plain command. Both pageLayout and the menu
    // validation build their command here, which keeps what the menu enables in step with what
    // then runs.
    if (dynamic_cast<QSSPDocument*>(document) != nullptr)
        return std::make_unique<QSScriptPageLayoutCommand>(document);
    return std::make_unique<QSPageLayoutCommand>(document);
}
} // namespace

void QKDocumentResponder::pageLayout() {
    TrackAnalyticsEvent(QSUsageEvents::kEventPageLayout, "", "");
    PageLayoutCommand(mDocument.GetRozavDocument())->Execute();
}

void QKDocumentResponder::headerAndFooter() {
    QSRozavDocument* document = mDocument.GetRozavDocument();
    // Asks for a text that has pages and not for a script, so any document with a multi-page text
    // gets the sheet. A missing document and a text of another kind both end in null.
    auto* pages =
        document != nullptr ? dynamic_cast<QSMultiPageText*>(document->GetRozavText().get())
                            : nullptr;
    if (pages == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventHeaderAndFooter, "", "");
    QKHeaderSheet::Open(mDocument.GetQtWindow(), document, *pages, false);
}

void QKDocumentResponder::paragraphNumberDialogue() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    if (script == nullptr || script->GetSPText() == nullptr)
        return;
    QKParagraphNumbersDialog(*script, mDocument.GetQtWindow()).Run();
}

void QKDocumentResponder::watermark() {
    if (QSRozavDocument* document = mDocument.GetRozavDocument())
        QSWatermarkCommand(*document).Execute();
}

void QKDocumentResponder::editMacros() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    if (script == nullptr || script->GetSPText() == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventMacros, "", "");
    QKMacrosDialog::DoMacrosDialog(*script, mDocument.GetQtWindow());
}

void QKDocumentResponder::editRavuzAraz() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    if (script != nullptr && script->GetSPText() != nullptr)
        QKRavuzArazSettingsDialog::ShowRavuzArazSettingsDialog(*script, mDocument.GetQtWindow());
}

void QKDocumentResponder::namesDatabase() {
    TrackAnalyticsEvent(QSUsageEvents::kEventNamesDatabase, "", "");
    ShowNamesDatabaseDialog();
}

void QKDocumentResponder::formatAssistant() {
    TrackAnalyticsEvent(QSUsageEvents::kEventFormatAssistant, "", "");
    if (auto* factory = QSAbstractSingleton<QSFormatAssistantFactory>::Instance())
        factory->ShowFormatAssistant();
}

// The common road of the script commands. The name serves only the log line of a failure. The
// command runs before this method returns, so callers may capture locals by reference.
void QKDocumentResponder::RunScriptCommand(const char* name,
                                           const std::function<void(QSSPDocument&)>& command) {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    if (script == nullptr)
        return;
    QSSPText* text = script->GetSPText();
    // Null while the window shows another text. The command then still runs, but without drawing
    // preparation and without a refresh.
    QKRozavTextPP* pane = PaneShowing(mDocument, text);
    try {
        {
            // Optional because the guard can only be built for a pane. It lives in an inner block,
            // so that it is gone before RefreshAll runs; widening the block would refresh the pane
            // while the guard still holds.
            std::optional<StSetDrawPrepMgr> drawing;
            if (pane != nullptr)
                drawing.emplace(pane, text);
            command(*script);
        }
        // Skipped when the command throws: the guard is released as the exception leaves the inner
        // block, and control goes straight to the handler.
        if (pane != nullptr)
            pane->RefreshAll();
    } catch (const std::exception& failure) {
        // Swallows the failure after logging it. A caller that must know whether the command went
        // through has to note it inside the command, as revisionMode does.
        QSLog(std::string(name) + " failed: " + failure.what());
    }
}

void QKDocumentResponder::omitScene() {
    RunScriptCommand("Omit Scene", [](QSSPDocument& script) { script.OmitScene(); });
}

void QKDocumentResponder::editSceneNumber() {
    RunScriptCommand("Edit Scene Number", [](QSSPDocument& script) { script.EditSceneNumber(); });
}

void QKDocumentResponder::label() {
    RunScriptCommand("Label", [](QSSPDocument& script) { script.Label(); });
}

void QKDocumentResponder::editLockedPageNumber() {
    RunScriptCommand("Edit Locked Page Number",
                     [](QSSPDocument& script) { script.EditLockedPageNumber(); });
}

void QKDocumentResponder::revertParagraph() {
    // Option on the keyboards the key codes name: Alt here.
    constexpr int32_t kOptionKey = 0x3A;
    // Read before the command starts and captured by value, so letting go of the key while the
    // command runs changes nothing.
    const bool option = QSIsModifierKeyDown(kOptionKey);
    RunScriptCommand("Revert Paragraph",
                     [option](QSSPDocument& script) { script.RevertParagraph(option); });
}

// The page-locking commands from here to unlockPage do nothing for a document that is no script,
// since RunScriptCommand returns before it calls them. The quoted names appear only in the log.
void QKDocumentResponder::lockPages() {
    RunScriptCommand("Lock Pages", [](QSSPDocument& script) { script.LockPages(); });
}

void QKDocumentResponder::unlockAPages() {
    RunScriptCommand("Unlock 'A' Pages", [](QSSPDocument& script) { script.UnlockAPages(); });
}

void QKDocumentResponder::unlockAllPages() {
    RunScriptCommand("Unlock All Pages", [](QSSPDocument& script) { script.UnlockAllPages(); });
}

void QKDocumentResponder::relockPages() {
    RunScriptCommand("Relock Pages", [](QSSPDocument& script) { script.RelockPages(); });
}

void QKDocumentResponder::adjustCurrentLockedPage() {
    RunScriptCommand("Adjust Locked Page",
                     [](QSSPDocument& script) { script.AdjustCurrentLockedPage(); });
}

void QKDocumentResponder::addLockedPage() {
    RunScriptCommand("Lock New Page", [](QSSPDocument& script) { script.AddLockedPage(); });
}

void QKDocumentResponder::unlockPage() {
    RunScriptCommand("Unlock Page", [](QSSPDocument& script) { script.UnlockPage(); });
}

// Repeats the script test of RunScriptCommand so that the event is counted for scripts only. It is
// counted ahead of the command, so an attempt that fails counts as well.
void QKDocumentResponder::AddAlt() {
    if (dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument()) != nullptr)
        TrackAnalyticsEvent(QSUsageEvents::kEventMenuAddAlt, "", "");
    RunScriptCommand("Add Alternate", [](QSSPDocument& script) { script.AddAlternate(); });
}

// Counted for scripts only and before the command runs, as in AddAlt.
void QKDocumentResponder::RemoveAlt() {
    if (dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument()) != nullptr)
        TrackAnalyticsEvent(QSUsageEvents::kEventMenuDelAlt, "", "");
    RunScriptCommand("Remove Alternate", [](QSSPDocument& script) { script.RemoveAlternate(); });
}

// Has an engine method of its own, whereas the four extensions below pass their literal text to
// AddExtension.
void QKDocumentResponder::processAddCONTExtension() {
    RunScriptCommand("Add CONT'D", [](QSSPDocument& script) { script.AddContinuedExtension(); });
}

void QKDocumentResponder::processAddOSExtension() {
    RunScriptCommand("Add O.S.", [](QSSPDocument& script) { script.AddExtension("O.S."); });
}

// Differs from processAddOSExtension by letter case alone, in its name and in the text it adds.
// Whatever binds a menu item to these methods must keep the case; the V.O. pair works in the same
// way.
void QKDocumentResponder::processAddosExtension() {
    RunScriptCommand("Add o.s.", [](QSSPDocument& script) { script.AddExtension("o.s."); });
}

void QKDocumentResponder::processAddVOExtension() {
    RunScriptCommand("Add V.O.", [](QSSPDocument& script) { script.AddExtension("V.O."); });
}

void QKDocumentResponder::processAddvoExtension() {
    RunScriptCommand("Add v.o.", [](QSSPDocument& script) { script.AddExtension("v.o."); });
}

void QKDocumentResponder::revisionsDialogue() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    if (script == nullptr || script->GetSPText() == nullptr)
        return;
    // The sheet owns itself.
    new QKRevisionsSheet(*script->GetSPText(), mDocument.GetQtWindow());
}

void QKDocumentResponder::toggleTrackChanges() {
    RunScriptCommand("Track Changes", [](QSSPDocument& script) {
        QSTrackChangesCommand(&script, true, false).Execute();
    });
}

void QKDocumentResponder::acceptTrackedChange() {
    // The argument is a choice between two commands: 0 accepts, any other value rejects.
    trackedChangeCommand(0);
}

void QKDocumentResponder::rejectTrackedChange() {
    trackedChangeCommand(1);
}

void QKDocumentResponder::trackedChangeCommand(int reject) {
    // Looked up before the command because both commands take the popover. Null is passed on when
    // none is shown.
    QSTrackChangesPopoverController* popover = ShownPopover();
    RunScriptCommand(
        reject == 0 ? "Accept Change" : "Reject Change", [reject, popover](QSSPDocument& script) {
            if (reject == 0)
                QSAcceptTrackedChangeCommand(&script, false, popover, script.GetSPText())
                    .Execute();
            else
                QSRejectTrackedChangeCommand(&script, false, popover, script.GetSPText())
                    .Execute();
        });
    // Reached even after a command that threw a std::exception, since RunScriptCommand keeps it.
    // The command may have hidden the popover itself, and ClosePopover tests for that.
    ClosePopover(popover);
}

void QKDocumentResponder::acceptAllTrackedChanges() {
    RunScriptCommand("Accept All Changes", [](QSSPDocument& script) {
        QSAcceptAllTrackedChangesCommand(&script).Execute();
    });
    // These commands take no popover, so it is looked up only afterwards, as it stands once the
    // changes are dealt with.
    ClosePopover(ShownPopover());
}

void QKDocumentResponder::rejectAllTrackedChanges() {
    RunScriptCommand("Reject All Changes", [](QSSPDocument& script) {
        QSRejectAllTrackedChangesCommand(&script).Execute();
    });
    ClosePopover(ShownPopover());
}

// Walks from the script to its pane, the pane's view and the view's popover controller, and gives
// null as soon as one link is missing. A popover that exists but is hidden also counts as null, so
// a non-null answer was on screen at the time of the call.
QSTrackChangesPopoverController* QKDocumentResponder::ShownPopover() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    QKRozavTextPP* pane = script != nullptr ? PaneShowing(mDocument, script->GetSPText()) : nullptr;
    QKRozavTextView* view = pane != nullptr ? pane->GetView() : nullptr;
    QSTrackChangesPopoverController* popover =
        view != nullptr ? view->trackChangesPopoverController() : nullptr;
    return popover != nullptr && popover->IsPopoverShown() ? popover : nullptr;
}

void QKDocumentResponder::ClosePopover(QSTrackChangesPopoverController* popover) {
    // Accepts null, so callers can hand over the answer of ShownPopover untested.
    if (popover != nullptr && popover->IsPopoverShown())
        popover->HidePopover();
}

void QKDocumentResponder::revisionMode() {
    // Set only after ToggleRevisionMode has returned. For a document that is no script, or when
    // the toggle throws, it stays false and the document is not marked as modified.
    bool toggled = false;
    RunScriptCommand("Revision Mode", [&toggled](QSSPDocument& script) {
        script.ToggleRevisionMode();
        toggled = true;
    });
    if (toggled)
        mDocument.SetModified(true);
}

void QKDocumentResponder::markRevised() {
    RunScriptCommand("Mark Revised", [](QSSPDocument& script) { script.MarkRevised(); });
}

void QKDocumentResponder::clearRevision() {
    RunScriptCommand("Clear Revised", [](QSSPDocument& script) { script.ClearRevised(); });
}

void QKDocumentResponder::toggleTagMode() {
    // A static call that takes no document: the mode is not kept per responder, and
    // validateUserInterfaceItem reads it back from the same class.
    QSTagManager::ToggleTagMode();
}

void QKDocumentResponder::tagAllCharacters() {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    // Runs outside RunScriptCommand, so there is no drawing guard and no refresh of the pane here;
    // only the logging of a failure is the same.
    try {
        QSTagAllCharactersCommand(script).Execute();
    } catch (const std::exception& failure) {
        QSLog(std::string("Tag Characters failed: ") + failure.what());
    }
}

void QKDocumentResponder::addNewScriptnote() {
    // The flag separates the two kinds of note: true here for a script note, false in
    // addGeneralNote.
    RunScriptCommand("Insert Script Note", [](QSSPDocument& script) { script.AddNote(true); });
}

void QKDocumentResponder::addGeneralNote() {
    RunScriptCommand("Insert General Note", [](QSSPDocument& script) { script.AddNote(false); });
}

void QKDocumentResponder::toggleScriptNotes() {
    RunScriptCommand("Hide Script Notes", [](QSSPDocument& script) {
        // Counted inside the command, so only scripts count. The log name stays "Hide Script
        // Notes" in both directions, although the menu title changes.
        TrackAnalyticsEvent(QSUsageEvents::kEventScriptNotes, "", "");
        script.ToggleScriptNotes();
    });
}

void QKDocumentResponder::scriptCompare() {
    if (auto* script = dynamic_cast<QKSPDocument*>(&mDocument))
        QKRunScriptCompare(*script);
}

void QKDocumentResponder::combineFiles() {
    auto* script = dynamic_cast<QKSPDocument*>(&mDocument);
    QKDocumentController* documents = QSAbstractSingleton<QKDocumentController>::Instance();
    // Tests the same conditions as the validation of the menu item, so a call that reaches this
    // method while the item would be disabled does nothing.
    if (script != nullptr && documents != nullptr && QKFileCombiner::CanCombine(*documents))
        QKFileCombiner::RunCombineCommand(*script, *documents);
}

// Answers whether a menu item is enabled, and for some items also sets the title or the check
// mark. Items are recognised by action names that are spelled like the methods of this class, so
// renaming a method means changing its string here too. A name without a branch of its own, such
// as "lockPages", falls through to the command updater at the end.
bool QKDocumentResponder::validateUserInterfaceItem(QAction& item) {
    const std::string action = QKMenuValidation::ActionOf(item);
    if (action == "scriptCompare")
        return dynamic_cast<QKSPDocument*>(&mDocument) != nullptr;
    if (action == "combineFiles") {
        const QKDocumentController* documents =
            QSAbstractSingleton<QKDocumentController>::Instance();
        return dynamic_cast<QKSPDocument*>(&mDocument) != nullptr && documents != nullptr &&
               QKFileCombiner::CanCombine(*documents);
    }
    if (action == "toggleScriptNotes") {
        auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
        const QSSPText* text = script != nullptr ? script->GetSPText() : nullptr;
        // Without a text or a note manager the notes count as not hidden, so the title reads "Hide
        // Script Notes"; without a text the item is disabled besides.
        const bool hidden = text != nullptr && text->ScriptNotes().GetScriptNoteMgr() &&
                            text->ScriptNotes().GetScriptNoteMgr()->AreNotesHidden();
        QKMenuCommandUIObject::SetItemTitle(item, hidden ? "Show Script Notes"
                                                         : "Hide Script Notes");
        return text != nullptr;
    }
    if (action == "toggleTagMode") {
        // Comes before setChecked because Qt lets only a checkable action be checked.
        item.setCheckable(true);
        item.setChecked(QSTagManager::IsTagModeOn());
        // A shared script forbids tag mode until its session ends.
        return QSTagManager::IsTaggingAvailable();
    }
    // Needs tag mode switched on as well as a script; turning the mode off with toggleTagMode
    // disables this item.
    if (action == "tagAllCharacters")
        return QSTagManager::IsTagModeOn() &&
               dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument()) != nullptr;
    // The conditions here mirror the guards at the top of the methods named, so an enabled item
    // does not lead to a silent return.
    if (action == "paragraphNumberDialogue" || action == "replaceCharacter" ||
        action == "showMoresAndContinueds" || action == "editActors") {
        auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
        return script != nullptr && script->GetSPText() != nullptr;
    }
    // Needs no text, unlike the group above, because elementsDialogue asks only for a script.
    if (action == "elementsDialogue")
        return dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument()) != nullptr;
    // The null test has to come first, since the command takes the document by reference. The
    // command is built only to be asked and is not executed.
    if (action == "watermark")
        return mDocument.GetRozavDocument() != nullptr &&
               QSWatermarkCommand(*mDocument.GetRozavDocument()).IsEnabled();
    if (action == "editMacros" || action == "editRavuzAraz") {
        auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
        return script != nullptr && script->GetSPText() != nullptr;
    }
    if (action == "namesDatabase" || action == "formatAssistant")
        return true;
    if (action == "pageLayout")
        return PageLayoutCommand(mDocument.GetRozavDocument())->IsEnabled();
    // Undo and redo have a validation of their own, which is given the window and the command
    // updater.
    if (action == "undo" || action == "redo")
        return ValidateUndoRedoMenuItem(item, mDocument.GetQtWindow(),
                                        &mDocument.GetCommandUpdater());
    return mDocument.GetCommandUpdater().validateUserInterfaceItem(item,
                                                                   [](QAction&) { return true; });
}

// Shared by the report commands below, which differ only in the command number they pass. A
// document that is no script gets no report and no message.
void QKDocumentResponder::RunReport(int command) {
    auto* script = dynamic_cast<QSSPDocument*>(mDocument.GetRozavDocument());
    if (script == nullptr)
        return;
    try {
        script->RunReport(command);
    } catch (const QSAssert&) {
        throw;
    } catch (const std::exception& failure) {
        // Unlike the failures in RunScriptCommand, this one is shown to the writer, on the
        // document's window, with the exception's text as the reason.
        QKDocumentController::Alert("The report could not be made.", failure.what(), &mDocument);
    }
}

void QKDocumentResponder::sceneReport() {
    RunReport(kQSSceneReportCommand);
}

void QKDocumentResponder::scriptnoteReport() {
    RunReport(kQSScriptNoteReportCommand);
}

void QKDocumentResponder::scriptReport() {
    RunReport(kQSScriptReportCommand);
}

void QKDocumentResponder::characterReport() {
    RunReport(kQSCharacterReportCommand);
}

void QKDocumentResponder::locationReport() {
    RunReport(kQSLocationReportCommand);
}

void QKDocumentResponder::castReport() {
    RunReport(kQSCastReportCommand);
}

void QKDocumentResponder::statisticsReport() {
    RunReport(kQSStatisticsReportCommand);
}

void QKDocumentResponder::tagsReport() {
    RunReport(kQSTagsReportCommand);
}
