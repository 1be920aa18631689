/*
 * Turns a PDF into script text and finds its header, footer and title page by comparing words and
 * their places from page to page. ImportFromMemory opens the document; ExtractScriptText settles
 * the title and front matter pages, then the header and footer edges, and last takes each script
 * page between those edges and joins dialogue that a page break split. The document holds one word
 * list at a time, so a helper that makes a list for a page replaces the one before it. The Apply
 * methods put the results into a script document, with a page number label in the placeholder's
 * place.
 */
#include "formats/pdf/QSPDFImporterHelper.h"

#include "core/base/QSException.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSRomanNumeral.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/pdf/QSPdf.h"
#include "formats/pdf/QSPdfReaderModule.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {
// A word's box in points. In the word lists y grows downwards: yMin is the top of a word, and a
// lower line has larger values.
struct Box {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

// One of these ends the words taken as a possible header. They are compared in exact case, so
// "Day" in a title does not end it.
constexpr std::array<const char*, 10> kSceneStartWords = {
    "INT.", "EXT.", "I/E.", "(CONT'D)", "DAY", "NIGHT", "DAWN", "DUSK", "EVENING", "FADE"};
// Compared with words already put in upper case, so "Cast" on a page counts as well.
constexpr std::array<const char*, 19> kFrontMatterHeadings = {
    "LIST",     "CAST",      "CASTS",      "SET",   "SETS",     "SETTING",  "INFO",
    "LOCATION", "LOCATIONS", "CHARACTER",  "CHARACTERS", "ACKNOWLEDGMENTS", "NOTES",
    "SONG",     "SONGS",     "EPIGRAPH",   "REVISION", "INTERIORS", "EXTERIORS"};

// The headings that name a page only with the word after them.
const char* SecondWordOf(const std::string& heading) {
    if (heading == "SET" || heading == "LOCATION" || heading == "CHARACTER" || heading == "SONG")
        return "LIST";
    if (heading == "SETTING")
        return "INFO";
    if (heading == "REVISION")
        return "HISTORY";
    return nullptr;
}

template <size_t N>
bool IsOneOf(const std::string& word, const std::array<const char*, N>& set) {
    return std::any_of(set.begin(), set.end(), [&](const char* entry) { return word == entry; });
}

std::string Upper(std::string text) {
    QSStringUtils::ToUpper(text);
    return text;
}

// Byte for byte, so that positions in the upper-cased text are positions in the text.
std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

// A line feed is not blank here, so Trim and TrimStart stop at one and leave line breaks in place.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Trim(const std::string& text) {
    size_t start = 0;
    size_t end = text.size();
    while (start < end && IsBlank(text[start]))
        ++start;
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

void TrimStart(std::string& text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    text.erase(0, start);
}

// Takes over a buffer of the PDF library: copies it into a string and frees it. A null buffer or a
// length of zero or less gives an empty string.
std::string TakeBuffer(char* buffer, int length) {
    std::string text = buffer && length > 0 ? std::string(buffer, size_t(length)) : std::string();
    QSPdfFree(buffer);
    return text;
}

std::string PageText(QSPdfDocument* document, int page) {
    int length = 0;
    char* buffer = QSPdfGetPageText(document, page, page, &length);
    return TakeBuffer(buffer, length);
}

std::string RegionText(QSPdfDocument* document, int page, double x0, double y0, double x1,
                       double y1) {
    int length = 0;
    char* buffer = QSPdfGetRegionText(document, page, &length, x0, y0, x1, y1);
    return TakeBuffer(buffer, length);
}

// The index counts in the word list made last, so the caller must have made the list of the page
// it means. An index without a word gives no box.
std::optional<Box> WordBox(QSPdfDocument* document, int index) {
    const QSPdfWord* word = QSPdfGetWord(document, index);
    if (word == nullptr)
        return std::nullopt;
    Box box;
    QSPdfGetWordBBox(word, &box.xMin, &box.yMin, &box.xMax, &box.yMax);
    return box;
}

// Puts single spaces between the words. OnlyFooterBelow splits the footer at those spaces again,
// so the two must agree.
std::string Join(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty())
            joined += ' ';
        joined += word;
    }
    return joined;
}

// The words the page repeats of a header or footer candidate may differ in one digit only,
// the page's being one more: the page number. The candidate's word then carries the
// placeholder in that digit's place.
bool TakePageNumber(std::string& candidate, const std::string& word) {
    // The lengths must agree before std::mismatch, which reads the second word as far as the first
    // one reaches. It also means that "9." followed by "10." is not taken for a page number.
    if (candidate.size() != word.size())
        return false;
    const auto diff = std::mismatch(candidate.begin(), candidate.end(), word.begin());
    // Equal words hold no changing number, so there is nothing to replace.
    if (diff.first == candidate.end())
        return false;
    const char was = *diff.first;
    const char is = *diff.second;
    // The digit must go up by exactly one from the candidate's page to this page: "4." and then
    // "5." gives the placeholder and a full stop, while "4." and then "6." is refused.
    if (was < '0' || was > '9' || is < '0' || is > '9' || is != was + 1)
        return false;
    const size_t at = size_t(diff.first - candidate.begin());
    std::string replaced = word;
    replaced.replace(at, 1, QSPDFImporterHelper::kPageNumberPlaceholder);
    candidate = replaced;
    return true;
}

// Returns at most the given number of words from the top of the page, and leaves that page's list
// as the current one.
std::vector<std::string> PageWords(QSPdfDocument* document, int page, int most) {
    QSPdfMakeWordList(document, page);
    const int count = std::min(most, QSPdfGetWordCount(document));
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
        words.push_back(QSPDFImporterHelper::GetWordText(document, i));
    return words;
}

// Whether the word list's word at index closes a header: the body's first word follows it on a
// lower line, apart from it. A header's last word at the foot or within a line of the body
// would take the body for the header.
bool EndsAHeader(QSPdfDocument* document, int index) {
    const auto box = WordBox(document, index);
    const auto below = WordBox(document, index + 1);
    // The gap must be at least half the height of the lower word. A header ending at 48 above a
    // word from 72 to 84 has a gap of 24 against 6 and passes; a word on the same line gives a
    // negative gap and fails.
    return box && below && below->yMin - box->yMax >= 0.5 * (below->yMax - below->yMin);
}

// One of the pages after the header's model page, word by word from the top. Page 5 may cut
// the candidate short after a match; page 6 must repeat it.
bool CompareHeaderPage(QSPdfDocument* document, int page, bool mayCut,
                       std::vector<std::string>& candidate, int& numberAt, double& noted) {
    QSPdfMakeWordList(document, page);
    // The same limit of 35 words as the candidate has, since more could not be compared.
    const int count = std::min(35, QSPdfGetWordCount(document));
    size_t k = 0;
    for (int i = 0; i < count && k < candidate.size(); ++i) {
        const std::string word = QSPDFImporterHelper::GetWordText(document, i);
        // Once a word is known to hold the page number it matches whatever stands in its place,
        // because the candidate now carries the placeholder and would not equal the page's text.
        bool equal = word == candidate[k] || numberAt == int(k);
        // Tried while no number has been found, so a header can have one changing word and no
        // more.
        if (!equal && numberAt < 0 && TakePageNumber(candidate[k], word)) {
            numberAt = int(k);
            equal = true;
        }
        if (!equal) {
            // Words after the first difference are taken as body text that followed the header on
            // the model page. If two words match and the third differs, the candidate keeps two;
            // at least one must have matched.
            if (mayCut && k > 0) {
                candidate.resize(k);
                return true;
            }
            return false;
        }
        // The candidate's last word has matched. It must also stand clear of the body, and its
        // lower edge is handed back as the place where the body may begin.
        if (k + 1 == candidate.size()) {
            if (!EndsAHeader(document, i))
                return false;
            noted = WordBox(document, i)->yMax;
            return true;
        }
        ++k;
    }
    return k >= candidate.size() && !candidate.empty();
}

// Also true for an empty list. Stars alone are revision marks in the margin and not a footer.
bool OnlyStars(const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(),
                       [](const std::string& word) { return word == "*"; });
}

// One of the pages after the footer's model page, from the bottom.
bool CompareFooterPage(QSPdfDocument* document, int page, bool mayCut,
                       std::vector<std::string>& candidate, int& numberAt) {
    QSPdfMakeWordList(document, page);
    const int count = QSPdfGetWordCount(document);
    const int limit = std::min(25, count);
    // Words are counted from the end, and numberAt is stored in the same way. Cutting words off
    // the front of the candidate therefore does not move the number's place.
    int fromEnd = 0;
    for (int i = 0; i < limit && fromEnd < int(candidate.size()); ++i) {
        const int index = count - 1 - i;
        const size_t at = candidate.size() - 1 - size_t(fromEnd);
        const std::string word = QSPDFImporterHelper::GetWordText(document, index);
        bool equal = word == candidate[at] || numberAt == fromEnd;
        if (!equal && numberAt < 0 && TakePageNumber(candidate[at], word)) {
            numberAt = fromEnd;
            equal = true;
        }
        if (!equal) {
            if (mayCut && fromEnd > 0) {
                // Drops the differing word and those before it. In a candidate of five where the
                // last two match, at is 2, so words 0 to 2 go and two stay.
                candidate.erase(candidate.begin(), candidate.begin() + long(at) + 1);
                return true;
            }
            return false;
        }
        // Tested once a word has matched, so that star marks at the foot of the page do not pass
        // as a footer.
        if (OnlyStars(candidate))
            return false;
        if (at == 0)
            return true;
        ++fromEnd;
    }
    return false;
}

// A footer is printed in the bottom margin, apart from the body: between its first line and the
// body's last stands at least half a line of space, and that line is at one height on every
// page; a page of nothing but repeated words has no footer. Words that end each
// page alike but run on from the body above them (a paragraph the pages repeat) are body text.
// The candidate loses its leading words up to the first that stands apart on every page; the
// result is that word's top on the last page, or nothing when no word does.
std::optional<double> KeepFooterApart(QSPdfDocument* document, const std::vector<int>& pages,
                                      std::vector<std::string>& candidate) {
    const size_t size = candidate.size();
    // Per page, the box of the word before the candidate (none when it is the page's first), then
    // its words'.
    std::vector<std::vector<std::optional<Box>>> tails;
    for (const int page : pages) {
        QSPdfMakeWordList(document, page);
        const int count = QSPdfGetWordCount(document);
        // A page with fewer words than the candidate cannot repeat it.
        if (count < int(size))
            return std::nullopt;
        std::vector<std::optional<Box>> tail;
        // Reads one word more than the candidate has: tail[0] is the word before it, and tail[j +
        // 1] is the candidate's word j.
        for (int i = count - int(size) - 1; i < count; ++i)
            tail.push_back(i >= 0 ? WordBox(document, i) : std::nullopt);
        tails.push_back(std::move(tail));
    }
    // Goes from the front and stops at the first word that stands apart on the given pages, so the
    // longest footer that passes is kept.
    for (size_t j = 0; j < size; ++j) {
        const std::optional<Box>& model = tails.front()[j + 1];
        const auto standsApart = [&](const std::vector<std::optional<Box>>& tail) {
            const std::optional<Box>& above = tail[j];
            const std::optional<Box>& word = tail[j + 1];
            // The word must be within one point of its height on the first of the pages.
            if (!word || std::abs(word->yMin - model->yMin) > 1)
                return false;
            // For a word from 720 to 732 the word before it must end at 714 or higher. Words on
            // one line fail this test, so a footer can begin just at the first word of a line.
            return above && word->yMin - above->yMax >= 0.5 * (word->yMax - word->yMin);
        };
        const bool apart = model && std::all_of(tails.begin(), tails.end(), standsApart);
        if (!apart)
            continue;
        candidate.erase(candidate.begin(), candidate.begin() + long(j));
        return tails.back()[j + 1]->yMin;
    }
    return std::nullopt;
}

// A footer word holding the page number's place stands for the same word with any number there.
bool FooterWordMatches(const std::string& footerWord, const std::string& word) {
    const std::string placeholder = QSPDFImporterHelper::kPageNumberPlaceholder;
    const size_t at = footerWord.find(placeholder);
    // Without the placeholder the words must be equal. With it, the parts before and after must
    // match and digits must stand between: a placeholder with a full stop matches "7." and "12."
    // but not "a.".
    if (at == std::string::npos)
        return footerWord == word;
    const std::string before = footerWord.substr(0, at);
    const std::string after = footerWord.substr(at + placeholder.size());
    // The comparison is "less or equal" so that at least one character is left for the number.
    if (word.size() <= before.size() + after.size() ||
        word.compare(0, before.size(), before) != 0 ||
        word.compare(word.size() - after.size(), after.size(), after) != 0)
        return false;
    const std::string number =
        word.substr(before.size(), word.size() - before.size() - after.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether everything the page prints from the footer's edge down is the footer, so that the
// page's body may stop at that edge without losing a word.
bool OnlyFooterBelow(QSPdfDocument* document, int page, const std::string& footer, double edge) {
    std::vector<std::string> footerWords;
    for (size_t start = 0; start < footer.size();) {
        // After the last word find gives npos, which min turns into the size; start then passes
        // the end and the loop stops.
        const size_t end = std::min(footer.find(' ', start), footer.size());
        footerWords.push_back(footer.substr(start, end - start));
        start = end + 1;
    }
    QSPdfMakeWordList(document, page);
    const int count = QSPdfGetWordCount(document);
    // The footer's words must be the last ones in the page's list; those from first on are
    // compared with it one by one.
    const int first = count - int(footerWords.size());
    if (first < 0)
        return false;
    for (int i = 0; i < count; ++i) {
        const auto box = WordBox(document, i);
        const bool below = box && box->yMax > edge;
        // A word before the footer must end at or above the edge, and a word from there on must
        // match. One failure of either kind means that the page has other text below the edge.
        if (i < first ? below
                      : !FooterWordMatches(footerWords[size_t(i - first)],
                                           QSPDFImporterHelper::GetWordText(document, i)))
            return false;
    }
    return true;
}

// A run this long marks an indented line or the gap between two columns in the text of a title
// page.
const std::string kTenSpaces(10, ' ');

// Lines are 12 points high and the first five are margin. A top of 132 gives 11 - 5 = 6, and
// anything above 72 gives 0.
int LineNumber(double yMin) {
    return std::max(0, int(yMin / 12.0 - 5.0));
}
} // namespace

std::string QSPDFImporterHelper::ImportFromMemory(const char* bytes, size_t length,
                                                  std::string& header, std::string& footer,
                                                  std::vector<QSTitlePageItem>& items) {
    // Tested before the library sees the bytes.
    if (int64_t(length) > kLargestPdf)
        throw QSException("The PDF is larger than 256 MB.", 0);
    QSPdfDocument* document = nullptr;
    // Null bytes are not passed on; -1 is neither of the two special results and ends in the
    // general message below.
    const int opened = bytes != nullptr ? QSPdfOpenMemory(&document, bytes, length) : -1;
    if (opened == kQSPdfNoReader)
        throw QSException("The PDF reader could not be loaded: " + QSPdfReaderModule::Error(), 0);
    if (opened == kQSPdfLocked)
        throw QSException("The PDF is protected by a password.", 0);
    if (opened != 0)
        throw QSException("PDF could not be opened.", 0);
    // Made as soon as the document is open, so that it is closed on every way out from here, the
    // exceptions below included.
    const std::unique_ptr<QSPdfDocument, void (*)(QSPdfDocument*)> closer(document, QSPdfClose);
    if (!QSPdfOkToCopy(document))
        throw QSException("The PDF does not allow its text to be copied.", 0);
    std::string text = ExtractScriptText(document, header, footer, items);
    // Pages of pictures alone, a scan for one, would open as an empty script without a word.
    if (items.empty() && header.empty() && footer.empty() &&
        text.find_first_not_of(" \t\r\n\f") == std::string::npos)
        throw QSException("The PDF holds no text: its pages may be scanned pictures.", 0);
    return text;
}

std::string QSPDFImporterHelper::ExtractScriptText(QSPdfDocument* document, std::string& header,
                                                   std::string& footer,
                                                   std::vector<QSTitlePageItem>& items) {
    // These settings belong to the library and not to the document, so they are made before the
    // first text is taken. The code below depends on them: it reads columns and indents from runs
    // of spaces and splits lines at a bare line feed.
    QSPdfSetSimpleLayout(1);
    QSPdfSetTextPageBreaks(0);
    QSPdfSetDiscardDiagonalText(1);
    QSPdfSetConfigLine("textEOL unix");
    QSPdfSetTextEncoding("UTF-8");

    const int pages = QSPdfGetPageCount(document);
    const int titlePage = FindTitlePage(document);
    // Without a title page the script begins on page 1. With a title page on 1 and front matter on
    // 2 and 3 it begins on 4.
    int firstScriptPage = 1;
    if (titlePage > 0) {
        const std::vector<int> frontMatter = FindFrontMatterPages(document, titlePage);
        ReadTitlePage(items, document, titlePage, false, -1);
        for (const int page : frontMatter)
            ReadTitlePage(items, document, page, true, page - titlePage);
        firstScriptPage = (frontMatter.empty() ? titlePage : frontMatter.back()) + 1;
    }

    // FindHeader returns -1 when it finds none; the body then begins at the top of the page.
    const double headerEdge = std::max(0.0, FindHeader(document, header));
    // The search begins on the second script page, or two pages after the title page, since a
    // first page is often printed without a footer.
    double footerEdge = FindFooter(document, footer, titlePage > 0 ? titlePage + 2 : 2);
    if (footerEdge < 0)
        footerEdge = QSPdfGetPageBoxY2(document, firstScriptPage, "media");
    const double pageRightEdge = QSPdfGetPageBoxX2(document, firstScriptPage, "media");
    // Passed by reference into GetPageText together with narrowed, so that a right edge moved in
    // on one page holds for the pages after it.
    double rightEdge = pageRightEdge;
    bool narrowed = false;

    std::string text;
    for (int page = firstScriptPage; page <= pages; ++page) {
        bool joined = false;
        // A page that prints more than the footer below its edge keeps its body to the foot.
        const double pageFooterEdge =
            footer.empty() || OnlyFooterBelow(document, page, footer, footerEdge)
                ? footerEdge
                : QSPdfGetPageBoxY2(document, firstScriptPage, "media");
        // The text so far goes in as well, because joining dialogue removes the end of it before
        // this page is added.
        std::string pageText = GetPageText(document, page, text, rightEdge, narrowed,
                                           pageRightEdge, headerEdge, pageFooterEdge, joined);
        // Pages that are not joined are parted by a line feed, unless the page brings its own.
        if (!joined && (pageText.empty() || pageText.front() != '\n'))
            pageText.insert(0, 1, '\n');
        text += pageText;
    }
    return text;
}

int QSPDFImporterHelper::FindTitlePage(QSPdfDocument* document) {
    // Looks at pages 1 to 3 at most and never at the last page, so that something is left to be
    // the script; a document of one page has no title page.
    const int last = std::min(QSPdfGetPageCount(document), 4) - 1;
    for (int page = 1; page <= last; ++page) {
        QSPdfMakeWordList(document, page);
        const auto box = WordBox(document, 0);
        if (!box)
            continue;
        const double centre = (box->yMin + box->yMax) * 0.5;
        // The first word of a title page stands well below the top margin, its centre between 117
        // and 447 points from the top. A page without words is passed over.
        if (centre > 117 && centre < 447)
            return page;
    }
    return -1;
}

std::vector<int> QSPDFImporterHelper::FindFrontMatterPages(QSPdfDocument* document,
                                                           int titlePage) {
    std::vector<int> pages;
    // Goes as far as page 7 at most and leaves out the last page. The pages must follow the title
    // page without a gap, since the first that does not fit ends the search.
    const int last = std::min(QSPdfGetPageCount(document), 8) - 1;
    for (int page = titlePage + 1; page <= last; ++page) {
        QSPdfMakeWordList(document, page);
        const int count = QSPdfGetWordCount(document);
        // A page with fewer than 75 words, or one whose first word is a Roman numeral, belongs to
        // the front matter whatever it says.
        bool joins = count < 75 || IsRomanNumeral(GetWordText(document, 0));
        const int half = int(QSPdfGetPageCropWidth(document, page) * 0.5);
        for (int i = 0; !joins && i < std::min(15, count); ++i) {
            const std::string word = Upper(GetWordText(document, i));
            if (!IsOneOf(word, kFrontMatterHeadings))
                continue;
            const char* second = SecondWordOf(word);
            // Headings such as "SET LIST" are decided by the second word. If the page ends after
            // the first one, the test of its place below decides.
            if (second != nullptr && i + 1 < count) {
                joins = Upper(GetWordText(document, i + 1)) == second;
                continue;
            }
            const auto box = WordBox(document, i);
            const double centre = box ? (box->xMin + box->xMax) * 0.5 : 0;
            // A heading of one word must be centred to within 18 points. On a page 612 wide the
            // middle is 306, so its centre must lie between 288 and 324.
            joins = centre > half - 18 && centre < half + 18;
        }
        if (!joins)
            break;
        pages.push_back(page);
    }
    return pages;
}

void QSPDFImporterHelper::ReadTitlePage(std::vector<QSTitlePageItem>& items,
                                        QSPdfDocument* document, int page, bool appended,
                                        int pageOffset) {
    // The page is read twice, as text for its lines and as a word list for their places. The two
    // are kept in step through wordIndex.
    std::string text = PageText(document, page);
    QSPdfMakeWordList(document, page);
    const int count = QSPdfGetWordCount(document);
    if (text.empty() || count == 0)
        return;
    const int middle = int(QSPdfGetPageCropWidth(document, page) * 0.5);
    // The middle band is 360 points wide: from 126 to 486 on a page of 612. Where a line's word
    // starts against this band decides its alignment.
    const int bandStart = middle - 180;
    const int bandEnd = middle + 180;
    const auto item = [](int line, int alignment, std::string words) {
        QSTitlePageItem made;
        made.mLine = line;
        made.mFontSize = 12;
        made.mAlignment = alignment;
        made.mText = std::move(words);
        return made;
    };

    int wordIndex = 0;
    std::optional<int> previousLine;
    bool firstLine = true;
    while (true) {
        const size_t start = text.find_first_not_of('\n');
        if (start == std::string::npos)
            break;
        text.erase(0, start);
        Box box = WordBox(document, wordIndex).value_or(Box{});
        const size_t end = text.find('\n');
        const std::string line = text.substr(0, end);

        // The first line of an appended page is put at the top of that page whatever its height.
        int number = appended && firstLine ? 0 : LineNumber(box.yMin);
        firstLine = false;
        if (appended)
            number += 54 * pageOffset;
        // Two lines less than 12 points apart can get the same number; the second then moves down
        // by one. Tops of 300 and 305 both give 20 and become 20 and 21.
        if (previousLine && number == *previousLine)
            ++number;
        previousLine = number;

        std::string trimmed = Trim(line);
        const int words = GetNumWordsInString(trimmed);
        const bool indented = line.find(kTenSpaces) == 0;
        const size_t columnGap = trimmed.find(kTenSpaces);
        // A gap of ten spaces inside the line means two columns. Both become items of the same
        // line number, the right one with a tab before it.
        if (trimmed.size() > 9 && columnGap != std::string::npos) {
            std::string right = trimmed.substr(columnGap);
            TrimStart(right);
            items.push_back(item(number, 0, trimmed.substr(0, columnGap)));
            items.push_back(item(number, 2, "\t" + right));
        } else {
            // The first word of a long indented line can stand far to the left although the line
            // is centred, so a word from its middle is used to find the alignment. The line number
            // has been worked out already and does not change.
            if (indented && trimmed.size() >= 44)
                box = WordBox(document, wordIndex + words / 2).value_or(box);
            int alignment;
            // More than 20 dots in a row are the leader of a contents line, and such a line gets
            // an alignment of its own.
            if (appended && trimmed.size() > 20 &&
                trimmed.find(std::string(21, '.')) != std::string::npos) {
                alignment = 3;
                const size_t dots = trimmed.find("..");
                // Takes the surplus out of the dots and so brings the line to 66 characters: a
                // line of 80 loses 14.
                if (trimmed.size() >= 67)
                    trimmed.erase(dots, trimmed.size() - 66);
            } else if (box.xMin < bandStart && !indented) {
                alignment = 0;
            } else if (box.xMin > bandEnd) {
                alignment = 2;
            } else {
                alignment = 1;
            }
            // A line that is just a Roman numeral is the page's own number and is left out.
            if (!IsRomanNumeral(trimmed))
                items.push_back(item(number, alignment, trimmed));
        }

        text.erase(0, end == std::string::npos ? text.size() : end);
        // Moves to the first word of the next line. It relies on GetNumWordsInString counting as
        // the word list does.
        wordIndex += words;
        if (wordIndex >= count)
            break;
    }

    if (!appended && !items.empty() && items.back().mLine > 53) {
        const int shift = items.back().mLine - 53;
        // Moving the page up never puts a line above the first.
        for (QSTitlePageItem& entry : items)
            if (entry.mAlignment != 1)
                entry.mLine = std::max(0, entry.mLine - shift);
    }
}

double QSPDFImporterHelper::FindHeader(QSPdfDocument* document, std::string& header) {
    header.clear();
    // The comparison below needs pages 4, 5 and 6, so a shorter document is searched for its page
    // number instead.
    if (QSPdfGetPageCount(document) <= 5)
        return FindHeaderByPageNumber(document, header);

    // Page 4 is the model: its words up to the first one that starts a scene are the candidate.
    std::vector<std::string> candidate;
    for (const std::string& word : PageWords(document, 4, 35)) {
        if (IsOneOf(word, kSceneStartWords))
            break;
        candidate.push_back(word);
    }
    if (candidate.empty())
        return -1;
    int numberAt = -1;
    double noted = 0;
    // The order matters. Page 5 may shorten the candidate and mark its page number; page 6 must
    // then repeat exactly what is left, and the edge returned is the one found there.
    if (!CompareHeaderPage(document, 5, true, candidate, numberAt, noted) ||
        !CompareHeaderPage(document, 6, false, candidate, numberAt, noted))
        return -1;
    header = Join(candidate);
    return noted;
}

double QSPDFImporterHelper::FindHeaderByPageNumber(QSPdfDocument* document,
                                                   std::string& header) {
    header.clear();
    const int last = std::min(QSPdfGetPageCount(document), 5);
    // The script's second page is somewhere from page 2 to 5, depending on the title pages before
    // it, and "2." in its header gives it away.
    for (int page = 2; page <= last; ++page) {
        const std::vector<std::string> words = PageWords(document, page, 35);
        const auto number = std::find(words.begin(), words.end(), "2.");
        if (number == words.end())
            continue;
        const int at = int(number - words.begin());
        if (!EndsAHeader(document, at))
            continue;
        // The header gets the words before the number but not the number itself, so it has no
        // placeholder; ApplyHeader then adds a page number at its end.
        header = Join(std::vector<std::string>(words.begin(), number));
        return WordBox(document, at)->yMax;
    }
    return 0;
}

double QSPDFImporterHelper::FindFooter(QSPdfDocument* document, std::string& footer,
                                       int firstPage) {
    footer.clear();
    // Three pages in a row are compared, the first of them as the model.
    if (QSPdfGetPageCount(document) < firstPage + 2)
        return -1;
    QSPdfMakeWordList(document, firstPage);
    const int count = QSPdfGetWordCount(document);
    std::vector<std::string> candidate;
    // The last 24 words of the model page, which may hold body text as well; the comparisons below
    // cut that away.
    for (int i = std::max(0, count - 24); i < count; ++i)
        candidate.push_back(GetWordText(document, i));
    if (candidate.empty())
        return -1;
    int numberAt = -1;
    if (!CompareFooterPage(document, firstPage + 1, true, candidate, numberAt) ||
        !CompareFooterPage(document, firstPage + 2, false, candidate, numberAt))
        return -1;
    // Words that are equal on the pages can still be body text, so the candidate must also stand
    // apart from the text above it.
    const std::optional<double> top =
        KeepFooterApart(document, {firstPage, firstPage + 1, firstPage + 2}, candidate);
    // Tested again, because the cut may have left nothing but stars.
    if (!top || OnlyStars(candidate))
        return -1;
    footer = Join(candidate);
    return *top;
}

std::string QSPDFImporterHelper::GetPageText(QSPdfDocument* document, int page,
                                             std::string& accumulated, double& rightEdge,
                                             bool& narrowed, double pageRightEdge,
                                             double headerEdge, double footerEdge,
                                             bool& joined) {
    std::string text = RegionText(document, page, 0, headerEdge, rightEdge, footerEdge);
    QSStringUtils::StraightenQuotes(text);
    text = QSStringUtils::FromU16String(QSStringUtils::ToU16String(text));

    // Done until the right edge has been moved in; later pages are then cut at that edge and need
    // no search.
    if (!narrowed) {
        const size_t mark = text.find("  *\n");
        if (mark != std::string::npos) {
            // The number of words before the mark is about the index of the star in the word list,
            // provided that both cover the same region.
            const int before = GetNumWordsInString(text.substr(0, mark));
            // The word list covers the body whose text was taken; page coordinates grow upwards.
            const double height = QSPdfGetPageCropHeight(document, page);
            // The edges are measured from the top and the rectangle from the bottom, so they are
            // turned round: with a height of 792, edges of 50 and 740 become 742 and 52.
            QSPdfMakeWordListForRect(document, page, 0, height - footerEdge, rightEdge,
                                     height - headerEdge);
            std::optional<Box> star;
            // The count can differ a little from the list. A text that begins with a line feed
            // counts one word too many, for instance, which before - 1 makes good. An index that
            // does not hold a star is passed over.
            for (const int index : {before - 1, before, before - 2}) {
                if (index >= 0 && GetWordText(document, index) == "*") {
                    star = WordBox(document, index);
                    break;
                }
            }
            // A star within 60 points of the page's right edge is a mark in the margin. The edge
            // moves to its left side, which cuts off the whole column of marks.
            if (star && pageRightEdge - star->xMax < 60) {
                rightEdge = star->xMin;
                narrowed = true;
                text = RegionText(document, page, 0, headerEdge, rightEdge, footerEdge);
            } else {
                // The star was not found in the margin, so the edge stays and just the lines
                // holding nothing but a mark are taken out.
                text = RemoveRevisionMarkLines(text);
            }
        }
    }
    JoinContinuedDialogue(accumulated, text, joined);
    return text;
}

void QSPDFImporterHelper::JoinContinuedDialogue(std::string& accumulated, std::string& page,
                                                bool& joined) {
    // The last "(MORE)": an earlier one left behind must not keep every later break apart.
    const size_t more = AsciiUpper(accumulated).rfind("(MORE)");
    // The mark must begin within the last 30 bytes: in a text of 1000 it must be past 970. One
    // further back belongs to an earlier page. The size is tested before the subtraction, which
    // would wrap on a shorter text.
    if (more == std::string::npos || accumulated.size() < 30 ||
        more <= accumulated.size() - 30)
        return;
    // Everything from the mark on goes, also when the test below finds no dialogue to join.
    accumulated.erase(more);
    const size_t firstEnd = page.find('\n');
    const std::string firstLine = page.substr(0, firstEnd);
    // The page must open with the repeated character name: a line indented by four spaces or more
    // with a bracket in it, as in "ANNA (CONT'D)".
    if (firstLine.compare(0, 4, "    ") != 0 || firstLine.find('(') == std::string::npos)
        return;

    // Spaces go first and line feeds after them, so that the text ends with the last word of the
    // speech.
    while (!accumulated.empty() && IsBlank(accumulated.back()))
        accumulated.pop_back();
    while (!accumulated.empty() && accumulated.back() == '\n')
        accumulated.pop_back();
    if (firstEnd == std::string::npos) {
        page.clear();
    } else {
        // Removes the repeated name and the empty lines under it; the speech goes on with what
        // follows.
        const size_t rest = page.find_first_not_of('\n', firstEnd);
        page.erase(0, rest == std::string::npos ? page.size() : rest);
    }
    // Tells ExtractScriptText not to put a line feed between the two pages.
    joined = true;
    const size_t size = accumulated.size();
    // A lower-case letter and a closing bracket mean that the text ends in a parenthetical such as
    // "(quietly)", and the speech starts on a new line after it. Otherwise the sentence runs on
    // after one space.
    if (size >= 2 && accumulated[size - 1] == ')' && accumulated[size - 2] >= 'a' &&
        accumulated[size - 2] <= 'z') {
        page.insert(0, 1, '\n');
    } else {
        TrimStart(page);
        page.insert(0, 1, ' ');
    }
}

std::string QSPDFImporterHelper::RemoveRevisionMarkLines(const std::string& text) {
    // Each line feed, two or more spaces, "*" and two line feeds becomes one line feed.
    std::string kept;
    kept.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            size_t j = i + 1;
            while (j < text.size() && text[j] == ' ')
                ++j;
            // "A", a line feed, three spaces, a star, two line feeds and "B" become "A", one line
            // feed and "B". With fewer than two spaces, or with text after the star, the
            // characters are copied as they are.
            if (j - i - 1 >= 2 && text.compare(j, 3, "*\n\n") == 0) {
                kept += '\n';
                i = j + 3;
                continue;
            }
        }
        kept += text[i++];
    }
    return kept;
}

int QSPDFImporterHelper::GetNumWordsInString(const std::string& line) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty())
        return 0;
    int parts = 1;
    bool inRun = false;
    for (const char c : trimmed) {
        // "INT.  HOUSE" gives 2, since the second space continues a run. A run that begins with a
        // tab does not part words, so "A", a tab and "B" give 1.
        const bool white = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        // A run of white space counts as its first character; a line feed parts words as a
        // space does, so that a count over several lines finds the words of all of them.
        if (white && !inRun && (c == ' ' || c == '\n'))
            ++parts;
        inRun = white;
    }
    return parts;
}

std::string QSPDFImporterHelper::GetWordText(QSPdfDocument* document, int index) {
    const QSPdfWord* word = QSPdfGetWord(document, index);
    if (word == nullptr)
        return std::string();
    int length = 0;
    char* buffer = QSPdfGetWordText(word, &length);
    return TakeBuffer(buffer, length);
}

// Removes the last occurrence wherever it stands, not just one at the end. An empty string to
// remove changes nothing.
void QSPDFImporterHelper::RemoveLast(std::string& text, const std::string& what) {
    const size_t at = text.rfind(what);
    if (at != std::string::npos && !what.empty())
        text.erase(at, what.size());
}

bool QSPDFImporterHelper::IsRomanNumeral(const std::string& text) {
    std::string numeral = text;
    // A full stop is dropped first, so "iv." counts as "iv".
    RemoveLast(numeral, ".");
    return QSRomanNumeralToInt(numeral) != -1;
}

void QSPDFImporterHelper::ApplyHeader(QSSPDocument& document, const std::string& header) {
    QSRozavText& text = document.GetSPText()->GetHeaderMgr().GetOrMakeHeaderText();
    text.DeleteText(qs::textinterface::range::DOCUMENT, 0);
    for (const QSTabstop& tab : text.Formats().GetTabStops(qs::textinterface::range::DOCUMENT))
        text.Formats().SetTabStop(QSTabstop(tab.GetPosition(), 0, false),
                                  qs::textinterface::range::DOCUMENT);
    text.Formats().SetTabStop(QSTabstop(QSInchesToPoints(1.25), QSTabstop::kLeft, false),
                              qs::textinterface::range::DOCUMENT);
    // Without a placeholder the next value wraps round and has no meaning; the condition tests for
    // npos before it uses it.
    const size_t placeholder = header.find(kPageNumberPlaceholder);
    const size_t after = placeholder + std::string(kPageNumberPlaceholder).size();
    // A number with exactly one character after it, as in "5.", takes the way below, as does a
    // header without a number. That way writes its own full stop; any other header keeps the text
    // around its number.
    if (placeholder != std::string::npos && header.size() - after != 1) {
        InsertWithPageNumber(text, header, placeholder);
        return;
    }
    // Without a placeholder substr takes the whole header, so the number is added behind it after
    // a tab.
    text.InsertText(header.substr(0, placeholder) + "\t", QSRangeSpec(0), false, false);
    // Just inside 7.25 inches, at 521 points, so the tab inserted before the number sets it
    // against the right margin.
    text.Formats().SetTabStop(QSTabstop(QSInchesToPoints(7.25) - 1, QSTabstop::kRight, false),
                              qs::textinterface::range::DOCUMENT);
    // The label goes in at the selection, which must therefore be at the end of the text first.
    text.Selection().SetSelection(QSRangeSpec(text.GetTextLength()), false);
    text.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel));
    text.InsertText(".", QSRangeSpec(text.GetTextLength()), false, false);
}

void QSPDFImporterHelper::ApplyFooter(QSSPDocument& document, const std::string& footer) {
    QSHeaderMgr& headers = document.GetSPText()->GetHeaderMgr();
    QSRozavText& text = headers.GetOrMakeFooterText();
    text.DeleteText(qs::textinterface::range::DOCUMENT, 0);
    const size_t placeholder = footer.find(kPageNumberPlaceholder);
    if (placeholder != std::string::npos)
        InsertWithPageNumber(text, footer, placeholder);
    else
        text.InsertText(footer, QSRangeSpec(0), false, false);
    // A footer that was filled would not be drawn without this.
    headers.SetDrawFooter(true);
}

void QSPDFImporterHelper::ApplyTitlePage(QSSPDocument& document,
                                         const std::vector<QSTitlePageItem>& items) {
    document.SetTitlePageFromItems(std::vector<QSTitlePageItem>(items));
}

// Builds the line in three appends: the text before the placeholder, the label and the text after
// it. Position must be where the placeholder was found, and the text is expected to be empty, as
// both callers have just cleared it.
void QSPDFImporterHelper::InsertWithPageNumber(QSRozavText& text, const std::string& string,
                                               size_t position) {
    text.InsertText(string.substr(0, position), QSRangeSpec(text.GetTextLength()), false, false);
    text.Selection().SetSelection(QSRangeSpec(text.GetTextLength()), false);
    text.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel));
    const size_t rest = position + std::string(kPageNumberPlaceholder).size();
    if (rest < string.size())
        text.InsertText(string.substr(rest), QSRangeSpec(text.GetTextLength()), false, false);
    text.Formats().SetTabStop(QSTabstop(QSInchesToPoints(7.25) - 1, QSTabstop::kRight, false),
                              qs::textinterface::range::DOCUMENT);
}
