// The shared colour panel the Format menu's custom colours open: a modal colour dialog preset
// to a colour. The panel is a service in QSAbstractSingleton<QKColorPanel>, made on first use as
// the Qt colour dialog; a test installs one that answers for the writer.
#pragma once

#include "core/prefs/QSColor.h"

#include <optional>

class QKColorPanel {
public:
    virtual ~QKColorPanel() = default;
    // The colour the writer confirmed; none when the panel was cancelled.
    virtual std::optional<QSColor> Run(const QSColor& preset);
};

// Runs the installed panel; true and the chosen colour when the writer confirmed it ("None"
// chosen becomes black); false, and the colour untouched, when the writer cancelled.
bool QKShowColorPanel(const QSColor& preset, QSColor& chosen);
