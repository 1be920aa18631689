// A paragraph format that sets only the alignment and both indents, for tests that lay a
// paragraph out between its indents.
#pragma once

#include "text/formats/QSParagraphDesc.h"

inline QSParagraphDesc AlignedParagraph(int alignment, int leftIndent, int rightIndent) {
    QSParagraphDesc format;
    format.SetAlignment(alignment);
    format.SetLeftIndent(leftIndent);
    format.SetRightIndent(rightIndent);
    return format;
}
