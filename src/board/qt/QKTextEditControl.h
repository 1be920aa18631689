// A one-line text field on a card: it shows one string attribute of the card's list item,
// formatted and, while idle, shortened to its width, and edits it in place. Typing only marks the
// document modified and opens the edit's undo step and collaboration transaction; the text is
// written to the attribute when the edit is committed (Return, Tab, back-tab or the focus
// leaving), and the card then offers the change to its board.
#pragma once

#include "board/model/QSBoardCommandBatch.h"
#include "board/qt/QKDisplayItemControl.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/geometry/QSGenericRect.h"
#include "core/lists/QSAttributeValueChangeNotificationHandler.h"

#include <QLineEdit>

#include <memory>
#include <optional>
#include <string>

class QKItemBox;
class QMenu;
class QSDisplayBoard;
class QSNotification;

class QKTextEditControl : public QLineEdit, public QKDisplayItemControl {
    Q_OBJECT
public:
    // The value and the item are held weakly: once either is gone the field writes nothing.
    QKTextEditControl(const QSGenericRect<int>& rect, const std::string& keyName,
                      const std::shared_ptr<QSValueBase>& value,
                      const std::shared_ptr<QSItem>& item, QWidget* parent);
    ~QKTextEditControl() override;

    const QSAttributeControlSpec* controlSpec() const override;
    const std::string& keyName() const override { return mAttributeKeyName; }
    bool isIdle() const override { return mIsIdle; }
    bool isEditable() const override;
    bool wantsFirstFocus() const override;
    int32_t editControlID() const override;
    std::shared_ptr<QSItem> item() const override { return mItem.lock(); }
    std::shared_ptr<QSValueBase> attributeValue() const override { return mAttributeValue.lock(); }
    // The value as text; empty without one.
    std::string itemControlValue() const;
    void setItemControlValue(const std::string& text);

    // Shows the value: formatted, and shortened to the spec's width while idle.
    void retrieveValue();
    // An untouched shortened text never overwrites the full one; a change hands the board's undo
    // its notes first. Without a board the value is written with no notes.
    void applyValue() override;
    void commitValue(bool returnPressed, bool tabPressed, bool backtabPressed);
    void updateDisplay() override;
    void prepareUndoForItemControl() override;
    // A field being edited has a pending edit; a label never has.
    bool respondToWillSave() const override;
    void setSelectionToEnd() override;
    void setSelectionRange(const QSGenericRange<int>& range) override;
    void setSelectionFromPoint(const QPoint& point) override;
    QSGenericRange<int> getSelectionRange() const;
    // The text last shown, after formatting and shortening.
    const std::string& truncatedValue() const { return mTruncatedValue; }
    // The field's colours: the card's on a black text.
    void setColors();
    // The field editor's selection takes the card's colour.
    void adjustSelectionColor();
    // The field's context menu: the standard menu's Cut, Copy and Paste.
    std::unique_ptr<QMenu> makeContextMenu();
    // Whether the field keeps its own Undo and Redo; false when the board's undo delegate refuses
    // the board, and the document's then serve.
    bool allowsUndo() const { return mAllowsUndo; }

    // The value changed: the field shows it again.
    void Notify(const QSNotification& notification);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Until the field has the focus its clicks are the card's.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QKItemBox* card() const;
    // Hands a click of the unfocused field to the card; false when the field takes it.
    bool PassToCard(QMouseEvent& event);
    // Every change of the text while editing.
    void textDidChange();
    void EndRecording();

    std::string mAttributeKeyName;
    std::weak_ptr<QSValueBase> mAttributeValue;
    std::weak_ptr<QSItem> mItem;
    bool mIsIdle = true;
    bool mAllowsUndo = true;
    std::string mTruncatedValue;
    std::unique_ptr<QSAttributeValueChangeNotificationHandler<QKTextEditControl>> mObserver;
    // The edit's recording keeps its board alive until it closes.
    std::shared_ptr<QSDisplayBoard> mRecordingBoard;
    std::optional<QSCollabCommandBatch> mTxRecorder;
    std::optional<QSUndoRecordingScope> mUndoRecorder;
};

// The read-only form of the field, for a card's labels.
class QKTextStaticControl : public QKTextEditControl {
    Q_OBJECT
public:
    using QKTextEditControl::QKTextEditControl;

    bool respondToWillSave() const override { return false; }
};
