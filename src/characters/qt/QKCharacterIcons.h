// The small pictures of the characters' tables, drawn in code: whether a character speaks in
// the scene, and a highlight colour's pill.
#pragma once

#include "core/prefs/QSColor.h"

#include <QIcon>

namespace QKCharacterIcons {

// A filled speech bubble for a speaking character, an empty one for a silent one.
QIcon SpeakingIcon(bool speaking);
// A rounded swatch of the colour.
QIcon ColorPill(const QSColor& color);

} // namespace QKCharacterIcons
