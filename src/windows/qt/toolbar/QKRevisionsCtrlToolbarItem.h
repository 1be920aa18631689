// The toolbar's revision buttons: mark the selection revised, clear its revised marks, and go to
// the previous or next revision. They send "toolbarRevisionButtons" with the segment's command,
// and are enabled while the focused text takes style commands.
#pragma once

#include "windows/qt/toolbar/QKSegmentedControlToolbarItem.h"

class QKRevisionsCtrlToolbarItem : public QKSegmentedControlToolbarItem {
    Q_OBJECT

public:
    explicit QKRevisionsCtrlToolbarItem(QWidget* parent = nullptr);
};
