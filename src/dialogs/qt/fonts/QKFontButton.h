// The font window over one font of a dialog's own: the row of the identifier shows the font, and
// OK hands back the font chosen. Nothing else is changed or recorded for undo.
#pragma once

#include "text/formats/QSFontSpec.h"

#include <cstdint>
#include <memory>
#include <optional>

class QSDocument;
class QWidget;

// The document holds the rows of the font window; the parent may be null.
std::optional<QSFontSpec> QKChooseFont(std::shared_ptr<QSDocument> document, uint64_t identifier,
                                       const QSFontSpec& font, QWidget* parent);
