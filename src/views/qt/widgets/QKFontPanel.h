// The font panel that Format ▸ Font… opens on a text that is no script: a modal font dialog preset
// to the selection's font. The desktop's common dialogs own the panel, the Qt font dialog unless
// they are handed another; a test hands them one that answers for the writer.
#pragma once

#include "text/formats/QSFontDesc.h"

#include <optional>

class QKFontPanel {
public:
    virtual ~QKFontPanel() = default;
    // The family, size and the bold, italic, underline and strike-out styles the writer
    // confirmed, each marked valid; none when the panel was cancelled.
    virtual std::optional<QSFontDesc> Run(const QSFontDesc& preset);
};
