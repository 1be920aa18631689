// The ten colours a revision set may tint its pages with, and the check of a set's label.
#pragma once

#include "core/prefs/QSColor.h"

#include <string>
#include <vector>

struct QSRevisionPageColor {
    std::string mName;
    QSColor mColor;
};

// White first; built once and never changed.
const std::vector<QSRevisionPageColor>& GetRevisionPageColors();
// The first entry of an equal colour; 0 for a colour that is not in the table.
int FindRevisionPageColorIndex(const QSColor& color);
// Entry 0 (White) for an index outside the table.
QSColor GetRevisionPageColorAt(int index);
bool IsRevisionPageColor(const QSColor& color);

// Trims tabs, returns and spaces from both ends of the label in place. A label with nothing
// left is refused with an alert.
bool ValidateRevisionLabel(std::string& label);
