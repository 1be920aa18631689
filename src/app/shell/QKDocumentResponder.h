// The document in its window's responder chain: it answers Save, Save As, Revert to Saved, Undo
// and Redo after the window's controller, as a document answers after the controller of its
// window, and the document's own menu commands: saving as a template or a PDF, the title page,
// and the script commands (omitting a scene, scene numbers, paragraph labels, locked pages,
// alternates, cue extensions, revision mode and revision marks).
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"

#include <QObject>

#include <functional>

class QAction;
class QKRozavDocument;
class QSTrackChangesPopoverController;
class QSSPDocument;

class QKDocumentResponder : public QObject, public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // The document is not owned; it owns this responder.
    explicit QKDocumentResponder(QKRozavDocument& document) : mDocument(document) {}

    // Save to the document's file (Save As without one); Save As to the file the save panel
    // chooses. A failure alerts with the reason.
    Q_INVOKABLE void saveDocument();
    Q_INVOKABLE void saveDocumentAs();
    // After asking, the document as its file holds it; nothing escapes from a failure.
    Q_INVOKABLE void revertDocumentToSaved();
    // Through the document's undo manager, a focused Qt editor's own undo first.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

    // By the sender's tag: 416 saves as a template, 1004 exports; a sender without a tag is
    // logged.
    Q_INVOKABLE void saveDocumentTo(QObject* sender);
    // Saves a copy as a template, to a chosen file or among the writer's own templates.
    Q_INVOKABLE void saveToMyTemplate();
    // Prints the document into a PDF file its save panel chooses: a script with its title page
    // or without, as the panel's check box says. A failure alerts with the reason.
    Q_INVOKABLE void saveAsPDF();
    // The print dialog, then the chosen pages on its printer or file; a failure alerts.
    Q_INVOKABLE void printDocument();
    // The document's pages as they print; Print in it prints as Print… does.
    Q_INVOKABLE void printPreviewDialogue();
    // The script's title page in its own window.
    Q_INVOKABLE void openTitlePage();
    // The reformat dialog over the active script window.
    Q_INVOKABLE void reformatDlg();
    // The program's Speech Control window, which reads the active script aloud.
    Q_INVOKABLE void speechControl();
    // The program's Writing Sprint window, as the status bar's sprint button opens it.
    Q_INVOKABLE void sprintTimer();
    // The script's Highlight Characters window, and the window that orders its cast lists.
    Q_INVOKABLE void highlightCharactersDialogue();
    Q_INVOKABLE void castListDialogue();
    // The script's MORE and CONT'D sheet on the document's window.
    Q_INVOKABLE void showMoresAndContinueds();
    // The script's Assign Voices sheet on the document's window.
    Q_INVOKABLE void editActors();
    // Renames a character of the script throughout it, application-modal.
    Q_INVOKABLE void replaceCharacter();
    // The script's element settings window, application-modal.
    Q_INVOKABLE void elementsDialogue();
    // The page layout sheet on the document's window.
    Q_INVOKABLE void pageLayout();
    // The header and footer sheet over the document's paged text.
    Q_INVOKABLE void headerAndFooter();
    // The paragraph numbers dialog of a script, application-modal.
    Q_INVOKABLE void paragraphNumberDialogue();
    // The watermark sheet on the document's window; disabled while the document is read-only.
    Q_INVOKABLE void watermark();
    // The macros and the RavuzAraz settings sheets on a script's window.
    Q_INVOKABLE void editMacros();
    Q_INVOKABLE void editRavuzAraz();
    // The program's names database window and Format Assistant window.
    Q_INVOKABLE void namesDatabase();
    Q_INVOKABLE void formatAssistant();

    // The script commands, at the selection of the script text, drawn by the window's pane.
    Q_INVOKABLE void omitScene();
    // The number of the scene at the caret, the label of the caret's paragraph and the number
    // of the caret's locked page, each asked for in a small dialog.
    Q_INVOKABLE void editSceneNumber();
    Q_INVOKABLE void label();
    Q_INVOKABLE void editLockedPageNumber();
    // The caret's paragraph takes its element's look again; with Alt held, every paragraph of
    // the selection does.
    Q_INVOKABLE void revertParagraph();
    Q_INVOKABLE void lockPages();
    Q_INVOKABLE void unlockAPages();
    Q_INVOKABLE void unlockAllPages();
    Q_INVOKABLE void relockPages();
    Q_INVOKABLE void adjustCurrentLockedPage();
    Q_INVOKABLE void addLockedPage();
    Q_INVOKABLE void unlockPage();
    Q_INVOKABLE void AddAlt();
    Q_INVOKABLE void RemoveAlt();
    Q_INVOKABLE void processAddCONTExtension();
    Q_INVOKABLE void processAddOSExtension();
    Q_INVOKABLE void processAddosExtension();
    Q_INVOKABLE void processAddVOExtension();
    Q_INVOKABLE void processAddvoExtension();
    // Revision mode on or off (a setting the script saves, so the document is modified), and
    // the selection marked with the active revision set or cleared of its marks.
    Q_INVOKABLE void revisionMode();
    Q_INVOKABLE void markRevised();
    Q_INVOKABLE void clearRevision();

    // The script's revisions window over the document's window; nothing for a rich text.
    Q_INVOKABLE void revisionsDialogue();
    // Change tracking of a script: the switch, which asks first when changes remain, and
    // accepting or rejecting the change at the caret or every change, each one undo step.
    Q_INVOKABLE void toggleTrackChanges();
    Q_INVOKABLE void acceptTrackedChange();
    Q_INVOKABLE void rejectTrackedChange();
    Q_INVOKABLE void acceptAllTrackedChanges();
    Q_INVOKABLE void rejectAllTrackedChanges();

    // A script note at the selection, whose popover opens at once; a general note, which opens
    // nothing; the script notes' markers hidden or shown again.
    Q_INVOKABLE void addNewScriptnote();
    Q_INVOKABLE void addGeneralNote();
    Q_INVOKABLE void toggleScriptNotes();

    // Tag mode on or off for the whole program; every character's first cue per scene tagged.
    Q_INVOKABLE void toggleTagMode();
    Q_INVOKABLE void tagAllCharacters();

    // The reports of a script, each from its dialog over the window; a failure alerts.
    Q_INVOKABLE void sceneReport();
    Q_INVOKABLE void scriptnoteReport();
    Q_INVOKABLE void scriptReport();
    Q_INVOKABLE void characterReport();
    Q_INVOKABLE void locationReport();
    Q_INVOKABLE void castReport();
    Q_INVOKABLE void statisticsReport();
    Q_INVOKABLE void tagsReport();

    // Compare Scripts: the changes between the script and the one the writer chooses. Combine
    // Files: the script and the script files chosen after it in one new document, enabled while
    // the window that orders them is installed. Scripts only.
    Q_INVOKABLE void scriptCompare();
    Q_INVOKABLE void combineFiles();

    // Undo and Redo as the undo manager allows, titled by the step; the script notes' switch
    // titled by what it would do; Save and Revert to Saved by the document's table; Save As
    // always.
    bool validateUserInterfaceItem(QAction& item) override;

private:
    // Runs the command on a script document; a rich-text document ignores it. The window's
    // pane of the script text draws the edit and shows it afterwards; a failure is logged.
    void RunScriptCommand(const char* name, const std::function<void(QSSPDocument&)>& command);
    // The report command on a script document.
    void RunReport(int command);
    // Accepts (0) or rejects (1) the change the script view's popover shows, else the tracked
    // change at the caret of the script text; the popover closes afterwards.
    void trackedChangeCommand(int reject);
    // The popover of the window's script view while it is shown, else null.
    QSTrackChangesPopoverController* ShownPopover();
    static void ClosePopover(QSTrackChangesPopoverController* popover);

    QKRozavDocument& mDocument;
};
