// Where the Format menu's Font submenu gets its items: one per installed font family. The
// desktop's font menu lives above the windows, so the application installs it in
// QSAbstractSingleton<QKFontMenuSource>; without one the submenu stays empty.
#pragma once

#include <cstdint>
#include <functional>

class QAction;
class QMenu;

class QKFontMenuSource {
public:
    virtual ~QKFontMenuSource() = default;

    // Replaces the menu's items by one per family, titled with its name and tagged; each calls
    // the action with itself when chosen.
    virtual void Fill(QMenu& menu, const std::function<void(QAction*)>& action, int32_t tag) = 0;
};
