// A one-line text field on a card: it edits one attribute of the card's list item in place and
// writes the text back when the editing ends.
#pragma once

#include <QLineEdit>

#include <cstdint>
#include <memory>
#include <string>

class QSValueBase;

class QKTextEditControl : public QLineEdit {
    Q_OBJECT
public:
    // The value is held weakly: once it is gone the field writes nothing back.
    QKTextEditControl(const std::string& keyName, const std::shared_ptr<QSValueBase>& value,
                      int32_t editControlID, QWidget* parent);

    const std::string& keyName() const { return mKeyName; }
    int32_t editControlID() const { return mEditControlID; }
    void setSelectionToEnd();
    // Shows the value's text again.
    void retrieveValue();

signals:
    void beganEditing(int32_t editControlID);
    void endedEditing(QKTextEditControl* control, bool tab, bool backtab);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Until the field has the focus its clicks are the card's.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Hands a click of the unfocused field to the card; false when the field takes it.
    bool PassToCard(QMouseEvent& event);
    // Writes the field's text into the value when it differs.
    void storeValue();

    std::string mKeyName;
    std::weak_ptr<QSValueBase> mValue;
    int32_t mEditControlID;
};
