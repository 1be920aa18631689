/*
 * Builds, merges and compares the styles in which reports write their text. An element starts
 * unset with the application font and takes a given format and font only with a kind other than 0;
 * later changes come through SetFontSpec and MergeParagraphDesc.
 */
#include "reports/prefs/QSReportElement.h"

#include "core/strings/QSMeasurement.h"

// 0.25 inch is 18 points, at 72 to the inch.
const int kReportIndentStep = QSInchesToPoints(0.25);

QSReportElement::QSReportElement() : mFont(QSFontSpec::MakeApplicationFont()) {}

QSReportElement::QSReportElement(int32_t kind, const QSParagraphDesc& paragraph,
                                 const QSFontSpec& font)
    : QSReportElement() {
    mKind = kind;
    // Kind 0 drops the given paragraph and font, so that an unset element equals a default one.
    if (kind == 0)
        return;
    mParagraph = paragraph;
    mFont = font;
    if (mFont.GetBackgroundColor() != QSColor::White())
        mFont.SetBackgroundColor(QSColor::White());
}

void QSReportElement::SetFontSpec(const QSFontSpec& font) {
    if (font != mFont)
        mFont = font;
}

// Attributes not valid in the description keep their present value: one with just a left indent
// changes nothing else here.
void QSReportElement::MergeParagraphDesc(const QSParagraphDesc& desc) {
    if (desc.IsAlignmentValid())
        mParagraph.SetAlignment(desc.GetAlignment());
    if (desc.IsFirstIndentValid())
        mParagraph.SetFirstIndent(desc.GetFirstIndent());
    if (desc.IsLeftIndentValid())
        mParagraph.SetLeftIndent(desc.GetLeftIndent());
    if (desc.IsPageBreakValid())
        mParagraph.SetNewPage(desc.GetNewPage());
    if (desc.IsRightIndentValid())
        mParagraph.SetRightIndent(desc.GetRightIndent());
    if (desc.IsSpaceBeforeValid())
        mParagraph.SetSpaceBefore(desc.GetSpaceBefore());
    if (desc.IsLeadingValid())
        mParagraph.SetLeading(desc.GetLeading());
    if (desc.IsSpacingValid())
        mParagraph.SetSpacing(desc.GetSpacing());
    if (desc.IsStyleSheetIDValid())
        mParagraph.SetStyleSheetID(desc.GetStyleSheetID());
}

// A QSReportTextStyle is compared by these three parts too, so its hanging indent makes no
// difference.
bool QSReportElement::operator==(const QSReportElement& other) const {
    return mKind == other.mKind && mParagraph == other.mParagraph && mFont == other.mFont;
}
