// Page text, region text and word lists. Reading order and raw order are the library's own;
// the other layouts are the layer's, from the same word boxes that the word lists give.
#include "formats/pdf/QSPdf.h"

#include "formats/pdf/reader/QSPdfInternals.h"
#include "formats/pdf/reader/QSPdfLayout.h"

#include <algorithm>
#include <new>

namespace {

// The options of the library's word list that bring the font size.
constexpr int kWithFonts = 1;
// RangeText puts one after each page it visits, the last included, so a range of three pages gives
// three breaks when the setting asks for them.
constexpr char kPageBreak = '\f';

// Two corners in text coordinates, y growing downwards. Inside needs mX0 <= mX1 and mY0 <= mY1, so
// build one through Ordered.
struct Rect {
    double mX0;
    double mY0;
    double mX1;
    double mY1;
};

// Callers may name any two opposite corners. Points turned by ToText need this too, since the flip
// swaps upper and lower: under a crop top of 800, y from 100 to 200 becomes 700 to 600, and is put
// back as 600 to 700.
Rect Ordered(double x0, double y0, double x1, double y1) {
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

// The box's centre decides, so a word cut by the edge is taken whole or not at all. With mX1 at
// 100, a box from 90 to 110 is in and one from 92 to 112, centred on 102, is out. The edges count
// as inside, so a word centred on an edge that two rectangles share belongs to both.
bool Inside(const poppler::rectf& box, const Rect& rect) {
    const double x = (box.left() + box.right()) / 2;
    const double y = (box.top() + box.bottom()) / 2;
    return x >= rect.mX0 && x <= rect.mX1 && y >= rect.mY0 && y <= rect.mY1;
}

// A point of the page's own coordinates in text coordinates: from the crop box's top left,
// y growing downwards.
void ToText(const poppler::page& page, double* x, double* y) {
    // In the page's own coordinates y grows upwards, so the crop box's bottom(), its larger y, is
    // its upper edge. With a crop box from (10, 20) to (210, 320), the point (60, 300) becomes
    // (50, 20).
    const poppler::rectf crop = page.page_rect(poppler::crop_box);
    *x -= crop.left();
    *y = crop.bottom() - *y;
}

// Needed only for text the library lays out, which ends its lines with a bare newline; QSPdfLayOut
// is handed the end-of-line text and writes it itself.
std::string WithEol(const std::string& text) {
    const std::string& eol = QSPdfTheSettings().mEol;
    if (eol == "\n")
        return text;
    std::string converted;
    for (const char c : text)
        converted += c == '\n' ? eol : std::string(1, c);
    return converted;
}

// The fields are filled by position, so their order must match QSPdfLaidWord. The length counts
// the units of the library's string, not encoded bytes, because the character width is the box's
// width divided by it. A font size of 0 makes the line grouping fall back on the box's height.
QSPdfLaidWord Laid(const poppler::text_box& box) {
    const poppler::rectf bounds = box.bbox();
    return {QSPdfEncode(box.text()), bounds.left(), bounds.top(), bounds.right(), bounds.bottom(),
            int(box.text().size()), box.has_font_info() ? box.get_font_size() : 0};
}

// The text of the boxes inside the rectangle (all of them without one) in the control's layout.
std::string LayOut(const poppler::page& page, const std::vector<poppler::text_box>& boxes,
                   const QSPdfTextControl& control, const Rect* rect) {
    if (control.mMode == QSPdfLayoutMode::kReadingOrder || control.mMode == QSPdfLayoutMode::kRaw) {
        // An empty area asks the library for the whole page. Otherwise poppler::rectf takes a
        // corner with a width and a height, hence the differences.
        const poppler::rectf area =
            rect
                ? poppler::rectf(rect->mX0, rect->mY0, rect->mX1 - rect->mX0, rect->mY1 - rect->mY0)
                : poppler::rectf();
        const auto mode = control.mMode == QSPdfLayoutMode::kRaw
                              ? poppler::page::raw_order_layout
                              : poppler::page::non_raw_non_physical_layout;
        return WithEol(QSPdfEncode(page.text(area, mode)));
    }
    std::vector<QSPdfLaidWord> words;
    for (const poppler::text_box& box : boxes)
        if ((!rect || Inside(box.bbox(), *rect)) &&
            !(control.mDiscardDiagonal && box.rotation() != 0))
            words.push_back(Laid(box));
    return QSPdfLayOut(words, control.mFixedPitch, control.mFixedLineSpacing,
                       QSPdfTheSettings().mEol);
}

std::string RangeText(QSPdfDocument* document, int firstPage, int lastPage) {
    const int count = document->mDocument->pages();
    const int first = std::max(firstPage, 1);
    // A last page below the first or past the end means the document's last page. In ten pages, 3
    // to 5 reads three pages, while 3 to 0 and 3 to 99 both read 3 to 10. A first page past the
    // end leaves the loop without a turn and the text empty.
    const int last = lastPage < count && lastPage >= first ? lastPage : count;
    const QSPdfTextControl& control = QSPdfTheSettings().mControl;
    std::string text;
    for (int number = first; number <= last; ++number) {
        // A page the library cannot make (a damaged page tree) gives no text; its break stays,
        // so the pages after it keep their places.
        const std::unique_ptr<poppler::page> page = QSPdfPage(document, number);
        if (page)
            text += LayOut(*page, page->text_list(kWithFonts), control, nullptr);
        if (QSPdfTheSettings().mPageBreaks)
            text += kPageBreak;
    }
    return text;
}

// The state for region text and word lists, made again when the layout mode or the fixed pitch
// changed since it was made; the page rendered into it, or null for a page outside the
// document or a document that does not allow copying.
std::unique_ptr<poppler::page> Prepare(QSPdfDocument* document, int number) {
    if (!document)
        return nullptr;
    const QSPdfTextControl& control = QSPdfTheSettings().mControl;
    std::unique_ptr<QSPdfPageTextState>& state = document->mState;
    // A new state starts with no rendered page, so the boxes are read again below even for the
    // same page number. The old word list goes with the old state, and with it every word pointer
    // handed out from it.
    if (!state || state->mControl.mMode != control.mMode ||
        state->mControl.mFixedPitch != control.mFixedPitch) {
        state = std::make_unique<QSPdfPageTextState>();
        state->mControl = control;
    }
    // Comes after the state is made, so that whenever a page is returned document->mState is set;
    // MakeWords and RegionText dereference it on that ground.
    if (!QSPdfOkToCopy(document))
        return nullptr;
    std::unique_ptr<poppler::page> page = QSPdfPage(document, number);
    // Repeated calls for one page reuse its boxes. Moving to another page drops the word list,
    // even when only region text was asked for, so a list never stands beside another page's
    // boxes.
    if (page && state->mRenderedPage != number) {
        state->mWords.reset();
        state->mBoxes = page->text_list(kWithFonts);
        // Set last: if reading the boxes throws, the number still names the page whose boxes are
        // held.
        state->mRenderedPage = number;
    }
    return page;
}

// Raw order keeps the library's order; every other mode lists the words as its text reads them,
// so that a text's lines and the word list agree.
std::vector<const poppler::text_box*>
InListOrder(const std::vector<const poppler::text_box*>& boxes, const QSPdfTextControl& control) {
    if (control.mMode == QSPdfLayoutMode::kRaw)
        return boxes;
    // Element i of the laid words is made from element i of the boxes, which lets the indices in
    // the reading lines pick the boxes again. Keep the two in step: skipping a box here would
    // shift all that follow.
    std::vector<QSPdfLaidWord> laid;
    for (const poppler::text_box* box : boxes)
        laid.push_back(Laid(*box));
    std::vector<const poppler::text_box*> ordered;
    for (const QSPdfReadingLine& line : QSPdfReadingLines(laid))
        for (const size_t i : line.mWords)
            ordered.push_back(boxes[i]);
    return ordered;
}

void MakeWords(QSPdfDocument* document, int number, const Rect* rect) {
    try {
        const std::unique_ptr<poppler::page> page = Prepare(document, number);
        if (!page)
            return;
        const poppler::rectf crop = page->page_rect(poppler::crop_box);
        QSPdfPageTextState& state = *document->mState;
        // These point into the state's boxes, which must not change until the words are copied out
        // of them below.
        std::vector<const poppler::text_box*> boxes;
        for (const poppler::text_box& box : state.mBoxes)
            if (!rect || Inside(box.bbox(), *rect))
                boxes.push_back(&box);
        auto words = std::make_unique<std::vector<QSPdfWord>>();
        for (const poppler::text_box* box : InListOrder(boxes, state.mControl)) {
            // The word copies all it needs, the crop corner included, so the user-space getters
            // work from the word alone without making the page again.
            QSPdfWord word{box->text(), box->bbox(), {}, box->get_font_size(), box->rotation(),
                           box->has_space_after(), box->get_font_name(), crop.left(),
                           crop.bottom()};
            // One box for each unit of the word's text, so QSPdfGetWordLength is also the bound
            // for a character index.
            for (size_t i = 0; i < box->text().size(); ++i)
                word.mCharBoxes.push_back(box->char_bbox(i));
            words->push_back(std::move(word));
        }
        // The list is put in place only when complete; running out of memory midway never leaves a
        // partly filled one.
        state.mWords = std::move(words);
    } catch (const std::bad_alloc&) {
    }
}

char* RegionText(QSPdfDocument* document, int number, int* length, const Rect& rect) {
    if (length)
        *length = 0;
    try {
        const std::unique_ptr<poppler::page> page = Prepare(document, number);
        if (!page)
            return nullptr;
        const QSPdfPageTextState& state = *document->mState;
        return QSPdfBuffer(LayOut(*page, state.mBoxes, state.mControl, &rect), length);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void Fill(const poppler::rectf& box, double* xMin, double* yMin, double* xMax, double* yMax) {
    *xMin = box.left();
    *yMin = box.top();
    *xMax = box.right();
    *yMax = box.bottom();
}

// A box of the word's page in the page's own coordinates, y growing upwards.
void FillUser(const QSPdfWord& word, const poppler::rectf& box, double* xMin, double* yMin,
              double* xMax, double* yMax) {
    *xMin = word.mCropLeft + box.left();
    *xMax = word.mCropLeft + box.right();
    *yMin = word.mCropTop - box.bottom();
    *yMax = word.mCropTop - box.top();
}

} // namespace

// Reads the pages afresh with the current settings and leaves the document's page-text state
// alone, so a word list made earlier survives this call.
char* QSPdfGetPageText(QSPdfDocument* document, int firstPage, int lastPage, int* length) {
    if (length)
        *length = 0;
    if (!QSPdfOkToCopy(document))
        return nullptr;
    try {
        return QSPdfBuffer(RangeText(document, firstPage, lastPage), length);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

char* QSPdfGetRegionText(QSPdfDocument* document, int page, int* length, double x0, double y0,
                         double x1, double y1) {
    return RegionText(document, page, length, Ordered(x0, y0, x1, y1));
}

char* QSPdfGetRegionTextUser(QSPdfDocument* document, int page, int* length, double x0,
                             double y0, double x1, double y1) {
    // This page serves only for its crop box; RegionText gets its own through Prepare. The length
    // is cleared here because a missing page returns before RegionText could do it.
    const std::unique_ptr<poppler::page> found = QSPdfPage(document, page);
    if (!found) {
        if (length)
            *length = 0;
        return nullptr;
    }
    ToText(*found, &x0, &y0);
    ToText(*found, &x1, &y1);
    return RegionText(document, page, length, Ordered(x0, y0, x1, y1));
}

void QSPdfMakeWordList(QSPdfDocument* document, int page) {
    MakeWords(document, page, nullptr);
}

void QSPdfMakeWordListForRect(QSPdfDocument* document, int page, double x0, double y0, double x1,
                              double y1) {
    const std::unique_ptr<poppler::page> found = QSPdfPage(document, page);
    if (!found)
        return;
    ToText(*found, &x0, &y0);
    ToText(*found, &x1, &y1);
    const Rect rect = Ordered(x0, y0, x1, y1);
    MakeWords(document, page, &rect);
}

// Tells only whether a list exists: an empty list still gives 1, where the word count gives 0.
int QSPdfGetWordListDirection(const QSPdfDocument* document) {
    return document && document->mState && document->mState->mWords ? 1 : 0;
}

int QSPdfGetWordCount(const QSPdfDocument* document) {
    if (!document || !document->mState || !document->mState->mWords)
        return 0;
    return int(document->mState->mWords->size());
}

// The count is 0 without a document, state or list, so the range check also guards the
// dereferences below. The pointer leads into the list and ends when the list is made again or
// dropped.
const QSPdfWord* QSPdfGetWord(const QSPdfDocument* document, int index) {
    if (index < 0 || index >= QSPdfGetWordCount(document))
        return nullptr;
    return &(*document->mState->mWords)[size_t(index)];
}

char* QSPdfGetWordText(const QSPdfWord* word, int* length) {
    if (length)
        *length = 0;
    return word ? QSPdfBuffer(QSPdfEncode(word->mText), length) : nullptr;
}

// Without a word the four outputs keep their values, so set them beforehand if the word may be
// null. With one, all four are written and none may be null.
void QSPdfGetWordBBox(const QSPdfWord* word, double* xMin, double* yMin, double* xMax,
                      double* yMax) {
    if (word)
        Fill(word->mBox, xMin, yMin, xMax, yMax);
}

void QSPdfGetCharBBox(const QSPdfWord* word, int index, double* xMin, double* yMin, double* xMax,
                      double* yMax) {
    if (word && index >= 0 && size_t(index) < word->mCharBoxes.size())
        Fill(word->mCharBoxes[size_t(index)], xMin, yMin, xMax, yMax);
}

// Undoes the flip of ToText: with a crop top of 800, a box from y 100 down to 112 gives yMin 688
// and yMax 700.
void QSPdfGetWordBBoxUser(const QSPdfWord* word, double* xMin, double* yMin, double* xMax,
                          double* yMax) {
    if (word)
        FillUser(*word, word->mBox, xMin, yMin, xMax, yMax);
}

void QSPdfGetCharBBoxUser(const QSPdfWord* word, int index, double* xMin, double* yMin,
                          double* xMax, double* yMax) {
    if (word && index >= 0 && size_t(index) < word->mCharBoxes.size())
        FillUser(*word, word->mCharBoxes[size_t(index)], xMin, yMin, xMax, yMax);
}

char* QSPdfGetWordFontName(const QSPdfWord* word, int* length) {
    if (length)
        *length = 0;
    try {
        return word ? QSPdfBuffer(word->mFontName, length) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Counts units of the library's string, not the bytes QSPdfGetWordText returns: an accented letter
// can count once here and take two bytes in UTF-8.
int QSPdfGetWordLength(const QSPdfWord* word) {
    return word ? int(word->mText.size()) : 0;
}

double QSPdfGetWordFontSize(const QSPdfWord* word) {
    return word ? word->mFontSize : 0;
}

int QSPdfGetWordRotation(const QSPdfWord* word) {
    // The library gives the rotation in quarter turns from 0 to 3; 3 becomes 270 degrees.
    return word ? word->mRotation * 90 : 0;
}

int QSPdfGetWordSpaceAfter(const QSPdfWord* word) {
    return word && word->mSpaceAfter ? 1 : 0;
}
