// What the core needs of the platform's colours. The platform layer installs its implementation
// in the QSAbstractSingleton holder at start-up; until then the core keeps its own values.
#pragma once

#include "core/prefs/QSColor.h"

class QSPlatformColors {
public:
    virtual ~QSPlatformColors() = default;
    virtual QSColor GetSelectedTextBackgroundColor() const = 0;
};
