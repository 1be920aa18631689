// Colours and paragraph alignments crossing between the core and Qt.
#pragma once

#include "core/prefs/QSColor.h"

#include <QColor>
#include <QList>
#include <QTextCharFormat>
#include <QTextLayout>
#include <Qt>

class QSAttributedString;
class QSFontDesc;

// The components on Qt's scale, opaque: the colour's own opacity is not carried over.
QColor QKToQColor(const QSColor& color);
// Each component rounded to the core's 0 to 65535 scale, opaque; an invalid colour gives the
// core's invalid colour.
QSColor QKFromQColor(const QColor& color);

// The valid bold, italic, underline and strikethrough styles and the valid text and background
// colours of a font description; what is not valid is left unset. Of the underlines, dotted
// and by word replace a plain one; Qt underlines the spaces too, so by word draws plain.
QTextCharFormat QKToCharFormat(const QSFontDesc& format);
// The runs of an attributed string as the formats of a text layout of its text, each run's
// range in UTF-16 units clamped to the text; empty runs are left out.
QList<QTextLayout::FormatRange> QKToFormatRanges(const QSAttributedString& text);

// A paragraph spec's alignment: 1 centre, 2 right, 3 justified, anything else left.
Qt::Alignment QKToQtAlignment(int alignment);
int QKFromQtAlignment(Qt::Alignment alignment);
