// Colours and paragraph alignments crossing between the core and Qt.
#pragma once

#include "core/prefs/QSColor.h"

#include <QColor>
#include <QTextCharFormat>
#include <Qt>

class QSFontDesc;

// The components on Qt's scale, opaque: the colour's own opacity is not carried over.
QColor QKToQColor(const QSColor& color);
// Each component rounded to the core's 0 to 65535 scale, opaque; an invalid colour gives the
// core's invalid colour.
QSColor QKFromQColor(const QColor& color);

// The valid bold, italic and underline styles and the valid text and background colours of a
// font description; what is not valid is left unset.
QTextCharFormat QKToCharFormat(const QSFontDesc& format);

// A paragraph spec's alignment: 1 centre, 2 right, 3 justified, anything else left.
Qt::Alignment QKToQtAlignment(int alignment);
int QKFromQtAlignment(Qt::Alignment alignment);
