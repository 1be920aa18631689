/*
 * Turns the laid-out lines of a paged text into lines of characters, with points converted to
 * columns. ExportLine handles one line per call: it finds the line at the position, writes the
 * page header when the page has changed, then the empty lines, the indent, the scene numbers and
 * the text. mLastPage carries the page from one call to the next. Derived formats change the
 * written text through Encode, while widths are measured before encoding.
 */
#include "formats/export/QSLayoutTextExportObject.h"

#include "core/strings/QSStringUtils.h"
#include "core/textstreams/QSOTextStream.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"
#include "text/textinterface/QSTrimEndRangeSpec.h"

#include <utility>

namespace {

constexpr int kTextOptions = QSTextInterface::kApplyCase | QSTextInterface::kRemovePlaceholders;
// A header shorter than this ends at column 70.
constexpr int kHeaderRightColumn = 70;
// A left scene number stands this many columns before the text at most.
constexpr int kLeftNumberGap = 5;
constexpr int8_t kFormFeed = 12;

} // namespace

// The page area is read once, here; indents are measured from its left edge.
QSLayoutTextExportObjectBase::QSLayoutTextExportObjectBase(QSMultiPageText* text,
                                                           std::unique_ptr<QSOTextStream> stream,
                                                           QSMemObject* memory, std::string name,
                                                           bool headersAndNumbers)
    : QSExportObject(text, std::move(stream), memory, std::move(name), kFileKind),
      mIncludePageHeaders(headersAndNumbers), mIncludeSceneNumbers(headersAndNumbers),
      mPageArea(text ? text->Pages().GetPageAreaBounds() : QSGenericRect<int>()) {}

QSOTextStream& QSLayoutTextExportObjectBase::GetTextStream() const {
    // The cast is unchecked and holds because the constructor accepts nothing but a QSOTextStream.
    return static_cast<QSOTextStream&>(GetStream());
}

void QSLayoutTextExportObjectBase::WriteSpaces(int count) {
    // Callers pass differences that can fall below zero; cast to size_t, a negative count would
    // ask for an enormous string.
    if (count > 0)
        GetTextStream().WriteString(std::string(static_cast<size_t>(count), ' '));
}

void QSLayoutTextExportObjectBase::WriteLineEnds(int count) {
    for (int i = 0; i < count; ++i)
        GetTextStream().WriteLine({}, true);
}

void QSLayoutTextExportObjectBase::WritePageHeader(int page) {
    QSMultiPageText& text = *GetText();
    QSHeaderMgr& headers = text.GetHeaderMgr();
    if (page == 0 && !headers.GetHeaderOnFirstPage())
        return;
    // Pages count from 0, so a form feed stands between pages but not before the first.
    if (page != 0)
        GetTextStream().WriteInt8(kFormFeed);
    std::unique_ptr<QSRozavText> header = headers.NewHeaderText(mPageArea);
    text.PrepareHeaderText(*header, headers.GetHeaderText(), page);
    std::string line = header->GetText(QSRangeSpec(0, header->GetTextLength()), kTextOptions);
    QSStringUtils::StraightenQuotes(line);
    // A header of 8 bytes gets 62 spaces before it and so ends at column 70; one of 70 or more
    // starts at the left edge.
    if (static_cast<int>(line.size()) < kHeaderRightColumn)
        WriteSpaces(kHeaderRightColumn - static_cast<int>(line.size()));
    GetTextStream().WriteLine(line, true);
    WriteLineEnds(1);
}

bool QSLayoutTextExportObjectBase::ExportLine(int& position) {
    using qs::textinterface::range::TRIM_END;
    QSMultiPageText& text = *GetText();
    const QSRangeSpec at(position);
    const int lineEnd = text.ResolveRange(TRIM_END<QSLineRangeSpec>(at)).end;
    const QSGenericRange<int> line = text.ResolveRange(QSLineRangeSpec(at));
    // When the trimmed line ends before the position there is nothing to write, and the call just
    // moves on.
    if (lineEnd >= position) {
        const int paragraphStart =
            text.ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, at))
                .start;
        const int page = text.Pages().GetPageAt(QSPositionSpec(position), true);
        std::string lineText = text.GetText(QSRangeSpec(position, lineEnd), kTextOptions);
        QSStringUtils::StraightenQuotes(lineText);

        // mLastPage starts at -1, so the first line written counts as a page change too. The test
        // comes before the one for empty text, so an empty line that opens a page still brings its
        // header.
        if (mIncludePageHeaders && page != mLastPage) {
            mLastPage = page;
            WritePageHeader(page);
        }
        if (!lineText.empty()) {
            const bool firstLine = line.start == paragraphStart;
            const QSParagraphDesc paragraph = text.GetParagraphSpec(at);
            if (firstLine)
                WriteLineEnds(ToColumns(paragraph.GetSpaceBefore()));
            // Applies to each line of the paragraph, not just its first: one empty line above for
            // double spacing, two for triple.
            if (paragraph.GetSpacing() == QSParagraphSpec::kDoubleSpacing)
                WriteLineEnds(1);
            else if (paragraph.GetSpacing() == QSParagraphSpec::kTripleSpacing)
                WriteLineEnds(2);

            // Points from the left edge of the page area, in columns: 108 points give 108 * 10 /
            // 72 = 15.
            const int indent = ToColumns(
                text.GetCharRect(false, false, QSPositionSpec(position)).x - mPageArea.x);
            int spaces = indent;
            auto* script = dynamic_cast<QSSPText*>(&text);
            const bool numbered = script != nullptr && mIncludeSceneNumbers && firstLine;
            std::string number;
            if (numbered)
                number = script->GetTextData().GetSceneNumberMgr().GetSceneNumberAtParagraph(
                    0, QSPositionSpec(position));
            const QSSceneNumberMgr* numbers =
                numbered ? &script->GetTextData().GetSceneNumberMgr() : nullptr;
            // With an indent of 15 and the number "12", spaces becomes 13: 8 are written, then the
            // number, then 5, and the text still starts at column 15. With an indent of 4 the
            // number stands at the left edge with 2 spaces after it.
            if (numbers && numbers->GetShowNumbersOnLeft() && !number.empty()) {
                spaces -= static_cast<int>(number.size());
                if (spaces > kLeftNumberGap) {
                    WriteSpaces(spaces - kLeftNumberGap);
                    spaces = kLeftNumberGap;
                }
                GetTextStream().WriteString(Encode(number));
            }
            WriteSpaces(spaces);
            GetTextStream().WriteString(Encode(lineText));
            if (numbers && numbers->GetShowNumbersOnRight() && !number.empty()) {
                const int endsWithReturn = lineText.back() == '\r' ? 1 : 0;
                const int column = ToColumns(numbers->GetRightLocation());
                // Makes the number end at the right column: for column 60, indent 15, 20
                // characters of text and the number "12", 60 - 35 - 2 = 23 spaces. A return at the
                // end of the text takes up no column. If the text reaches too far, the count is
                // negative and the number follows directly.
                WriteSpaces(column - (indent + QSStringUtils::GetLength(lineText) -
                                      endsWithReturn) -
                            static_cast<int>(number.size()));
                GetTextStream().WriteString(Encode(number));
            }
            WriteLineEnds(1);
        }
    }
    // Always moves forward, by one offset if the line's end is not past the position; otherwise
    // the export would repeat the same step without end.
    position = position < line.end ? line.end : position + 1;
    return position < text.GetTextLength();
}
