// The Highlight Characters window: the script's speaking characters with a check box and a
// colour each, a box that turns them all on or off, and OK and Cancel. It is window-modal
// over the script's window and edits a copy that OK stores when something changed.
#pragma once

#include "characters/QSHighlightCharactersDlg.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QKCastHighlightingTableViewController;
class QTableView;

class QKHighlightCharactersDlg : public QDialog {
    Q_OBJECT
public:
    // Offers the colours at the point, the current one marked: the chosen colour, or false.
    using ColorChooser =
        std::function<bool(QWidget* owner, const QPoint& at, const QSColor& current, QSColor& chosen)>;

    // The script must outlive the window.
    QKHighlightCharactersDlg(QSScript& script, QWidget* parent);
    ~QKHighlightCharactersDlg() override;

    QSHighlightCharactersDlg& GetDialog() { return mDialog; }
    QTableView* GetTable() const { return mTable; }
    QCheckBox* GetDisplayAllBox() const { return mDisplayAll; }
    QKCastHighlightingTableViewController* GetModel() const { return mModel; }
    void SetColorChooser(ColorChooser chooser) { mChooser = std::move(chooser); }

    // A click on a row's colour offers the colours there.
    void ClickColor(int row, const QPoint& at);
    void accept() override;

private:
    void UpdateDisplayAll();

    QSHighlightCharactersDlg mDialog;
    QTableView* mTable = nullptr;
    QKCastHighlightingTableViewController* mModel = nullptr;
    QCheckBox* mDisplayAll = nullptr;
    ColorChooser mChooser;
};

// Opens the window over the active window and returns at once.
class QKHighlightCharactersDlgFactory : public QSHighlightCharactersDlgFactory {
public:
    void RunHighlightCharactersDialog(QSScript& script) override;
};

// The named colours in a menu at the point, then "Custom..." through the colour panel.
bool QKChooseHighlightColor(QWidget* owner, const QPoint& at, const QSColor& current,
                            QSColor& chosen);
