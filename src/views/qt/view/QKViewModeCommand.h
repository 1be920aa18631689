// The view mode a control stands for: a segment of the view-mode control (normal, page, speed)
// or a menu item carrying its command number.
#pragma once

#include <cstdint>

class QObject;

// The segments 0, 1 and 2 give 50309, 7102 and 50308; a menu item its tag; anything else 0.
int32_t QKViewModeCommandForSender(const QObject* sender);
