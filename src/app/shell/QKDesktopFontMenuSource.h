// The windows' Font submenu filled by the desktop's font menu.
#pragma once

#include "platform/desktop/QKFontMenu.h"
#include "windows/qt/wrappers/QKFontMenuSource.h"

class QKDesktopFontMenuSource final : public QKFontMenuSource {
public:
    void Fill(QMenu& menu, const std::function<void(QAction*)>& action, int32_t tag) override {
        FillFontMenu(menu, action, tag);
    }
};
