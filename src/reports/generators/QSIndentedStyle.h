// A report element moved in from its own indents, as the generators style their nested lines.
#pragma once

#include "reports/prefs/QSReportElement.h"

#include <cstdint>

// The element with its left indent moved right and its right indent moved left by the points
// given, and the style bits added.
inline QSReportTextStyle QSIndentedStyle(const QSReportElement& element, int32_t left,
                                         int32_t right = 0, uint64_t addedStyle = 0) {
    QSReportTextStyle style(element);
    const QSParagraphDesc paragraph = element.GetParagraphSpec();
    if (left != 0)
        style.MergeParagraphDesc(QSParagraphDesc::MakeLeftIndent(paragraph.GetLeftIndent() + left));
    if (right != 0)
        style.MergeParagraphDesc(
            QSParagraphDesc::MakeRightIndent(paragraph.GetRightIndent() - right));
    if (addedStyle != 0) {
        QSFontSpec font = element.GetFontSpec();
        font.SetStyle(font.GetStyle() | addedStyle);
        style.SetFontSpec(font);
    }
    return style;
}
