/*
 * Gives the fallbacks a text inherits unless it overrides them: each ignores its arguments,
 * touches nothing and returns a value-initialised range or rectangle.
 */
#include "text/textinterface/QSTextInterface.h"

QSGenericRange<int> QSTextInterface::PasteText(QSTextInterface&, const QSRangeSpec&, bool, int) {
    return {};
}

QSGenericRect<int> QSTextInterface::GetLineRect(bool, bool, const QSPositionSpec&) {
    return {};
}

QSGenericRect<int> QSTextInterface::GetCharRectAt(const QSPositionSpec&) {
    return {};
}

QSGenericRect<int> QSTextInterface::GetCharRect(bool, bool, const QSPositionSpec&) {
    return {};
}
