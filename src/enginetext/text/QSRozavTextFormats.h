// The formats of one engine text, as the text's Formats(): character and paragraph formats,
// style sheets, the whole formats of style runs, paragraph spacing in lines, tab stops, and
// finding paragraphs by their paragraph style.
#pragma once

#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QSEmbedWalker;
class QSFontSpec;
class QSParagraphSpec;
class QSRozavText;
struct style_info;

class QSRozavTextFormats {
public:
    explicit QSRozavTextFormats(QSRozavText& text) : mText(text) {}
    QSRozavTextFormats(const QSRozavTextFormats&) = delete;
    QSRozavTextFormats& operator=(const QSRozavTextFormats&) = delete;

    // --- Formats.
    // From now on the empty paragraph after a final return keeps the format a caret there gives
    // it, and text added at the end takes that format, as a text written from its end needs.
    void KeepTrailingParagraphFormat();
    // Whether the text defines the paragraph style the identifier names.
    bool HasParagraphStyle(const QSStyleSheetID& id);
    // The paragraph half of a style sheet alone, for a reader that already knows the style its
    // character half would leave and gives that whole.
    void ApplyParagraphStyleSheet(const QSStyleSheetID& id, const QSRangeSpec& range);
    // A style sheet's paragraph format over the range as a part of the text's own upkeep: the
    // undo step being recorded, if any, does not take it.
    void ApplyNamedParagraphFormatOutsideUndo(const QSStyleSheetID& id, const QSRangeSpec& range);
    // The whole format of a non-empty range that lies in one style run, as the engine keeps it;
    // false over several runs, and for a text that formats a linked text too (whose engine keeps
    // formats of its own). And such a format given whole, font included, to every character of
    // a range, as a font change leaves it, posting what a font change posts.
    bool GetStyleOfRun(const QSRangeSpec& range, style_info& style);
    void SetStyleOfRange(const style_info& style, const QSRangeSpec& range);

    // --- The typing format.
    // The whole format that characters inserted at the caret take, as the engine keeps it (false
    // while it has none), and whether it is the format of the character at the offset.
    bool GetTypingStyle(style_info& style);
    void SetTypingStyle(const style_info& style);
    bool TypesInStyleAt(int offset);
    // The format a run in the base format takes when the description is applied over it alone,
    // as ApplyFontSpec writes it: for text that is not in the text yet.
    style_info StyleWithFontSpec(const style_info& base, const QSFontDesc& desc);

    // --- Paragraph spacing and paragraphs by style.
    // The paragraph's space before in lines of its style; 0 where the lines have no height.
    int GetSpaceBeforeInLines(const QSRangeSpec& range);
    // The height of a line of the paragraph at the position.
    int GetLineHeightAt(int offset);
    // On the selection; the position only decides the height of a line.
    void SetSpaceBeforeInLines(int lines, const QSPositionSpec& position);
    // The offset of the return that ends the nearest paragraph of the style before the
    // position; -1 when there is none.
    int FindParagraphEndBefore(const QSStyleSheetID& id, const QSPositionSpec& position);
    // The start of the first paragraph of the wanted style at or after the position (after its
    // paragraph with skipCurrent); -1 when there is none. Passing a paragraph style run of the
    // second style on the way sets secondFound.
    int FindParagraphOfStyle(const QSStyleSheetID& wanted, bool skipCurrent,
                             const QSStyleSheetID& second, bool* secondFound,
                             const QSPositionSpec& position);
    // The first paragraph of the style from the position: its text without the return or
    // embedded objects goes into text, and the answer is its end, where a next search goes
    // on; -1, with text left as it was, when there is none.
    int FindParagraphWithStyle(const QSStyleSheetID& id, std::string& text,
                               const QSPositionSpec& position);

    // --- Tab stops.
    std::vector<QSTabstop> GetTabStops(const QSRangeSpec& range);
    // A stop of kind 0 removes the stop at its position.
    void SetTabStop(const QSTabstop& tab, const QSRangeSpec& range);
    // In inches.
    double GetDefaultTabSpacing(const QSRangeSpec& range);

private:
    // The text answers its format interfaces, which derived texts refine, through these; they
    // are the text's alone, so that every caller reaches the refined ones through the text.
    friend class QSRozavText;

    QSFontDesc GetFontSpec(const QSRangeSpec& range);
    bool ApplyFontSpec(const QSFontDesc& desc, const QSRangeSpec& range, bool notify);
    void SetFontSpec(const QSFontDesc& desc, const QSRangeSpec& range, bool notify);
    QSParagraphDesc GetParagraphSpec(const QSRangeSpec& range);
    void SetParagraphSpec(const QSParagraphDesc& desc, const QSRangeSpec& range);
    QSStyleSheetID GetStyleSheetId(const QSRangeSpec& range);
    void GetStyleSheetForFontSpec(const QSFontSpec& font, QSParagraphSpec& paragraph,
                                  bool redefine);
    void ApplyStyleSheet(const QSStyleSheetID& id, const QSRangeSpec& range);

    // A style sheet's paragraph format over the range, drawn as a redraw draws.
    void ApplyNamedParagraphFormat(const QSStyleSheetID& id,
                                   const std::pair<int64_t, int64_t>& range);
    // The engine's step of both paragraph-format calls, with no undo notice.
    void FormatParagraphsByName(const QSStyleSheetID& id, const std::pair<int64_t, int64_t>& range);
    // The area width that right indents are measured from: the page area's bounds.
    int GetAreaWidth();
    // The character format of a range, as the walker reads it.
    static QSFontDesc FontSpecOf(QSEmbedWalker& walker, const QSRangeSpec& range);
    // Writes the valid fields of the description through the walker: over several runs all of
    // them, within one run only what differs from its current format. Whether it wrote any.
    static bool WriteFontSpec(QSEmbedWalker& walker, const QSFontDesc& desc,
                              const QSFontDesc& current, bool severalRuns, int16_t mode,
                              const QSRangeSpec& fixed);

    QSRozavText& mText;
};
