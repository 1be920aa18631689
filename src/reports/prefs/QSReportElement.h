// One style of report text: a paragraph format whose attributes carry their own validity, and a
// font. Reports ask their settings for elements by number and apply them to what they write.
#pragma once

#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphDesc.h"

#include <cstdint>

class QSReportElement {
public:
    // Kind 0: no element was found. A paragraph with no valid attribute and the application's
    // font at 12 points, black on white.
    QSReportElement();
    // A kind other than 0 takes the paragraph and the font, whose background is always white.
    QSReportElement(int32_t kind, const QSParagraphDesc& paragraph, const QSFontSpec& font);
    virtual ~QSReportElement() = default;
    QSReportElement(const QSReportElement&) = default;
    QSReportElement& operator=(const QSReportElement&) = default;

    int32_t GetKind() const { return mKind; }
    bool IsSet() const { return mKind != 0; }
    QSParagraphDesc GetParagraphSpec() const { return mParagraph; }
    QSFontSpec GetFontSpec() const { return mFont; }
    void SetFontSpec(const QSFontSpec& font);
    // Takes over the attributes that are valid in the description.
    void MergeParagraphDesc(const QSParagraphDesc& desc);

    bool operator==(const QSReportElement& other) const;
    bool operator!=(const QSReportElement& other) const { return !(*this == other); }

private:
    int32_t mKind = 0;
    QSParagraphDesc mParagraph;
    QSFontSpec mFont;
};

// An element with a hanging indent, as a generator keeps it for one kind of its text.
class QSReportTextStyle : public QSReportElement {
public:
    QSReportTextStyle() = default;
    explicit QSReportTextStyle(const QSReportElement& element, int32_t hangingIndent = 0)
        : QSReportElement(element), mHangingIndent(hangingIndent) {}

    // Replaces the element and keeps the hanging indent.
    QSReportTextStyle& operator=(const QSReportElement& element) {
        QSReportElement::operator=(element);
        return *this;
    }

    int32_t GetHangingIndent() const { return mHangingIndent; }
    void SetHangingIndent(int32_t indent) { mHangingIndent = indent; }

private:
    int32_t mHangingIndent = 0;
};

// The unit of the reports' extra indents: a quarter of an inch in whole points.
extern const int kReportIndentStep;
