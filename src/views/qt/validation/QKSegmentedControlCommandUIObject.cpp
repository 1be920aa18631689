/*
 * Enables all of a button group's segments together but checks just one, found by its id or its
 * index; once the group is deleted, both calls do nothing.
 */
#include "views/qt/validation/QKSegmentedControlCommandUIObject.h"

#include <QAbstractButton>
#include <QButtonGroup>

QKSegmentedControlCommandUIObject::QKSegmentedControlCommandUIObject(QButtonGroup* control,
                                                                     int32_t tag, int32_t segment)
    : mControl(control), mTag(tag), mSegment(segment) {}

void QKSegmentedControlCommandUIObject::SetEnabled(bool enabled) {
    if (mControl == nullptr)
        return;
    for (QAbstractButton* button : mControl->buttons())
        button->setEnabled(enabled);
}

void QKSegmentedControlCommandUIObject::SetChecked(bool checked) {
    if (mControl == nullptr)
        return;
    if (mSegment == kByTag) {
        // With false no button is looked up, and an id the group lacks gives null too: nothing
        // changes.
        if (QAbstractButton* button = checked ? mControl->button(mTag) : nullptr)
            button->setChecked(true);
        return;
    }
    const QList<QAbstractButton*> buttons = mControl->buttons();
    if (mSegment >= 0 && mSegment < buttons.size())
        buttons[mSegment]->setChecked(checked);
}
