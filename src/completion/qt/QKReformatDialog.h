// The reformat dialog on Qt: one floating tool window for the program over whichever script
// window is active, with the script's elements as "shortcut name" rows, Next, Back and Delete,
// and the element of the selected paragraph. A row or an element's shortcut key gives the shown
// paragraph that element; the arrow keys step. Its controls are disabled while it is not the
// active window, so a click on it then only activates it.
#pragma once

#include "completion/QSReformatDialog.h"
#include "core/notify/QSObserver.h"

#include <QDialog>
#include <QStringListModel>

class QLabel;
class QListView;
class QPushButton;

class QKReformatDialog : public QDialog, public QSReformatDialog, public QSObserver {
public:
    // The one dialog, made on first use and kept for the rest of the run.
    static QKReformatDialog& The();
    ~QKReformatDialog() override;

    // Brings the dialog to the front and shows the paragraph at the selection.
    void Open();

    QSGenericRect<int> GetFrame() override;
    // The display of the active document window, asked each time, so that a closed window is
    // never used.
    QSTextDisplay* GetTextDisplay() override;
    void Notify(const QSNotification& notification) override;

    // The window took the keys: the elements of the active script, its controls enabled when
    // that script shows its text, and the paragraph at the selection shown.
    void UpdateWindow();
    // Another window took the keys, or the active pane changed.
    void InactiveWindowUpdate();
    void EnableWindow(bool enabled);
    void UpdateSelectedElementLabel();

    QListView* GetList() const { return mList; }
    QPushButton* GetNextButton() const { return mNext; }
    QPushButton* GetBackButton() const { return mBack; }
    QPushButton* GetDeleteButton() const { return mDelete; }
    QLabel* GetElementLabel() const { return mLabel; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QKReformatDialog();
    // The rows of the active script's elements; none without one.
    void SetupElementsButtons();
    void ChooseRow(const QModelIndex& index);

    QStringListModel mRows;
    QListView* mList;
    QPushButton* mNext;
    QPushButton* mBack;
    QPushButton* mDelete;
    QLabel* mLabel;
};

// Format ▸ Reformat…
void QKShowReformatDialog();
