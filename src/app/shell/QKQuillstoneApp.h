// The application object of the windowed program: the platform's application base with the
// screenwriting application's answers, its start-up and its launch step.
#pragma once

#include "app/shell/QSQuillstoneApp.h"
#include "platform/QKApp.h"

#include <string>
#include <vector>

class QKDocumentController;
class QMenuBar;

class QKQuillstoneApp : public QKApp, public QSQuillstoneApp {
public:
    // The controller is not owned; it outlives the application object.
    explicit QKQuillstoneApp(QKDocumentController& controller);
    // Closes the Speech Control window and stops the services it started.
    ~QKQuillstoneApp() override;

    // The installed application when it is this one; null otherwise.
    static QKQuillstoneApp* Get();
    // The extensions the program opens, each with its leading ".".
    static std::vector<std::string> GetDocumentExtensions();

    // Both bases answer these; the screenwriting application's answers hold.
    std::string GetDefaultFontName() override { return QSQuillstoneApp::GetDefaultFontName(); }
    std::string GetVersionText() override { return QSQuillstoneApp::GetVersionText(); }
    uint32_t GetDocumentSignature() override { return QSQuillstoneApp::GetDocumentSignature(); }
    uint32_t GetTemplateSignature() override { return QSQuillstoneApp::GetTemplateSignature(); }

    // The shared script a session's host sent, in a new untitled window; raises QSException
    // when it is no script or does not read.
    std::shared_ptr<QSDocument> OpenDocumentFromXML(QSXMLDocument& xml) override;
    // The same, at the frame of the document's window; the session closes the document it
    // replaces. Null when the document is not one of the open documents.
    std::shared_ptr<QSDocument> ReloadDocumentFromXML(QSDocument& document,
                                                      QSXMLDocument& xml) override;

    // Opens the file in a window through the document controller; false when it could not be
    // opened (the controller has said why).
    bool OpenFile(const QSFileSpec& spec) override;
    // The display manager's active document, else the document opened last; none while no
    // document is open.
    std::shared_ptr<QSDocument> GetFrontDocument() override;
    // The display manager's active document: the one of the front document window, or none.
    std::shared_ptr<QSDocument> GetCurrentDocument() override;
    std::shared_ptr<QSDocument> OpenDocument(const QSFileSpec& file) override;
    // A collaboration session lets the program quit only when its chat agrees.
    bool CanQuit() override;
    // Starts the core's services (the font mapping, auto-save).
    void Startup() override;
    // Over the menu bar of the front window: the active window, else the window of the front
    // document. False while no window has a menu bar.
    bool PerformCommandWithID(int32_t command, bool onlyIfEnabled) override;
    bool ValidateCommandWithID(int32_t command) override;

    // Edit ▸ Convert Clipboard to Script: the plain text of the general clipboard is imported
    // into a script of its own, whose scrap then goes on the clipboard beside the text, so that
    // a paste into a script brings the formatted paragraphs. False, changing nothing, when the
    // clipboard holds no text, or more than a text file may.
    static bool ConvertClipboardToScript();

    // The launch step: the files asked for, each failure alerted; without files the
    // workspace's documents when "Workspace" is on (one that fails is skipped with a line in
    // the log), and the start dialog while no document is open. When no document has opened
    // once the files have been tried and no start dialog shows, the program quits: with status
    // 1 when files were asked for.
    void Launch(const std::vector<QSFileSpec>& files);

private:
    QMenuBar* GetFrontMenuBar();

    QKDocumentController& mController;
};
