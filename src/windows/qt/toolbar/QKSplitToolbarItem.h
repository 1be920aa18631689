// The toolbar's split menu: split horizontally or vertically, unsplit and swap the panes of the
// script window. Its items go to the split view of the window's panes.
#pragma once

#include "windows/qt/toolbar/QKDropDownToolbarItem.h"

class QKSplitToolbarItem : public QKDropDownToolbarItem {
    Q_OBJECT

public:
    static constexpr int32_t kSplitHorizontally = 50304;
    static constexpr int32_t kSplitVertically = 50305;
    static constexpr int32_t kUnsplitPanels = 50306;
    static constexpr int32_t kSwapPanels = 50307;

    explicit QKSplitToolbarItem(QWidget* parent = nullptr);

    // Only in a shown window: unsplitting and swapping while the panes are split; the two
    // splits whenever the application lets them.
    void validate() override;
};
