// The engine text's side of the attributed string: a whole text, run by run, with its formats
// and the names of its paragraphs' elements.
#include "script/qt/QKAttributedString.h"

#include "core/prefs/QSThemes.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSRangeConstants.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextCursor>

#include <vector>

namespace {

namespace range = qs::textinterface::range;

// What the conversion keeps of one style run, read while the walker holds the text.
struct RunCopy {
    // Offsets into the engine text. They stay usable after the walker is gone, so the characters
    // can be fetched later by range.
    QSGenericRange<int> mRange;
    QTextCharFormat mChar;
    QTextBlockFormat mParagraph;
    QString mElementName;
    // Anything but kNone marks an embed. The format and name fields of such a copy stay at their
    // defaults.
    int mEmbedKind = QSEmbeddedRef::kNone;
};

using Indents = QKAttributedString::Indents;

// With kFromPage the engine's three indents pass through unchanged. With kFromElement only the
// left one counts, less 140 for a named paragraph and 50 more for a right-aligned one: a named
// paragraph at 240 becomes 100, or 50 when right-aligned.
QTextBlockFormat ParagraphStyleOfRun(const QSRozavStyleRun& run, bool named, Indents indents) {
    QTextBlockFormat format;
    const int alignment = run.GetAlignment();
    format.setAlignment(QKToQtAlignment(alignment));
    if (indents == Indents::kFromPage) {
        format.setLeftMargin(run.GetLeftIndent());
        format.setTextIndent(run.GetFirstIndent());
        format.setRightMargin(run.GetRightIndent());
    } else {
        int indent = run.GetLeftIndent();
        if (named)
            indent -= QKAttributedString::kElementIndent;
        if (alignment == QSParagraphSpec::kAlignRight)
            indent -= QKAttributedString::kRightAlignedIndent;
        format.setLeftMargin(indent);
        // Measured from the element, first-line and right indents are dropped, so each line of the
        // paragraph starts at the left margin.
        format.setTextIndent(0);
        format.setRightMargin(0);
    }
    // The engine's spacing (1 single, 2 one and a half, 3 double or more) as a proportional line
    // height, which other programs and the way back into an engine text read.
    switch (run.GetLineSpacing()) {
    case 2:
        format.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        break;
    case 3:
        format.setLineHeight(200, QTextBlockFormat::ProportionalHeight);
        break;
    // Single spacing sets no line height. The block then lacks the proportional type, and
    // ParagraphSpecFromBlockFormat reads that as single.
    default:
        break;
    }
    format.setTopMargin(run.GetSpaceBefore());
    return format;
}

// Gathers the runs into a vector first, so that the walker is destroyed before StringWithRozavText
// reads characters from the same text.
std::vector<RunCopy> CopyRuns(QSRozavText& text, const QSElementList* elements,
                             Indents indents) {
    std::vector<RunCopy> runs;
    QSRozavStyleWalker walker(text, range::DOCUMENT, true);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        RunCopy copy;
        copy.mRange = run.GetRange();
        if (const QSEmbeddedRef* embed = run.GetEmbedRef()) {
            copy.mEmbedKind = embed->GetKind();
            runs.push_back(std::move(copy));
            continue;
        }
        copy.mChar = QKAttributedString::AttributesFromStyleRun(run, false);
        const QSElement* element =
            elements ? elements->FindElementByStyleSheetID(run.GetStyleSheetID()) : nullptr;
        // The name travels as a character property, which is where NameAtBlockStart looks for it
        // on the way back. Without a list or a matching style sheet the run stays unnamed and its
        // indent is not reduced by kElementIndent.
        if (element) {
            copy.mElementName = QString::fromStdString(element->GetName());
            copy.mChar.setProperty(QKAttributedString::kElementNameProperty, copy.mElementName);
        }
        copy.mParagraph = ParagraphStyleOfRun(run, element != nullptr, indents);
        runs.push_back(std::move(copy));
    }
    return runs;
}

// Appends text whose "\r" end paragraphs: each new block takes the paragraph format, and the
// separator the character format.
void AppendText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format,
                const QTextBlockFormat* paragraph) {
    // "a\rb" inserts "a", a new block, then "b". A piece ending in "\r" leaves an empty block at
    // the end, which the next run fills.
    qsizetype from = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1Char('\r'), from);
        const QString piece = text.mid(from, end < 0 ? -1 : end - from);
        if (!piece.isEmpty())
            cursor.insertText(piece, format);
        if (end < 0)
            return;
        // Without a paragraph format the new block gets a default one, so that it does not inherit
        // the indents of the block before it.
        cursor.insertBlock(paragraph ? *paragraph : QTextBlockFormat(), format);
        from = end + 1;
    }
}

// Appends the other string's text and formats.
void AppendString(QTextCursor& cursor, const QKAttributedString& other) {
    // QTextCursor takes only a non-const document. The cursor here just selects and copies, so the
    // other string is not changed.
    QTextCursor all(const_cast<QTextDocument*>(&other.GetDocument()));
    all.select(QTextCursor::Document);
    cursor.insertFragment(all.selection());
}

// Each column is converted by a call of its own with a null source, so a dual dialogue embedded
// inside a column is skipped instead of being expanded in turn.
void AppendDualDialogue(QTextCursor& cursor, QSRozavText& text, int offset,
                        const QSElementList* elements, QSSPText& source, Indents indents) {
    const QSEmbeddedDualDialogue dualDialogue(
        &source, text.Embedded().GetEmbeddedRefAt(offset).GetEmbedRecord());
    if (QSRozavText* left = dualDialogue.GetLeftText())
        AppendString(cursor,
                     QKAttributedString::StringWithRozavText(*left, elements, nullptr, indents));
    // Inserted even when a column has no text, so the separator between left and right is there in
    // either case.
    cursor.insertBlock();
    if (QSRozavText* right = dualDialogue.GetRightText())
        AppendString(cursor,
                     QKAttributedString::StringWithRozavText(*right, elements, nullptr, indents));
}

} // namespace

QKAttributedString QKAttributedString::StringWithRozavText(QSRozavText& text,
                                                           const QSElementList* elements,
                                                           QSRozavText* source, Indents indents) {
    QKAttributedString result;
    QTextCursor cursor(result.mDocument.get());
    // Null both for a missing source and for one that is not a script text. Dual dialogues are
    // then left out like the other embeds.
    auto* scriptSource = dynamic_cast<QSSPText*>(source);
    bool afterDualDialogue = false;
    bool first = true;
    for (const RunCopy& run : CopyRuns(text, elements, indents)) {
        if (run.mEmbedKind != QSEmbeddedRef::kNone) {
            if (run.mEmbedKind == QSEmbeddedRef::kDualDialogue && scriptSource) {
                AppendDualDialogue(cursor, text, run.mRange.start, elements, *scriptSource,
                                   indents);
                afterDualDialogue = true;
            }
            // Embeds add no characters of their own. An expanded dual dialogue adds its columns
            // instead, so offsets in the result can differ from those in the engine text.
            continue;
        }
        const QString characters = QString::fromStdString(text.GetText(
            QSRangeSpec(run.mRange.start, run.mRange.end), QSTextInterface::kApplyCase));
        if (afterDualDialogue) {
            // The text that follows an expanded dual dialogue comes without formats.
            afterDualDialogue = false;
            AppendText(cursor, characters, QTextCharFormat(), nullptr);
            continue;
        }
        // AppendText gives a new block the format of the run that held the "\r", which belongs to
        // the paragraph just ended. A run that starts at the beginning of a block therefore sets
        // its own format over it. Without this, the paragraph after a heading would keep the
        // heading's indents and alignment.
        if (first || cursor.atBlockStart())
            cursor.setBlockFormat(run.mParagraph);
        first = false;
        AppendText(cursor, characters, run.mChar, &run.mParagraph);
    }
    return result;
}

QTextCharFormat QKAttributedString::AttributesFromStyleRun(const QSRozavStyleRun& run,
                                                           bool useSystemFont) {
    QTextCharFormat format;
    // A default-constructed theme supplies the reference colours. A colour equal to its reference
    // is left unset, and FontDescFromCharFormat, which tests for the property, then leaves it out
    // of the descriptor too.
    const QSThemes::QSTheme defaults;
    const QSColor textColor = run.GetTextColor();
    if (textColor != defaults.GetColor(QSThemes::kTextColor))
        format.setForeground(QKToQColor(textColor));
    const QSColor background = run.GetBackgroundColor();
    if (background != defaults.GetColor(QSThemes::kPageColor))
        format.setBackground(QKToQColor(background));

    const uint64_t style = run.GetStyleBits();
    // In this order, so that a later underline replaces an earlier one.
    if (style & QSFontSpec::kUnderline)
        format.setFontUnderline(true);
    if (style & QSFontSpec::kStrikeout)
        format.setFontStrikeOut(true);
    // Qt's fontUnderline() is true only for the single underline, so a dotted one has to be
    // recognised by its underline style.
    if (style & QSFontSpec::kDottedUnderline)
        format.setUnderlineStyle(QTextCharFormat::DotLine);
    // Qt has no underline that skips spaces. The run gets a single underline, which replaces a
    // dotted one, and the extra property tells the way back which kind it was.
    if (style & QSFontSpec::kWordUnderline) {
        format.setFontUnderline(true);
        format.setProperty(kWordUnderlineProperty, true);
    }
    const bool bold = (style & QSFontSpec::kBold) != 0;
    const bool italic = (style & QSFontSpec::kItalic) != 0;
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (italic)
        format.setFontItalic(true);

    // The default GUI font becomes the system's general font. Other names go through the font
    // mapping, unless useSystemFont is set: then a bold or italic run takes the system font and a
    // plain one gets no family.
    const std::string name = run.GetFontName();
    QString family;
    if (name == QSFontSpec::DefaultGuiFont.GetName() || (useSystemFont && (bold || italic)))
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    else if (!useSystemFont)
        family = QString::fromStdString(
            QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(name));
    // Family and size are set together or not at all, so a run without a family leaves both to
    // whatever the document uses by default.
    if (!family.isEmpty()) {
        format.setFontFamilies({family});
        format.setFontPointSize(run.GetPointSize());
    }
    return format;
}
