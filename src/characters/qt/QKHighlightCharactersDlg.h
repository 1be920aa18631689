// The Highlight Characters window: the script's speaking characters with a check box and a
// colour each, a box that turns them all on or off, and OK and Cancel. It is window-modal
// over the script's window and edits a copy that OK stores when something changed.
#pragma once

#include "characters/QSHighlightCharactersDlg.h"

#include <QDialog>

class QCheckBox;
class QKCastHighlightingTableViewController;
class QTableView;

class QKHighlightCharactersDlg : public QDialog {
    Q_OBJECT
public:
    // The script must outlive the window.
    QKHighlightCharactersDlg(QSScript& script, QWidget* parent);
    ~QKHighlightCharactersDlg() override;

    QSHighlightCharactersDlg& GetDialog() { return mDialog; }
    QTableView* GetTable() const { return mTable; }
    QCheckBox* GetDisplayAllBox() const { return mDisplayAll; }
    QKCastHighlightingTableViewController* GetModel() const { return mModel; }

    // A click on a row's colour pops the colour menu up at the point, on the screen, with the
    // row's colour checked; a colour chosen other than the row's own is the row's.
    void ClickColor(int row, const QPoint& at);
    void accept() override;

private:
    void UpdateDisplayAll();

    QSHighlightCharactersDlg mDialog;
    QTableView* mTable = nullptr;
    QKCastHighlightingTableViewController* mModel = nullptr;
    QCheckBox* mDisplayAll = nullptr;
};

// Opens the window over the active window and returns at once.
class QKHighlightCharactersDlgFactory : public QSHighlightCharactersDlgFactory {
public:
    void RunHighlightCharactersDialog(QSScript& script) override;
};
