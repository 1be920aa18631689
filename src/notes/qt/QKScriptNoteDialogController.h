// The script-note dialog on Qt: a popover beside the note's marker in the script text, in which
// the writer edits the note's title and body, picks its type and colour, sees who changed it
// last and when, deletes it from a small menu and steps to the previous or next note. It is a
// child frame of 280 by 168 laid over the script view's window, kept inside it, and transient:
// a press outside it, Escape or the window's deactivation (but for a pop-up menu of its own,
// such as the body's context menu) closes it, except while its type prompt or colour panel is
// up.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "notes/QSScriptNoteDialogController.h"
#include "notes/QSScriptNoteDialogsMgr.h"
#include "views/qt/view/QKRTFNSTextView.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class QComboBox;
class QKRozavTextView;
class QKScriptNoteDialogController;
class QLabel;
class QLineEdit;
class QToolButton;

class QKScriptNoteDialogView : public QFrame, public QKRTFNSTextViewDelegate {
    Q_OBJECT

public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 168;
    // The greys of the title's placeholder and of the time, writer and lock lines, of 65535.
    static constexpr int kPlaceholderGrey = 42148;
    static constexpr int kInfoGrey = 32896;
    static constexpr const char* kDeleteItem = "Delete ScriptNote";

    explicit QKScriptNoteDialogView(std::weak_ptr<QKScriptNoteDialogController> controller);
    ~QKScriptNoteDialogView() override;

    // Over the window of the view, beside the note's marker; nothing when the marker's view
    // is gone.
    void showAsPopover(QKRozavTextView& view, bool isNew, bool isEditable);
    bool isShowingPopover() const { return isVisible(); }
    void updatePopoverPosition();
    // Saves the title and body first, then tells the dialogs manager.
    void closePopover();
    void refreshDialog();
    void enableControls(bool enable);
    void setEditorToFirstResponder(bool body);
    // Escape: an empty anchor gets back the selection the text had when the popover was made.
    void cancelOperation();

    void saveScriptNoteTitle();
    void saveScriptNoteBody();
    void changeScriptNoteType();
    void changeScriptNoteColor();
    void rtfTextViewDidEndEditing() override { saveScriptNoteBody(); }

    // Where the popover goes for a marker, both in the window's coordinates: right of it, else
    // left of it, always inside the window.
    static QRect PlaceBeside(const QRect& marker, const QSize& window);

    QLineEdit* titleField() const { return mTitle; }
    QKRTFNSTextView* bodyField() const { return mBody; }
    QComboBox* typePopup() const { return mType; }
    QComboBox* colorPopup() const { return mColor; }
    QToolButton* menuButton() const { return mMenuButton; }
    QToolButton* previousButton() const { return mPrevious; }
    QToolButton* nextButton() const { return mNext; }
    QLabel* timeStampField() const { return mTimeStamp; }
    QLabel* writerField() const { return mWriter; }
    QLabel* lockField() const { return mLock; }
    // While a prompt or the colour panel is up, nothing outside closes the popover.
    bool isHeldOpen() const { return mHeldOpen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::shared_ptr<QKScriptNoteDialogController> Controller() const { return mController.lock(); }
    void refreshType();
    void refreshColors();
    void refreshWriter();
    void refreshThemeColors();
    void closeForOutside();

    std::weak_ptr<QKScriptNoteDialogController> mController;
    QPointer<QKRozavTextView> mView;
    QSGenericRange<int> mSelectionBeforeShown{0, 0, false};
    bool mHeldOpen = false;
    bool mClosing = false;
    QLineEdit* mTitle = nullptr;
    QKRTFNSTextView* mBody = nullptr;
    QComboBox* mType = nullptr;
    QComboBox* mColor = nullptr;
    QToolButton* mMenuButton = nullptr;
    QToolButton* mPrevious = nullptr;
    QToolButton* mNext = nullptr;
    QLabel* mTimeStamp = nullptr;
    QLabel* mWriter = nullptr;
    QLabel* mLock = nullptr;
};

class QKScriptNoteDialogController
    : public QSScriptNoteDialogController,
      public std::enable_shared_from_this<QKScriptNoteDialogController> {
public:
    ~QKScriptNoteDialogController() override;

    void Init(std::weak_ptr<QSScriptNote> note, std::weak_ptr<QSScriptNoteMgr> noteMgr,
              QSScriptNoteDialogsMgr* dialogsMgr) override;
    // Over the active text display's view; nothing without one.
    void ShowAsPopover(bool animate, bool isNew, bool isEditable) override;
    bool IsShowingPopover() const override;
    void UpdatePopoverPosition() override;
    void EnableControls() override;
    void ClosePopover(bool noteExists, bool animate) override;
    void RefreshDialog() override;
    void RefreshTypeSelection() override;
    void SetEditorFocus(bool body) override;
    void SelectType(const std::string& type) override;
    std::string GetSelectedType() const override;
    void SelectColorIndex(int index) override;
    int GetSelectedColorIndex() const override;

    // Null until Init.
    QKScriptNoteDialogView* GetView() const { return mView; }

private:
    QPointer<QKScriptNoteDialogView> mView;
};

class QKScriptNoteDialogFactory : public QSScriptNoteDialogFactory {
public:
    [[nodiscard]] std::shared_ptr<QSScriptNoteDialogController> CreateDialogController() override;
};
