// The toolbar's show and hide drop-down: the ruler, the images, the script notes, the outline
// editor and the navigator. An item is enabled while something in the window answers and
// accepts it; an item without a command always is. A window that is hidden is left as it is.
#pragma once

#include "windows/qt/toolbar/QKDropDownToolbarItem.h"

class QKShowHideToolbarItem : public QKDropDownToolbarItem {
    Q_OBJECT

public:
    explicit QKShowHideToolbarItem(QWidget* parent = nullptr);

    void setup() {}
    void validate() override;
};
