#include "script/hooks/QSScriptPagination.h"

#include "engine/blocks/PgEnginePointStart.h"
#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/hooks/PgEngineDefaultHooks.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineParagraphBounds.h"
#include "engine/styles/PgEngineRuns.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Each layout the step asks for shortens one page and never empties it, so layouts always
// end; the bound only guards against a text whose layout moves lines back by itself.
constexpr int kMaxNestedLayouts = 256;
constexpr int64_t kEllipsisPeriods = 3;

struct Row {
    int32_t mType;
    QSPaginationRule mRule;
};

// keep with next, not first, may split, in speech, at sentence ends, lines on each side
const Row kRows[] = {
    {QSElement::kSceneHeading, {true, false, false, false, false, 0}},
    {QSElement::kShot, {true, false, false, false, false, 0}},
    {QSElement::kAct, {true, false, false, false, false, 0}},
    {QSElement::kNewAct, {true, false, false, false, false, 0}},
    {QSElement::kCharacter, {true, false, false, false, false, 0}},
    {QSElement::kParenthetical, {true, false, false, true, false, 0}},
    {QSElement::kDialogue, {false, false, true, true, true, 2}},
    {QSElement::kAction, {false, false, true, false, true, 2}},
    {QSElement::kGeneral, {false, false, true, false, true, 2}},
    {QSElement::kUserDefined, {false, false, true, false, true, 2}},
    {QSElement::kTransition, {false, true, false, false, false, 0}},
    {kQSDualDialogueHolderType, {false, false, false, false, false, 0}},
    // A paragraph of no element breaks where its lines fall.
    {QSElement::kInvalid, {false, false, true, false, false, 1}},
};

// Cast lists, ends of acts and the outline keep their lines together.
constexpr QSPaginationRule kKeepLinesTogether{};

bool IsSpeechBody(int32_t type) {
    return QSGetPaginationRule(type).mInSpeech;
}

class PageEndFinder {
public:
    PageEndFinder(const std::vector<QSPaginationLine>& lines, const QSSentenceStartsIn& sentences,
                  bool atSentences)
        : mLines(lines), mSentences(sentences), mAtSentences(atSentences) {}

    QSPageEnd Find(int first) const {
        const QSPaginationLine& top = mLines[static_cast<size_t>(first)];
        if (top.mLocked || (top.mStartsParagraph && top.mNewPage))
            return {first, -1};
        int pageFirst = first - 1;
        while (pageFirst > 0 && Line(pageFirst - 1).mPage == Line(first - 1).mPage)
            --pageFirst;
        // Relaxed in turn: the sentence ends, then the lines kept on each side.
        for (int level = 0; level < 3; ++level) {
            const QSPageEnd end = Try(first, pageFirst, level);
            if (end.mLine > pageFirst || (end.mSentenceStart >= 0 && end.mLine - 1 >= pageFirst))
                return end;
        }
        return {first, -1};
    }

private:
    const QSPaginationLine& Line(int i) const { return mLines[static_cast<size_t>(i)]; }
    int Count() const { return static_cast<int>(mLines.size()); }

    int ParagraphFirst(int i) const {
        while (i > 0 && Line(i - 1).mParagraph == Line(i).mParagraph)
            --i;
        return i;
    }
    int ParagraphEnd(int i) const {
        const int paragraph = Line(i).mParagraph;
        while (i < Count() && Line(i).mParagraph == paragraph)
            ++i;
        return i;
    }

    // The lines [first, end) that a split may share out, and where the paragraphs go that
    // move whole: the cue's first line for a speech.
    struct Span {
        int mFirst;
        int mEnd;
        int mMoveTo;
    };
    Span SpanAt(int i) const {
        if (!IsSpeechBody(Line(i).mType)) {
            const int first = ParagraphFirst(i);
            return {first, ParagraphEnd(i), first};
        }
        int first = ParagraphFirst(i);
        while (first > 0 && IsSpeechBody(Line(first - 1).mType))
            first = ParagraphFirst(first - 1);
        int end = ParagraphEnd(i);
        while (end < Count() && IsSpeechBody(Line(end).mType))
            end = ParagraphEnd(end);
        const bool cued = first > 0 && Line(first - 1).mType == QSElement::kCharacter;
        return {first, end, cued ? ParagraphFirst(first - 1) : first};
    }

    // The latest split at or before line `at` that leaves `min` lines of the span on each
    // side, at a sentence start when asked; mLine -1 when there is none.
    QSPageEnd Split(const Span& span, int at, int min, bool sentences) const {
        for (int c = at; c - span.mFirst >= min && c > span.mFirst; --c) {
            const bool enough = span.mEnd - c >= min;
            if (!sentences) {
                if (enough)
                    return {c, -1};
                continue;
            }
            const int lineStart = Line(c).mOffset;
            if (enough && (Line(c).mStartsParagraph || IsSentenceStart(lineStart)))
                return {c, -1};
            // A sentence that starts inside the line before: that line ends there.
            if (span.mEnd - (c - 1) < min)
                continue;
            const int inside = LastSentenceStart(Line(c - 1).mOffset + 1, lineStart);
            if (inside >= 0)
                return {c, inside};
        }
        return {-1, -1};
    }

    bool IsSentenceStart(int offset) const { return LastSentenceStart(offset, offset + 1) >= 0; }
    // The last sentence start among the offsets [from, to); -1 when there is none.
    int LastSentenceStart(int from, int to) const {
        int last = -1;
        for (const int at : mSentences(from, to))
            if (at >= from && at < to)
                last = std::max(last, at);
        return last;
    }

    QSPageEnd Try(int first, int pageFirst, int level) const {
        int cur = first;
        // Each turn moves the end earlier, so the loop ends before the page's first line.
        while (cur > pageFirst) {
            const QSPaginationLine& at = Line(cur);
            const QSPaginationLine& before = Line(cur - 1);
            const QSPaginationRule& above = QSGetPaginationRule(before.mType);
            const QSPaginationRule& below = QSGetPaginationRule(at.mType);
            const int min = level < 2 ? above.mMinLines : std::min(above.mMinLines, 1);
            if (at.mStartsParagraph) {
                if (above.mKeepWithNext) {
                    cur = ParagraphFirst(cur - 1);
                    continue;
                }
                if (below.mNotFirst) {
                    const int paragraph = ParagraphFirst(cur - 1);
                    const bool splits = above.mMaySplit && cur - min - paragraph >= min;
                    cur = splits ? cur - std::max(min, 1) : paragraph;
                    continue;
                }
                if (!(above.mInSpeech && below.mInSpeech))
                    return {cur, -1};
            } else if (!above.mMaySplit) {
                cur = ParagraphFirst(cur - 1);
                continue;
            }
            const Span span = SpanAt(cur - 1);
            const bool sentences = level == 0 && mAtSentences && above.mAtSentenceEnds;
            const QSPageEnd split = Split(span, cur, min, sentences);
            if (split.mLine < 0) {
                cur = span.mMoveTo;
                continue;
            }
            if (split.mSentenceStart >= 0 || split.mLine == cur ||
                !Line(split.mLine).mStartsParagraph)
                return split;
            // A break between paragraphs of the speech: the one above may keep with it.
            cur = split.mLine;
        }
        return {-1, -1};
    }

    const std::vector<QSPaginationLine>& mLines;
    const QSSentenceStartsIn& mSentences;
    bool mAtSentences;
};

bool EndsSentence(uint16_t c) {
    return c == '.' || c == '?' || c == '!';
}

bool ClosesSentence(uint16_t c) {
    return c == '"' || c == '\'' || c == ')' || c == ']' || c == 0x201D || c == 0x2019;
}

// The sentence starts of the block's own text among the offsets [from, to): the block's
// characters are scanned because the text's sentence look-up reads the whole document at each
// call, and only where a page end asks because a block holds pages.
std::vector<int> FindSentenceStarts(const text_block* block, int64_t from, int64_t to) {
    PgEngineLocked<uint16_t> text(block->text);
    if (!block->text)
        return {};
    return QSFindSentenceStarts(text.Get(), text.Count(), block->begin, from, to);
}

struct ParagraphFacts {
    int32_t mType = 0;
    bool mNewPage = false;
};

// A dual dialogue stands at the start of its holder paragraph, in the style at that offset.
bool HoldsDualDialogue(const style_info& style) {
    const mem_reference embed = PgEngineEmbedOf(&style);
    return embed && QSRozavEmbeddedRef(embed).GetKind() == QSEmbeddedRef::kDualDialogue;
}

ParagraphFacts FactsAt(QSSPText& text, const par_info& format, const style_info& style) {
    const int64_t styleSheet = format.style_sheet_id;
    const bool newPage = (format.par_flags & kPgParNewArea) != 0;
    ParagraphFacts facts;
    facts.mNewPage = newPage;
    if (HoldsDualDialogue(style)) {
        facts.mType = kQSDualDialogueHolderType;
        return facts;
    }
    if (const QSElementList* elements = text.GetElementList()) {
        const auto& byStyle = elements->GetStyleSheetMap();
        const auto found = byStyle.find(static_cast<int32_t>(std::llabs(styleSheet)));
        if (found != byStyle.end())
            facts.mType = found->second->GetPaginateAsType();
    }
    return facts;
}

void CollectLines(QSSPText& text, rozav_rec* rec, const text_block* block,
                  std::vector<QSPaginationLine>& lines) {
    if (block->flags & kPgBlockSkipped)
        return;
    const QSLockedPageMgr& locked = text.PageNumbers().GetLockedPageMgr();
    ParagraphFacts facts;
    int paragraph = -1;
    PgEngineLocked<point_start> runs(block->lines);
    PgEngineParFormatWalk formats(rec, block->begin);
    PgEngineStyleRunWalk styles(rec, block->begin);
    for (int64_t i = 0; i < runs.Count() && runs[i].flags != kPgRunTerminator; ++i) {
        if (!(runs[i].flags & kPgRunStartsLine))
            continue;
        const int offset = static_cast<int>(block->begin + runs[i].offset);
        const bool starts = (runs[i].flags & kPgRunFirstParLine) != 0;
        if (starts || paragraph < 0) {
            // Only a block that begins inside a paragraph asks where the paragraph starts.
            int64_t start = offset;
            if (!starts) {
                int64_t end = offset;
                PgEngineGetParagraphRange(rec, offset, &start, &end);
            }
            paragraph = static_cast<int>(start);
            facts = FactsAt(text, formats.At(offset), styles.At(offset));
        }
        lines.push_back({offset, runs[i].page_rect_index, paragraph, facts.mType, starts,
                         facts.mNewPage, locked.FindPageRun(offset) != nullptr});
    }
}

int& NestedLayouts() {
    // A plain static: the nesting guard of layouts, back at 0 after each layout.
    static int sDepth = 0;
    return sDepth;
}

uint64_t& LayoutPasses() {
    // A plain static: a pass counter compared only within one layout.
    static uint64_t sPasses = 0;
    return sPasses;
}

void LayOutAgain(rozav_rec* rec, text_block* block) {
    block->flags |= kPgBlockNeedsLayout;
    if (rec->hooks.build_line_hook)
        rec->hooks.build_line_hook(rec, block, nullptr, 0);
}

// Breaks the page before the offset, a line end first when it lies inside a line, and lays
// out again from the block that holds it.
void BreakBefore(QSSPText& text, rozav_rec* rec, text_block* block, text_block* previous,
                 int offset, bool insideLine) {
    // The breaks decided before in this layout stay, since the engine keeps one pending page
    // break at a time and the line-start hook hands it the next.
    QSPendingBreaks* outer = text.HookState().GetHookPointer();
    QSPendingBreaks breaks = outer ? *outer : QSPendingBreaks{};
    const auto add = [](std::vector<int>& offsets, int at) {
        offsets.insert(std::upper_bound(offsets.begin(), offsets.end(), at), at);
    };
    if (insideLine)
        add(breaks.mLineEnds, offset);
    add(breaks.mPageStarts, offset);
    // The lines from the break on move to the next page, above an edit that caused it too; the
    // lines before it stay as they are, so the layout again starts at the break's line. Only
    // that line is measured again: the lines after it keep their text and move with it.
    const bool reachesBack = previous && offset < block->begin;
    text_block* broken = reachesBack ? previous : block;
    PgEngineInvalidateEditedLines(rec, broken, offset, 1);
    text.HookState().SetHookPointer(&breaks);
    ++NestedLayouts();
    LayOutAgain(rec, broken);
    if (reachesBack)
        LayOutAgain(rec, block);
    rec->break_before = 0;
    --NestedLayouts();
    text.HookState().SetHookPointer(outer);
}

} // namespace

const QSPaginationRule& QSGetPaginationRule(int32_t paginateAsType) {
    for (const Row& row : kRows)
        if (row.mType == paginateAsType)
            return row.mRule;
    return kKeepLinesTogether;
}

QSPageEnd QSFindPageEnd(const std::vector<QSPaginationLine>& lines, int first,
                        const QSSentenceStartsIn& sentenceStarts, bool atSentences) {
    if (first <= 0 || first >= static_cast<int>(lines.size()))
        return {first, -1};
    return PageEndFinder(lines, sentenceStarts, atSentences).Find(first);
}

std::vector<int> QSFindSentenceStarts(const uint16_t* units, int64_t count, int64_t base,
                                     int64_t from, int64_t to) {
    std::vector<int> starts;
    // The scan begins at a character that no stop, closing mark or space comes before, where a
    // scan from the text's start would stand in the same state.
    int64_t i = std::clamp<int64_t>(from - base, 0, count);
    while (i > 0 && (units[i - 1] == ' ' || ClosesSentence(units[i - 1]) ||
                     EndsSentence(units[i - 1])))
        --i;
    const int64_t last = std::clamp<int64_t>(to - base, 0, count);
    for (; i < last; ++i) {
        const uint16_t c = units[i];
        if (!EndsSentence(c))
            continue;
        int64_t j = i + 1;
        if (c == '.') {
            while (j < count && units[j] == '.')
                ++j;
            if (j - i >= kEllipsisPeriods) {
                i = j - 1;
                continue;
            }
        }
        while (j < count && ClosesSentence(units[j]))
            ++j;
        if (j >= count || units[j] != ' ')
            continue;
        while (j < count && units[j] == ' ')
            ++j;
        if (j < count && units[j] != '\r')
            starts.push_back(static_cast<int>(base + j));
        i = j - 1;
    }
    return starts;
}

void QSPaginateBlock(QSSPText& text, rozav_rec* rec, text_block* block) {
    const uint64_t pass = ++LayoutPasses();
    PgEngineDefaultKeepTogether(rec, block, nullptr, block->begin, block->end, 5);
    // The default laid the block out again, and that layout ran this step already.
    if (pass != LayoutPasses())
        return;
    if (!(rec->page_settings.page_flags & kPgPageRepeatVertical) ||
        (block->flags & kPgBlockSkipped) || NestedLayouts() >= kMaxNestedLayouts)
        return;

    text_block* previous = nullptr;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        const int64_t index = block - blocks.Get();
        if (index > 0 && index < blocks.Count())
            previous = &blocks[index - 1];
    }
    std::vector<QSPaginationLine> lines;
    if (previous)
        CollectLines(text, rec, previous, lines);
    const int firstOwn = static_cast<int>(lines.size());
    CollectLines(text, rec, block, lines);
    const auto lineAt = [&](int offset) {
        for (int i = firstOwn; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<size_t>(i)].mOffset == offset)
                return i;
        return -1;
    };

    // Locked pages begin where they were locked, before any rule is asked.
    const QSLockedPageMgr& locked = text.PageNumbers().GetLockedPageMgr();
    const QSGenericRange<int> range{static_cast<int>(block->begin), static_cast<int>(block->end)};
    for (int at = locked.GetNextLockedBreak(range.start - 1, range), last = range.start - 1;
         at > last; last = at, at = locked.GetNextLockedBreak(at, range)) {
        const int i = lineAt(at);
        if (i > 0 &&
            lines[static_cast<size_t>(i - 1)].mPage == lines[static_cast<size_t>(i)].mPage) {
            BreakBefore(text, rec, block, previous, at, false);
            return;
        }
    }

    const bool atSentences = text.BreakSettings().GetBreakDialogueAndActionAtSentences();
    // Only splits at sentence ends read the sentence starts, only where a page ends, and only
    // those of the lines the split is tried at.
    const QSSentenceStartsIn sentences = [block](int from, int to) {
        return FindSentenceStarts(block, from, to);
    };
    for (int i = std::max(firstOwn, 1); i < static_cast<int>(lines.size()); ++i) {
        if (lines[static_cast<size_t>(i)].mPage == lines[static_cast<size_t>(i - 1)].mPage)
            continue;
        const QSPageEnd end = QSFindPageEnd(lines, i, sentences, atSentences);
        if (end.mSentenceStart >= 0) {
            BreakBefore(text, rec, block, previous, end.mSentenceStart, true);
            return;
        }
        if (end.mLine >= 0 && end.mLine != i) {
            BreakBefore(text, rec, block, previous, lines[static_cast<size_t>(end.mLine)].mOffset,
                        false);
            return;
        }
    }
}
