// The controller of the title page window: it answers the window's Undo and Redo through the
// title page's own undo manager, Save through the script's document, prints the title page on
// its own, and validates the window's items by the title page's table.
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"
#include "windows/qt/controllers/QKDocumentWindowController.h"

#include <functional>

class QKTitlePageDlg;
class QKTitlePageWindow;
class QSSPDocument;

class QKTitlePageWindowController : public QKDocumentWindowController,
                                    public QKCommandValidator,
                                    public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // The document is not owned and outlives the controller.
    explicit QKTitlePageWindowController(QSSPDocument& document);
    ~QKTitlePageWindowController() override;

    QKTitlePageWindow& titlePageWindow() const;
    // Not owned: the dialog owns this controller.
    QKTitlePageDlg* macTitlePage() const { return mTitlePage; }
    void setMacTitlePage(QKTitlePageDlg* titlePage) { mTitlePage = titlePage; }
    QSSubject* macDocumentWindow() const override;
    // What Save does: the script document's own save.
    void setSaveAction(std::function<void()> save) { mSave = std::move(save); }
    // Called once the window closed: the script lets its title page editor go.
    void setCloseAction(std::function<void()> close) { mClose = std::move(close); }

    Q_INVOKABLE void saveDocument();
    // The print dialog, then the title page's chosen pages alone; a failure is alerted.
    Q_INVOKABLE void printDocument();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // The header and footer of the title page, in a sheet on this window.
    Q_INVOKABLE void headerAndFooter();

    // The commands that make no sense on a title page are disabled, the title page's own
    // enabled; Undo and Redo follow the title page's undo manager; night mode its setting.
    bool updateCommand(QSCommandUIObject& command) override;
    bool validateUserInterfaceItem(QAction& item) override;

protected:
    void windowWillClose() override;

private:
    QSSPDocument& mDocument;
    QKTitlePageDlg* mTitlePage = nullptr;
    std::function<void()> mSave;
    std::function<void()> mClose;
};
