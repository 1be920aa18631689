// The row that ends a sheet: Cancel, then the default OK, at its right edge.
#pragma once

#include <functional>

class QHBoxLayout;
class QObject;

// The buttons are named "okButton" and "cancelButton"; a click runs its action while the
// context lives.
QHBoxLayout* QKOkCancelRow(QObject* context, std::function<void()> ok,
                           std::function<void()> cancel);
