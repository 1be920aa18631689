// The resize cursors of the views, drawn in code: an arrow toward the north-east or the
// south-west corner, with the hot spot at the centre. Each is made once and kept.
#pragma once

#include <QCursor>

namespace QKCoreUtils {

const QCursor& NorthEastCursor();
const QCursor& SouthWestCursor();

} // namespace QKCoreUtils
