// The Edit Bookmarks window: the list of the pane's bookmarks, the selected one's name to retype,
// Go To (which keeps the window), Delete, OK and Cancel. Application-modal; the script changes
// only on OK.
#pragma once

#include "views/find/QSEditBookmarksDialog.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;

class QKEditBookmarksDialogController : public QKWindowController {
    Q_OBJECT

public:
    // The dialog outlives the controller; it is not owned.
    QKEditBookmarksDialogController(QSEditBookmarksDialog& dialog, QWidget* parentWindow);

    void gotoBookmark();
    void deleteBookmark();
    void ok();
    void cancel();

protected:
    void windowDidLoad() override;

private:
    int selectedRow() const;
    void reloadTable();
    void selectionDidChange();
    void titleDidChange(const QString& text);

    QSEditBookmarksDialog& mDialog;
    QLineEdit* mTitleField = nullptr;
    QListWidget* mBookmarksTable = nullptr;
    QPushButton* mGotoButton = nullptr;
    QPushButton* mDeleteButton = nullptr;
};

class QKEditBookmarksDialog : public QSEditBookmarksDialog {
public:
    // The window is parented to the parent window (none: a top-level window).
    QKEditBookmarksDialog(QSTextDisplay& display, QWidget* parentWindow)
        : QSEditBookmarksDialog(display), mParentWindow(parentWindow) {}

    void Run() override;

private:
    QPointer<QWidget> mParentWindow;
};

// Parents each dialog to the application's active window.
class QKEditBookmarksDialogFactory : public QSEditBookmarksDialogFactory {
public:
    std::unique_ptr<QSEditBookmarksDialog> CreateDialog(QSTextDisplay& display) override;
};
