// Where a script's pages may end. Each paragraph follows the rules of the element it paginates
// as; the rules are one table, so that changing how a kind of paragraph breaks is one row.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct rozav_rec;
struct text_block;
class QSSPText;

// What the pagination step asks of the lines while it lays a block out again: lines that end
// at offsets inside them, and pages that begin at line starts. Offsets ascend.
struct QSPendingBreaks {
    std::vector<int> mLineEnds;
    std::vector<int> mPageStarts;
};

struct QSPaginationRule {
    // Never the last paragraph of a page: it moves on with what follows.
    bool mKeepWithNext = false;
    // Never the first paragraph of a page: the end of the paragraph before comes along.
    bool mNotFirst = false;
    // A page may end inside it; otherwise it moves whole.
    bool mMaySplit = false;
    // Its lines are counted over its whole speech, the cue left out.
    bool mInSpeech = false;
    // With the sentence switch on, a split must follow a sentence end.
    bool mAtSentenceEnds = false;
    // The lines a split leaves on each page.
    int mMinLines = 0;
};

// What a paragraph holding a dual dialogue paginates as: its one line, as tall as the taller
// column, moves whole.
constexpr int32_t kQSDualDialogueHolderType = -1;

// The rule of a paginate-as element type; types without a row keep their lines together.
const QSPaginationRule& QSGetPaginationRule(int32_t paginateAsType);

// One laid-out line as pagination sees it.
struct QSPaginationLine {
    int mOffset = 0;
    int64_t mPage = 0;
    // The paragraph's start, its paginate-as type, and whether this line begins it.
    int mParagraph = 0;
    int32_t mType = 0;
    bool mStartsParagraph = false;
    // The paragraph starts a new page by its own format.
    bool mNewPage = false;
    // A locked page begins here.
    bool mLocked = false;
};

// Where the page before a line must end instead: before the line at mLine, or, when
// mSentenceStart is set, at that offset inside the line before mLine.
struct QSPageEnd {
    int mLine = -1;
    int mSentenceStart = -1;
};

// The sentence starts among the offsets [from, to), in ascending order; starts outside the
// range may come too.
using QSSentenceStartsIn = std::function<std::vector<int>(int from, int to)>;

// The page end that the rules ask for at the page that begins at line `first` of the lines;
// mLine == first when the natural end stands. Sentence starts are asked only for the lines a
// split is tried at. Never answers a line at or before the first line of the page that ends
// there.
QSPageEnd QSFindPageEnd(const std::vector<QSPaginationLine>& lines, int first,
                        const QSSentenceStartsIn& sentenceStarts, bool atSentences);

// The sentence starts among the offsets [from, to) of a text whose first unit lies at offset
// `base`: the first character after a full stop, question or exclamation mark, the closing
// quotes and brackets after it, and spaces, at the end of no paragraph. Three periods or more
// are an ellipsis and end no sentence, as the engine text's sentences have it. Each is found as
// a scan from the text's start finds it; a start just outside the range may come too.
std::vector<int> QSFindSentenceStarts(const uint16_t* units, int64_t count, int64_t base,
                                     int64_t from, int64_t to);

// The script's pagination step for a block just laid out: the default keep-together first,
// then the forced breaks of locked pages, then the table, laying the block (and, when a rule
// reaches back, the block before it) out again.
void QSPaginateBlock(QSSPText& text, rozav_rec* rec, text_block* block);
