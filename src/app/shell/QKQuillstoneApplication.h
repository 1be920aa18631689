// The Qt application of the windowed program: it answers the application's own menu actions at
// the end of the responder chain, over the document controller of the run.
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"

#include <QApplication>

class QKQuillstoneApplication : public QApplication, public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // Takes Qt's own options out of the arguments. The program quits through its quit road,
    // not when its last window closes. Each time the program is active again, the documents
    // whose files another program changed meanwhile are told of.
    QKQuillstoneApplication(int& argc, char** argv);

    // File ▸ Open.
    Q_INVOKABLE void openDocument();
    // File ▸ Open Recent: opens the document whose path the item carries, and forgets them all.
    Q_INVOKABLE void openRecentDocument(QAction* sender);
    Q_INVOKABLE void clearRecentDocuments();
    // File ▸ New from Template…: the template chooser.
    Q_INVOKABLE void newFromTemplate();
    // File ▸ Collaborate…: hosts the front script or joins a session by its ID.
    Q_INVOKABLE void displayCollabDialog();
    // File ▸ Quit: the quit road, then the end of the main loop with status 0.
    Q_INVOKABLE void terminate();
    // Help ▸ About: the program's name and version, over the active window.
    Q_INVOKABLE void orderFrontStandardAboutPanel();
    // Help ▸ Acknowledgments: the libraries and data the program is built on.
    Q_INVOKABLE void showAcknowledgments();
    // View ▸ Show Navigator and View ▸ Navigator's tabs.
    Q_INVOKABLE void toggleNavigator();
    Q_INVOKABLE void showSceneNavigator();
    Q_INVOKABLE void showNoteNavigator();
    Q_INVOKABLE void showCharacterNavigator();
    Q_INVOKABLE void showTagsNavigator();
    // Edit ▸ Find: the find window on its find page or its go-to page (by the item's tag), the
    // next match of its find text, and the selection found further on.
    Q_INVOKABLE void performFindPanelAction(QObject* sender);
    Q_INVOKABLE void findNext();
    Q_INVOKABLE void findSelection();
    // Edit ▸ Spelling…: the spelling window, checking at once.
    Q_INVOKABLE void spellcheckDialog();
    // Edit ▸ Preferences…: the application's preferences window, modally.
    Q_INVOKABLE void showPreferences();
    // Edit ▸ Convert Clipboard to Script.
    Q_INVOKABLE void convertClipboardToScript();

    // Titles the navigator's toggle by what it would do, enables Find Next while the find
    // window has a find text and the clipboard's conversion while the clipboard holds text;
    // every other action of the application is enabled.
    bool validateUserInterfaceItem(QAction& item) override;
};
