#include "text/textinterface/QSTextInterface.h"

#include "core/base/QSException.h"

// A text without formats must not pretend to have changed one: asking for one of these
// of such a text is a programming error that should surface, not a silent no-op.
QSFontDesc QSTextInterface::GetFontSpec(const QSRangeSpec&) {
    throw QSUnimplementedException("This text has no character formats");
}

void QSTextInterface::ApplyFontSpec(const QSFontDesc&, const QSRangeSpec&, bool) {
    throw QSUnimplementedException("This text has no character formats");
}

void QSTextInterface::SetParagraphSpec(const QSParagraphDesc&, const QSRangeSpec&) {
    throw QSUnimplementedException("This text has no paragraph formats");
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
