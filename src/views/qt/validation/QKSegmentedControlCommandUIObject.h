// The command UI object of one segment of a segmented control. On Qt a segmented control is a
// button group: each segment is a checkable button whose id in the group is its tag.
#pragma once

#include "core/commands/QSCommandUIObject.h"

#include <QPointer>

class QButtonGroup;

class QKSegmentedControlCommandUIObject : public QSCommandUIObjectImp {
public:
    // The segment by its index among the group's buttons, or by the tag with kByTag.
    static constexpr int32_t kByTag = -1;

    QKSegmentedControlCommandUIObject(QButtonGroup* control, int32_t tag, int32_t segment);

    void SetTitle(const std::string&) override {}
    std::string GetTitle() const override { return "Segmented Control from a toolbar"; }
    // Enables or disables the whole control.
    void SetEnabled(bool enabled) override;
    // By tag only selects; by index sets the segment's state either way.
    void SetChecked(bool checked) override;
    void SetMenuChecked(bool) override {}
    int32_t GetTag() const override { return mTag; }

private:
    QPointer<QButtonGroup> mControl;
    int32_t mTag;
    int32_t mSegment;
};
