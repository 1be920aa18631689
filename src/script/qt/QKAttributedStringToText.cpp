// The attributed string made into a new engine text, paragraph by paragraph, with the
// elements the paragraphs name.
#include "script/qt/QKAttributedString.h"

#include "core/strings/QSDefaultFontNames.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSElementList.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSRangeConstants.h"

#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

namespace range = qs::textinterface::range;

// A letter page in points.
constexpr int kPageWidth = 612;
// 612 by 792 points is 8.5 by 11 inches at 72 points to the inch.
constexpr int kPageHeight = 792;

// The style bits FontDescFromCharFormat can set, also handed over as the descriptor's valid mask.
// A style added to that function has to be added here as well.
constexpr uint64_t kConvertedStyles = QSFontSpec::kBold | QSFontSpec::kItalic |
                                      QSFontSpec::kUnderline | QSFontSpec::kDottedUnderline |
                                      QSFontSpec::kWordUnderline | QSFontSpec::kStrikeout;

// The common fonts of other programs' scripts are the script font here.
std::string MapToScriptFont(const std::string& name) {
    // Matched as case-sensitive substrings, so "Courier New" and "Arial Narrow" are mapped too.
    static constexpr const char* kCommonFonts[] = {
        "Courier", "Arial", "Helvetica", "Times New Roman", "Times-Roman", "Rivuzizu Vuvo"};
    for (const char* common : kCommonFonts)
        if (name.find(common) != std::string::npos)
            return QSDefaultFontNames::kScriptFont;
    return name;
}

// Indents lose their fractions: 36.9 becomes 36. The space before is not set here, because the
// caller needs the paragraph's font size to work it out.
QSParagraphSpec ParagraphSpecFromBlockFormat(const QTextBlockFormat& format, bool setRightIndent) {
    QSParagraphSpec spec;
    spec.SetAlignment(QKFromQtAlignment(format.alignment()));
    spec.SetFirstIndent(static_cast<int32_t>(format.textIndent()));
    spec.SetLeftIndent(static_cast<int32_t>(format.leftMargin()));
    if (setRightIndent && format.rightMargin() != 0)
        spec.SetRightIndent(static_cast<int32_t>(format.rightMargin()));
    int32_t spacing = QSParagraphSpec::kSingleSpacing;
    // The percentage is rounded up to the next spacing the engine has: 120 gives one and a half,
    // 200 double, 250 triple. Above 300, and for fixed or minimum line heights, the paragraph is
    // single spaced.
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight) {
        const double lines = format.lineHeight() / 100.0;
        spacing = lines <= 1.0   ? QSParagraphSpec::kSingleSpacing
                  : lines <= 1.5 ? QSParagraphSpec::kOneAndAHalfSpacing
                  : lines <= 2.0 ? QSParagraphSpec::kDoubleSpacing
                  : lines <= 3.0 ? QSParagraphSpec::kTripleSpacing
                                 : QSParagraphSpec::kSingleSpacing;
    }
    spec.SetSpacing(spacing);
    return spec;
}

QSFontDesc FontDescFromCharFormat(const QTextCharFormat& format, bool scriptFont) {
    QSFontDesc desc;
    const QStringList families = format.fontFamilies().toStringList();
    // A format without a family or a size leaves that part of the descriptor unset.
    if (!families.isEmpty()) {
        const std::string name = families.first().toStdString();
        desc.SetName(scriptFont ? MapToScriptFont(name) : name);
    }
    // Rounded to the nearest whole point, halves upwards: 11.5 becomes 12.
    if (format.fontPointSize() > 0)
        desc.SetSize(static_cast<int32_t>(std::lround(format.fontPointSize())));
    uint64_t style = 0;
    if (format.fontWeight() >= QFont::Bold)
        style |= QSFontSpec::kBold;
    if (format.fontItalic())
        style |= QSFontSpec::kItalic;
    // Only one kind of underline is chosen. The word underline is tested first because its format
    // also carries a single underline and would otherwise be read as a plain one.
    if (format.boolProperty(QKAttributedString::kWordUnderlineProperty))
        style |= QSFontSpec::kWordUnderline;
    else if (format.underlineStyle() == QTextCharFormat::DotLine)
        style |= QSFontSpec::kDottedUnderline;
    else if (format.fontUnderline())
        style |= QSFontSpec::kUnderline;
    if (format.fontStrikeOut())
        style |= QSFontSpec::kStrikeout;
    desc.SetStyle(style);
    desc.SetValidStyleMask(kConvertedStyles);
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        desc.SetTextColor(QKFromQColor(format.foreground().color()));
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        desc.SetBackgroundColor(QKFromQColor(format.background().color()));
    return desc;
}

// The elements with the style sheets they have in the text.
QSElementList InstallElementStyles(QSRozavText& text, const QSElementList& elements) {
    // Works on a copy, so the caller's list keeps the style sheet IDs it came with.
    QSElementList installed = elements;
    for (QSElement& element : installed.GetElements()) {
        // The old ID is cleared before the new text is asked for a sheet. The call's result is not
        // used: later code reads the ID from the element's paragraph spec.
        element.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
        text.GetStyleSheetForFontSpec(element.GetFontSpec(), element.GetParagraphSpec(), false);
    }
    // Has to follow the loop, which changes the IDs, and come before the searches by name and type
    // in SharedRozavText.
    installed.RebuildLookups();
    return installed;
}

// An empty block has no fragment to read. Its name is taken from the character format of the next
// block, which AppendText sets from the run holding the separator between them. An empty last
// block has no name.
QString NameAtBlockStart(const QTextBlock& block) {
    const QTextBlock::iterator first = block.begin();
    const QTextCharFormat format =
        first.atEnd() ? (block.next().isValid() ? block.next().charFormat() : QTextCharFormat())
                      : first.fragment().charFormat();
    return format.property(QKAttributedString::kElementNameProperty).toString();
}

// Sizes are cut to whole points. The result is 0 for an empty block or one whose runs have no
// size, so callers must check before dividing.
int LargestFontSize(const QTextBlock& block) {
    int largest = 0;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        largest = std::max(largest, static_cast<int>(it.fragment().charFormat().fontPointSize()));
    return largest;
}

// The format of the first element whose own equals the paragraph's apart from the style sheet
// and the right indent; none when no element's does.
const QSElement* FindElementWithFormat(const QSElementList& elements, const QSParagraphSpec& own) {
    // The candidate borrows the two fields that are not to count, so plain equality compares the
    // rest. When several elements match, the first in the list wins.
    for (const QSElement& element : elements.GetElements()) {
        QSParagraphSpec candidate = own;
        candidate.SetStyleSheetID(element.GetParagraphSpec().GetStyleSheetID());
        candidate.SetRightIndent(element.GetParagraphSpec().GetRightIndent());
        if (candidate == element.GetParagraphSpec())
            return &element;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<QSRozavText> QKAttributedString::SharedRozavText(const QSElementList* elements,
                                                                 int32_t defaultElementType,
                                                                 bool setRightIndent) const {
    auto result = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    std::optional<QSElementList> installed;
    if (elements)
        installed = InstallElementStyles(*result, *elements);

    QString characters = GetString();
    // Both replacements swap one UTF-16 unit for one, so block and fragment positions in the
    // document remain valid offsets in the engine text.
    characters.replace(QChar(0x2028), QLatin1Char('\r'));
    characters.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    result->InsertText(characters.toStdString(), range::DOCUMENT, false, false);
    result->Drawing().SetPageAreaBounds(QSGenericRect<int>(0, 0, kPageWidth, kPageHeight));

    const int length = GetLength();
    for (QTextBlock block = mDocument->begin(); block.isValid(); block = block.next()) {
        const int start = block.position();
        // Qt counts a separator for the last block as well, hence the limit: a lone "ab" has block
        // length 3, but its range ends at 2.
        const QSRangeSpec paragraph(start, std::min(start + block.length(), length));
        const QString name = NameAtBlockStart(block);
        const QSElement* element = installed && !name.isEmpty()
                                       ? installed->FindElementByName(name.toStdString())
                                       : nullptr;

        // The space before counts in lines of the paragraph's largest font, as the engine does.
        const int largest = LargestFontSize(block);
        QSParagraphSpec format = ParagraphSpecFromBlockFormat(block.blockFormat(), setRightIndent);
        // Whole lines only: a margin of 24 over 12-point text gives 2, and 18 gives 1. Without a
        // font size it is 0, which also avoids dividing by zero.
        format.SetSpaceBefore(
            largest ? static_cast<int32_t>(block.blockFormat().topMargin()) / largest : 0);
        // Taken before the element's indent is added, so an unnamed paragraph is compared with the
        // elements by its left margin as it stands.
        const QSParagraphSpec own = format;
        double leftIndent = block.blockFormat().leftMargin();
        if (element) {
            result->ApplyStyleSheet(element->GetParagraphSpec().GetStyleSheetID(), paragraph);
            result->SetParagraphSpec(QSParagraphDesc(element->GetParagraphSpec()), paragraph);
            // Undoes what ParagraphStyleOfRun took off for a named paragraph: a margin of 100 is
            // 240 again in the engine.
            leftIndent += kElementIndent;
        }
        format.SetLeftIndent(static_cast<int32_t>(leftIndent));
        if (!element && installed && defaultElementType != 0) {
            if (const QSElement* fallback = installed->FindElementByType(defaultElementType)) {
                // The paragraph takes its format from the matching element but its style sheet
                // from the default type. When nothing matches, both come from the default type.
                const QSElement* matching = FindElementWithFormat(*installed, own);
                format = (matching ? matching : fallback)->GetParagraphSpec();
                element = fallback;
                if (setRightIndent) {
                    format.SetStyleSheetID(fallback->GetParagraphSpec().GetStyleSheetID());
                    result->SetParagraphSpec(QSParagraphDesc(format), paragraph);
                }
            }
        }
        // For a named paragraph this replaces the element's spec applied above with the
        // paragraph's own alignment, indents and spacing, while the style sheet ID still ties it
        // to the element.
        if (!setRightIndent) {
            if (element)
                format.SetStyleSheetID(element->GetParagraphSpec().GetStyleSheetID());
            result->SetParagraphSpec(QSParagraphDesc(format), paragraph);
        }

        // Fonts go on after the style sheet, so that a run's own font and styles are laid over
        // what the sheet brings.
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            result->ApplyFontSpec(FontDescFromCharFormat(fragment.charFormat(), setRightIndent),
                                  QSRangeSpec(fragment.position(),
                                              fragment.position() + fragment.length()),
                                  false);
        }
    }
    return result;
}
