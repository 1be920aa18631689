// The font menu: one item for each font family installed on the system.
#pragma once

#include <cstdint>
#include <functional>

class QAction;
class QMenu;

// Removes every item of the menu, then adds one item per family of the installed font family
// provider, in its order, titled with the family's name and tagged (the "qsTag" property); each
// item calls the action with itself when chosen. Without a provider the menu stays empty.
void FillFontMenu(QMenu& menu, const std::function<void(QAction*)>& action, int32_t tag);
