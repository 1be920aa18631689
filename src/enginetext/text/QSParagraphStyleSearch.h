// A search for a paragraph of a style that stops at an offset, for a caller that asks only about
// a part of a long text and would otherwise read the paragraph runs on to its end.
#pragma once

class QSRozavText;
class QSStyleSheetID;

// The start of the first paragraph of the wanted style at or after `from`, the paragraph that
// holds `from` included, when it starts no later than `last`; -1 otherwise, and for a `from`
// outside the text.
int QSFindParagraphOfStyleUpTo(QSRozavText& text, const QSStyleSheetID& wanted, int from,
                               int last);
