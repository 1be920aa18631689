// The left and right margins of a script page: where a text written beside the script (a
// header, a footer, a title page) is placed, rather than at the paper's edges.
#pragma once

class QSParagraphDesc;
class QSRozavText;

// Sets the format's first, left and right indents to the margins of paper this many points wide.
void QSSetScriptPageMargins(QSParagraphDesc& format, int paperWidth);

// A text that holds nothing but spaces and returns yet takes the margins over its whole range;
// one that holds text keeps the indents it was written with.
void QSPlaceBlankTextAtScriptPageMargins(QSRozavText& text, int paperWidth);
