// The colour pop-up of the navigator's panes: one item per named colour with its pill, then
// "Custom...", which shows the pill of "None" and stands for any colour of no name. The colour
// panel that picks such a colour is QKShowColorPanel.
#pragma once

#include "core/prefs/QSColor.h"

#include <vector>

class QComboBox;

// Fills the pop-up from the list (null: the named colours).
void QKFillColorPopup(QComboBox& popup, const std::vector<QSColor>* colors = nullptr);
