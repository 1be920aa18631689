// What a card view asks of each of its controls, whatever the control edits: which attribute
// and which of the item's control specs it shows, how it shows the value again, writes it back,
// records its undo and places its selection.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <string>

class QSItem;
class QSValueBase;
struct QSAttributeControlSpec;

class QKDisplayItemControl {
public:
    virtual ~QKDisplayItemControl() = default;

    // The item's spec for the control's attribute; null once the item or the spec is gone.
    virtual const QSAttributeControlSpec* controlSpec() const = 0;
    virtual const std::string& keyName() const = 0;
    // Reads the value again and lays the control out anew.
    virtual void updateDisplay() = 0;
    // Writes the control's text into the value.
    virtual void applyValue() = 0;
    // Whether a save must first write the control's pending edit.
    virtual bool respondToWillSave() const = 0;
    virtual bool wantsFirstFocus() const = 0;
    virtual void prepareUndoForItemControl() = 0;
    virtual int32_t editControlID() const = 0;
    virtual bool isEditable() const = 0;
    virtual void setSelectionToEnd() = 0;
    // The invalid range changes nothing; a range beyond the text is held at its end.
    virtual void setSelectionRange(const QSGenericRange<int>& range) = 0;
    // Puts the caret at the character under the point (the control's own coordinates).
    virtual void setSelectionFromPoint(const QPoint& point) = 0;
    virtual std::shared_ptr<QSItem> item() const = 0;
    virtual std::shared_ptr<QSValueBase> attributeValue() const = 0;
    // While not being edited a control shows the idle form of its text.
    virtual bool isIdle() const { return true; }
};
