// The tag popover: a frame inside the script window, below the selection (above it without
// room), with the proposed tag name, the categories and their tags, and the tags already on the
// selected text. It opens 0.2 seconds after the selection settled, and closes on Escape, on a
// press outside it, on OK, and when its controller hides it.
#pragma once

#include "core/base/QSUUID.h"
#include "script/tags/QSTagChangeCodes.h"
#include "tags/qt/QKTaggingViewController.h"
#include "views/panes/QSResolvedRange.h"

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>
#include <set>

class QKTagEditController;
class QKTagTextField;
class QLabel;
class QStandardItemModel;
class QTableView;

class QKTagEditViewController : public QFrame, public QKTaggingDelegate {
    Q_OBJECT

public:
    static constexpr int kPopupDelayMs = 200;
    static constexpr int kMaxRowBlocks = 5;

    // A frame of the window, hidden until it opens.
    QKTagEditViewController(QKTagEditController& controller, QWidget* window);
    ~QKTagEditViewController() override;

    // Where to open, in the window's coordinates, and the range it tags.
    void setRect(const QRect& rect) { mRect = rect; }
    QRect rect() const { return mRect; }
    void setSelection(const QSResolvedRange& selection) { mSelection = selection; }
    QSResolvedRange selection() const { return mSelection; }
    void startPopupTimer();
    void clearTimer();
    bool isTimerActive() const { return mTimer.isActive(); }
    // The timer fired: it waits on while Shift or the mouse button is held.
    void expirePopupTimer();
    // Whether Shift or the primary mouse button is held now; Qt's own state unless replaced.
    void setInputHeldQuery(std::function<bool()> query) { mInputHeld = std::move(query); }
    // Opens over the window when the script's text view has the focus.
    void show();
    void closePopover();
    bool isShown() const { return isVisible(); }
    void populateOverlappingDefs();
    void extendOrRetractPopoverSize();
    // The tables and the label filled for the selection.
    void popoverWillShow();
    void reloadTables();

    QTableView* catTable() const override { return mCatTable; }
    QTableView* existingDefsTable() const override { return mExistingDefsTable; }
    QLineEdit* tagLabelField() const override;
    QPushButton* okBtn() const override { return mOkButton; }
    QPushButton* tagAllBtn() const { return mTagAllButton; }
    QTableView* overlappingDefTable() const { return mOverlappingTable; }
    QLabel* overlappingDefLabel() const { return mOverlappingLabel; }
    QKTagDisplayMgr* tagDispMgr() const override;
    QString targetText() const { return mTargetText; }
    const std::set<QSTagDefinitionRange>& overlappingDefs() const { return mOverlapping; }
    QSize originalSize() const { return mOriginalSize; }
    int originalHeight() const { return mRowBlock; }
    void selectRow(int row, QTableView* table) override;
    void updateControls() override;
    void selectMatchingDefinition(const QString& label);
    static QString flattenString(const QString& text);

    // The buttons and keys of the popover.
    bool tagSelection(const QString& label, const QSUUID& categoryID);
    void tagAndUpdate(const QString& label, const QSUUID& categoryID);
    void onSubmit();
    void onClickTagAll();
    void onShiftReturn();
    void doubleClick(QTableView* table, int row);
    // The delete button of the overlapping tag at the row.
    void onDeleteTag(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSUUID ChosenCategory() const;
    void Place();
    void RefreshAfterChange();
    void ReloadOverlapping();

    QKTagEditController& mController;
    std::function<bool()> mInputHeld;
    QTimer mTimer;
    QRect mRect;
    QSize mOriginalSize;
    int mRowBlock = 0;
    QString mTargetText;
    QSResolvedRange mSelection;
    std::set<QSTagDefinitionRange> mOverlapping;
    QKTagTextField* mLabelField;
    QPushButton* mOkButton;
    QPushButton* mTagAllButton;
    QTableView* mCatTable;
    QTableView* mExistingDefsTable;
    QTableView* mOverlappingTable;
    QLabel* mOverlappingLabel;
    QStandardItemModel* mOverlappingModel;
    QKTaggingViewController* mTagging;
};
