// An editable styled-text field on a card of a display board: it edits one attribute of one
// board item in place, takes the focus only while its card is being edited, draws in the card's
// colour, and validates the edit and format commands of its text. Typing, composing and the
// editing commands are the summary editor's, which it derives from.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/lists/QSAttributeValueChangeNotificationHandler.h"
#include "core/lists/QSDisplayDataBase.h"
#include "core/prefs/QSColor.h"
#include "views/qt/edit/QKSceneSummaryEditView.h"

#include <memory>
#include <optional>
#include <string>

class QKItemControlHost;
class QSNotification;
class QSObserver;
class QSRozavText;
class QSValueBase;

// The item and the value are held weakly: once either is gone the control stops reacting.
class QKRozavControl : public QKSceneSummaryEditView {
    Q_OBJECT
public:
    // Posted about no subject when a control gains or loses the focus.
    static constexpr const char* kControlGainedFocus = "Control Gained Focus";
    static constexpr const char* kControlLostFocus = "Control Lost Focus";
    // What an item's editing id or stored selection names when it names no control.
    static constexpr int kNoSelection = QSDisplayDataBase::kNoSelection;

    // Binds the control to the item's attribute; without a control spec for the key the control
    // is left unbound for editing. A value that holds no text throws "Unhandled Rozav value."
    QKRozavControl(const QRect& rect, const std::string& keyName,
                   const std::shared_ptr<QSValueBase>& value,
                   const std::shared_ptr<QSDisplayDataBase>& item, QWidget* parent = nullptr);
    ~QKRozavControl() override;

    const std::string& keyName() const { return mAttributeKeyName; }
    std::shared_ptr<QSDisplayDataBase> item() const { return mItem.lock(); }
    std::shared_ptr<QSValueBase> attributeValue() const { return mAttributeValue.lock(); }
    std::optional<QSItemControlSpec> controlSpec() const;
    int32_t editControlID() const;
    bool isEditable() const;
    bool wantsFirstFocus() const;
    // The text the value holds; throws "Unhandled Rozav value." for any other value.
    std::shared_ptr<QSRozavText> rozavText() const;
    bool isRozavTextInitialized() const { return mIsRozavTextInitialized; }

    // Puts the control spec's text in as the edit's placeholder and starts the text's observer:
    // done on first draw.
    void initializeRozavText();
    // The text is edited in place: nothing is copied back or forth.
    void updateDisplay() { retrieveValue(); }
    void retrieveValue() {}
    bool respondToWillSave() const { return false; }

    void setSelectionToEnd();
    // A location of kNoSelection is ignored.
    void setSelectionRange(const QSGenericRange<int>& range);
    void setSelectionFromPoint(const QPoint& point);
    // After each edit of the text: the card prepares the board's undo of its attribute.
    void prepareUndoForItemControl() override;

    // Only a control of a card being edited, and of a selected item, takes the focus.
    bool acceptsFirstResponder() const;

    bool updateCommand(QSCommandUIObject& command) override;
    bool validateUserInterfaceItem(QAction& item) override;
    // The field's own items after what its base offers.
    QSContextMenuItems getContextMenuItems();
    // A right click on the focused field: an inactive application is activated first and the
    // menu shown a quarter of a second later, once the activation has settled.
    void rightMouseDown(const QPoint& globalPoint);
    void finishRightMouseDown(const QPoint& globalPoint);

    // Told of the changes of the bound value.
    void Notify(const QSNotification& notification);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The menu comes with the right press on the focused field; otherwise it is the card's.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Only the focused field scrolls its text; an unfocused one leaves the wheel to the board.
    void wheelEvent(QWheelEvent* event) override;
    // The card lays the field's text out itself.
    void resizeEvent(QResizeEvent* event) override;

private:
    QKItemControlHost* host() const;
    // A press or release that reaches the card, because the control has no focus.
    void passToCard(QMouseEvent& event);
    void becomeFirstResponder();
    void resignFirstResponder();
    // The item's editing state lets the control draw as focused.
    bool isFocusedForDrawing() const;

    std::string mAttributeKeyName;
    std::weak_ptr<QSValueBase> mAttributeValue;
    std::weak_ptr<QSDisplayDataBase> mItem;
    QSColor mBgColor;
    bool mIsRozavTextInitialized = false;
    // The press went to the card: so does its release.
    bool mPressPassedOn = false;
    std::unique_ptr<QSAttributeValueChangeNotificationHandler<QKRozavControl>> mObserver;
    std::unique_ptr<QSObserver> mRozavTextObserver;
};
