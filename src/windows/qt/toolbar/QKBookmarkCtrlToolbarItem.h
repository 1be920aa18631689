// The toolbar's bookmark buttons: go to the previous bookmark, add one at the selection, go to
// the next one. Each segment is validated by its own command.
#pragma once

#include "windows/qt/toolbar/QKSegmentedControlToolbarItem.h"

class QKBookmarkCtrlToolbarItem : public QKSegmentedControlToolbarItem {
    Q_OBJECT

public:
    explicit QKBookmarkCtrlToolbarItem(QWidget* parent = nullptr);
};
