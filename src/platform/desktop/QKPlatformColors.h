// The desktop's colours the core asks for: the background of selected text, from the palette's
// highlight.
#pragma once

#include "core/prefs/QSPlatformColors.h"

class QKPlatformColors : public QSPlatformColors {
public:
    QSColor GetSelectedTextBackgroundColor() const override;
};
