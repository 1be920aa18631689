// The editing commands of one engine text, as the text's Editing(): ranges clamped into the text,
// styled strings read and inserted, sentences and ranges of a kind found, raw and replacing
// insertions, plain and batched deletions, quotes straightened, soft lines split and styles reset.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/formats/QSAttributedString.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/regions/QSSentence.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QSRozavText;
enum class QSDirection : int;
enum QSVisitorStatus : int;

class QSRozavTextEditing {
public:
    explicit QSRozavTextEditing(QSRozavText& text) : mText(text) {}
    QSRozavTextEditing(const QSRozavTextEditing&) = delete;
    QSRozavTextEditing& operator=(const QSRozavTextEditing&) = delete;

    // --- Reading.
    // The range resolved and clamped into the text, so that edits outside it change nothing.
    QSGenericRange<int> ResolveInText(const QSRangeSpec& range);
    // The unit before the offset, placeholders left out; 0 at the start.
    std::uint16_t GetCharBefore(int offset);
    // One run per style run of the range, offsets relative to the range's start; the background
    // colour left out when asked.
    QSAttributedString GetAttributedString(const QSRangeSpec& range, bool applyCase,
                                           bool leaveOutBackground);
    // The whole text without its embedded objects, runs moved to match.
    void GetWholeAttributedString(QSAttributedString& out);
    // The distance of the position from the start of its paragraph.
    int GetParagraphOffset(const QSPositionSpec& position);
    // Sentences end at ".", "!" or "?" (an ellipsis of three periods or more ends none), or at
    // a break. The start is after that end and the blanks that follow it.
    int FindSentenceStart(int position);
    // After the sentence's end and the blanks and end characters that follow it.
    int FindSentenceEnd(int position);
    // The sentence's text, read with the GetText options, and its start.
    QSSentence GetSentence(const QSPositionSpec& position, int options);
    using RangeMaker = std::function<QSGenericRange<int>(const QSPositionSpec&)>;
    using RangeVisitor = std::function<QSVisitorStatus(const QSGenericRange<int>&)>;
    // Visits, in the direction, every range that the maker builds inside the range, the
    // partial first and last ranges whole.
    void VisitRanges(QSDirection direction, QSGenericRange<int> range, const RangeMaker& maker,
                     const RangeVisitor& visitor);
    // VisitRanges over the ranges a kind of range spec names, paragraphs say.
    template <typename RangeSpecKind>
    void VisitRangesInRange(QSDirection direction, const QSGenericRange<int>& range,
                            const RangeVisitor& visitor);

    // --- Editing.
    // Fast insertion while a document is read: no undo notices, formats or selection change.
    void InsertRawText(const std::string& text, const QSPositionSpec& position);
    // The same at a fixed offset, as a reader inserts every run of a paragraph: no position is
    // made for it.
    void InsertRawText(const std::string& text, int offset);
    // With replace, the text first takes the range's place; each run's format is then applied.
    void InsertAttributedString(const QSAttributedString& string, const QSRangeSpec& range,
                                bool replace);
    void SetAttributedString(const QSAttributedString& string);
    // With runs, the string is made of the text and the runs; without, through the
    // character-set detector. Answers the inserted length.
    int ReplaceRangeWithAttributedText(const std::string& text, const QSAttributeRuns* runs,
                                       const QSRangeSpec& range);
    // Curly quotes in the range become straight ones.
    void StraightenQuotes(const QSRangeSpec& range);
    // Deletes each of the ranges, which must not overlap, as the engine text's DeleteText does,
    // from the last to the first, so that the runs after them move once for all; answers the
    // count deleted.
    int DeleteTextRanges(std::vector<QSGenericRange<int>> ranges, int writerIndex);
    // A plain engine deletion, on the linked text first; no notices.
    void RemoveText(const QSRangeSpec& range);
    // RemoveText with the undo notices of a deletion.
    void RemoveTextWithNotices(const QSGenericRange<int>& range);
    // A caret inside the text is set again without redrawing.
    void ReapplyCaret();
    // Turns the soft line around the position (the selection for -1) into a paragraph.
    void SplitAtLineBreaks(int position);
    // The range's character and paragraph formats become the engine's defaults.
    void ResetStyles(const QSRangeSpec& range);

private:
    // This text's part of a raw insertion, at the offset that `at` answers once drawing is
    // suspended.
    template <typename Offset> void InsertOwnRawText(const std::string& text, const Offset& at);

    QSRozavText& mText;
};
