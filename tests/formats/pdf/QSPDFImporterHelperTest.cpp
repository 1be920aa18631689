// A screenplay printed to PDF read back as laid-out text: the title page and the pages after it,
// the running header with the place of its page number, speeches continued over a page break and
// revision marks at the right margin; and a PDF that cannot be read refused with its reason.
#include "formats/pdf/QSPDFImporterHelper.h"

#include "core/base/QSException.h"
#include "formats/pdf/QSPdf.h"

#include "support/formats/TinyPdfWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qs::test {
namespace {

using Helper = QSPDFImporterHelper;

// What one import gives back: the text it returns and the three values it fills in through
// references.
struct Imported {
    std::string text;
    std::string header;
    std::string footer;
    std::vector<QSTitlePageItem> items;
};

// A refusal is not caught here, so an unexpected one ends the test as a failure. Tests that expect
// a refusal go through Refusal instead.
Imported Import(const std::string& pdf) {
    Imported result;
    result.text = Helper::ImportFromMemory(pdf.data(), pdf.size(), result.header, result.footer,
                                           result.items);
    return result;
}

// Takes a bare pointer and a length, so that a test can pass null or a length that does not match
// the bytes behind it.
std::string Refusal(const char* bytes, size_t length) {
    std::string header;
    std::string footer;
    std::vector<QSTitlePageItem> items;
    try {
        Helper::ImportFromMemory(bytes, length, header, footer, items);
    } catch (const QSException& refused) {
        return refused.GetMessage();
    }
    // Matches no reason, so a PDF that was wrongly accepted shows up as a failed comparison.
    return "<imported>";
}

// A page of script body: a heading and a line of action, well below the header's place.
PdfPage Body(const std::string& action) {
    // Each word has its own x and y, and y grows upward from the foot of the page. The headers in
    // these tests stand at 750, above this heading, and the footers at 40.
    return {{"INT.", 108, 720}, {"HOUSE", 144, 720}, {action, 108, 690}};
}

// A page of a script that is no front matter: a heading, a line of action and 80 more words.
PdfPage LongBody(const std::string& action) {
    // The 8 lines of 10 words run from y 600 down to 502 and from x 108 to 468, clear of the
    // heading and the action above them.
    PdfPage page = Body(action);
    for (int line = 0; line < 8; ++line)
        for (int word = 0; word < 10; ++word)
            page.push_back({"word", 108.0 + 40 * word, 600.0 - 14 * line});
    return page;
}

class QSPDFImporterHelperTest : public ::testing::Test {
protected:
    // Runs after each test, so a document a test has opened has to be closed before the test ends.
    void TearDown() override { QSPdfShutdown(); }
};

TEST_F(QSPDFImporterHelperTest, AnUnreadablePdfIsRefusedWithItsReason) {
    // Starts like a PDF but has no objects, so the signature alone must not be enough to open it.
    const std::string garbage = "%PDF-1.4 nothing more";
    EXPECT_EQ(Refusal(garbage.data(), garbage.size()), "PDF could not be opened.");
    EXPECT_EQ(Refusal(nullptr, 0), "PDF could not be opened.");
    // Refused by its length alone, before a byte is read.
    const char one = '%';
    // Only one byte stands behind the pointer, so the length has to be checked before anything
    // else. Reading first would run past the end of the variable.
    EXPECT_EQ(Refusal(&one, size_t(Helper::kLargestPdf) + 1), "The PDF is larger than 256 MB.");
}

TEST_F(QSPDFImporterHelperTest, AOnePagePdfIsAllScript) {
    // With a single page there is nothing after it to be the script, so the page has to be kept as
    // text and not taken for a title page.
    const Imported imported = Import(TinyPdf({{{"She", 108, 420}, {"waits.", 132, 420}}}));
    EXPECT_NE(imported.text.find("waits."), std::string::npos) << imported.text;
    EXPECT_EQ(imported.text.front(), '\n');
    EXPECT_TRUE(imported.items.empty());
    EXPECT_EQ(imported.header, "");
    EXPECT_EQ(imported.footer, "");
}

TEST_F(QSPDFImporterHelperTest, TheTitlePageGivesItemsAndIsNoPartOfTheScript) {
    // The title centred in the upper half, the author's contact at the left near the bottom,
    // and a Roman page number that makes no item.
    const std::string pdf = TinyPdf({{{"THE", 280, 500},
                                      {"LONG", 310, 500},
                                      {"WALK", 350, 500},
                                      {"Ann", 72, 120},
                                      {"Lee", 96, 120},
                                      {"ii.", 300, 60}},
                                     LongBody("Rain."),
                                     LongBody("Wind.")});
    const Imported imported = Import(pdf);
    // Six words make two items: words on the same line join with spaces, and "ii." is left out.
    ASSERT_EQ(imported.items.size(), 2u);
    EXPECT_EQ(imported.items[0].mText, "THE LONG WALK");
    EXPECT_EQ(imported.items[0].mAlignment, 1);
    EXPECT_EQ(imported.items[1].mText, "Ann Lee");
    EXPECT_EQ(imported.items[1].mAlignment, 0);
    // Lines count downward from the top while y counts upward, so the title at y 500 has a smaller
    // line than the contact at y 120.
    EXPECT_LT(imported.items[0].mLine, imported.items[1].mLine);
    for (const QSTitlePageItem& item : imported.items) {
        EXPECT_EQ(item.mFontSize, 12);
        EXPECT_GE(item.mLine, 0);
    }
    EXPECT_EQ(imported.text.find("WALK"), std::string::npos) << imported.text;
    EXPECT_NE(imported.text.find("Rain."), std::string::npos);
    EXPECT_NE(imported.text.find("Wind."), std::string::npos);
}

TEST_F(QSPDFImporterHelperTest, AWordAtTheTopOfTheFirstPageMakesNoTitlePage) {
    QSPdfDocument* document = nullptr;
    const std::string pdf = TinyPdf({Body("Rain."), Body("Wind.")});
    ASSERT_EQ(QSPdfOpenMemory(&document, pdf.data(), pdf.size()), 0);
    // -1 says that no page is a title page. The first page holds few words, but they start with a
    // heading near the top as on any script page.
    EXPECT_EQ(Helper::FindTitlePage(document), -1);
    QSPdfClose(document);
}

TEST_F(QSPDFImporterHelperTest, ATitleLineAboveTheTopLinesStandsOnTheTopLine) {
    QSPdfDocument* document = nullptr;
    const std::string pdf = TinyPdf({{{"DRAFT", 72, 770}, {"TITLE", 290, 500}}});
    ASSERT_EQ(QSPdfOpenMemory(&document, pdf.data(), pdf.size()), 0);
    std::vector<QSTitlePageItem> items;
    // Called directly with a page holding only these two lines, so the result depends on their
    // heights alone.
    Helper::ReadTitlePage(items, document, 1, false, -1);
    QSPdfClose(document);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].mText, "DRAFT");
    // "DRAFT" stands so high that its line has to be held at 0 and not go negative.
    EXPECT_EQ(items[0].mLine, 0);
    EXPECT_GT(items[1].mLine, 0);
}

TEST_F(QSPDFImporterHelperTest, AShortScriptsHeaderEndsAtTheSecondPagesNumber) {
    PdfPage second = Body("Wind.");
    // Put at y 750, above the heading, and on the second page only. The number marks where the
    // header ends and is not part of it, so "DRAFT" alone is expected.
    second.insert(second.begin(), {{"DRAFT", 72, 750}, {"2.", 120, 750}});
    const Imported imported = Import(TinyPdf({Body("Rain."), second, Body("Snow.")}));
    EXPECT_EQ(imported.header, "DRAFT");
    EXPECT_EQ(imported.text.find("DRAFT"), std::string::npos) << imported.text;
    EXPECT_NE(imported.text.find("Wind."), std::string::npos);
}

TEST_F(QSPDFImporterHelperTest, APageNumberAtTheFootOrInTheBodyMakesNoHeader) {
    // The second page's number printed at its foot, and a numbered line of body on the third.
    PdfPage second = Body("Wind.");
    // Both numbers match what the header search looks for on a second page, but neither stands at
    // the header's place: this one is at the foot, and the one on the third page is below the
    // action at y 690.
    second.push_back({"2.", 300, 40});
    PdfPage third = Body("Snow.");
    third.insert(third.end(), {{"2.", 108, 660}, {"Sleet.", 130, 660}});
    const Imported imported = Import(TinyPdf({Body("Rain."), second, third}));
    EXPECT_EQ(imported.header, "");
    for (const char* words : {"Rain.", "Wind.", "Snow.", "Sleet."})
        EXPECT_NE(imported.text.find(words), std::string::npos) << words << imported.text;
}

TEST_F(QSPDFImporterHelperTest, ALongScriptsHeaderHoldsThePageNumbersPlace) {
    std::vector<PdfPage> pages;
    for (int page = 1; page <= 7; ++page) {
        PdfPage body = Body("Rain" + std::to_string(page) + ".");
        body.insert(body.begin(), {std::to_string(page - 1) + ".", 520, 750});
        pages.push_back(body);
    }
    const Imported imported = Import(TinyPdf(pages));
    // The digits give way to the placeholder, and the full stop printed after them stays, so one
    // header serves pages with different numbers.
    EXPECT_EQ(imported.header, "InsertEmbeddedPageNumber.");
    EXPECT_EQ(imported.text.find("3."), std::string::npos) << imported.text;
}

// Moves on by one character after each match, so overlapping ones count too: "aa" is found twice
// in "aaa". The text searched for must not be empty.
size_t Occurrences(const std::string& text, const std::string& what) {
    size_t found = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++found;
    return found;
}

TEST_F(QSPDFImporterHelperTest, PagesEndingOnTheSameParagraphKeepIt) {
    // Every page ends on the same words, run on from the body: they are no footer.
    std::vector<PdfPage> pages;
    for (int page = 1; page <= 4; ++page) {
        PdfPage body = Body("Rain" + std::to_string(page) + ".");
        // The numbers are 8, 13, 18 and 23. They change from page to page as a page number would,
        // but go up by five, and the lines at 110 and 98 stand well above a footer's place.
        body.insert(body.end(), {{std::to_string(3 + 5 * page) + ".", 108, 110},
                                 {"breaks", 140, 110},
                                 {"into", 190, 110},
                                 {"the", 225, 110},
                                 {"black", 108, 98},
                                 {"water.", 150, 98}});
        pages.push_back(body);
    }
    const Imported imported = Import(TinyPdf(pages));
    EXPECT_EQ(imported.footer, "");
    // One for each page: taking the repeated words for a footer would lower the count.
    EXPECT_EQ(Occurrences(imported.text, "breaks"), 4u) << imported.text;
    EXPECT_EQ(Occurrences(imported.text, "water."), 4u) << imported.text;
}

TEST_F(QSPDFImporterHelperTest, AFooterApartAtTheFootGoesAndNothingElse) {
    // A footer with the page number from the second page on; the last page has none and prints
    // a line of body where the footer stood.
    std::vector<PdfPage> pages;
    for (int page = 1; page <= 6; ++page) {
        PdfPage body = Body("Rain" + std::to_string(page) + ".");
        // The first page has no footer, so the search must not depend on finding it on every page.
        if (page > 1)
            body.insert(body.end(),
                        {{"Draft", 108, 40}, {"-" + std::to_string(page) + "-", 300, 40}});
        pages.push_back(body);
    }
    PdfPage last = Body("Snow.");
    // Stands at the same height as the footers, so cutting every page at that height would lose
    // these words.
    last.insert(last.end(), {{"Last", 108, 40}, {"words.", 140, 40}});
    pages.push_back(last);
    const Imported imported = Import(TinyPdf(pages));
    // Only the number is replaced; the dashes around it belong to the footer and stay.
    EXPECT_EQ(imported.footer, "Draft -InsertEmbeddedPageNumber-");
    EXPECT_EQ(imported.text.find("Draft"), std::string::npos) << imported.text;
    for (const char* words : {"Rain1.", "Rain2.", "Rain6.", "Snow.", "Last", "words."})
        EXPECT_NE(imported.text.find(words), std::string::npos) << words << imported.text;
}

TEST_F(QSPDFImporterHelperTest, ASpeechContinuedOverAPageBreakJoins) {
    const std::string tail(30, 'x');
    const struct {
        const char* name;
        std::string accumulated;
        std::string page;
        std::string expectedText;
        std::string expectedPage;
        bool joined;
    } cases[] = {
        {"one line", "\n    I never said a thing\n    (MORE)\n",
         "    BOB (CONT'D)\n\n    that at all.\n", "\n    I never said a thing", " that at all.\n",
         true},
        {"after a parenthetical", "\n    I never said\n    (quietly)\n    (MORE)\n",
         "    BOB (CONT'D)\n    that at all.\n", "\n    I never said\n    (quietly)",
         "\n    that at all.\n", true},
        // An earlier "(MORE)" left far behind does not keep this break apart.
        {"an earlier one behind", "(MORE)" + tail + "\n    I never said\n    (MORE)\n",
         "    BOB (CONT'D)\n    that.\n", "(MORE)" + tail + "\n    I never said", " that.\n", true},
        {"no cue", "\n    I never said a word\n    (MORE)\n", "BOB\nthat.\n",
         "\n    I never said a word\n    ", "BOB\nthat.\n", false},
        {"far from the end", "(MORE)" + tail + tail, "    BOB (CONT'D)\n", "(MORE)" + tail + tail,
         "    BOB (CONT'D)\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both texts are edited in place, so the call gets copies and the table stays as written.
        std::string accumulated = c.accumulated;
        std::string page = c.page;
        bool joined = false;
        Helper::JoinContinuedDialogue(accumulated, page, joined);
        EXPECT_EQ(accumulated, c.expectedText);
        EXPECT_EQ(page, c.expectedPage);
        EXPECT_EQ(joined, c.joined);
    }
}

TEST_F(QSPDFImporterHelperTest, TextHelpers) {
    // Of the three marks only the first goes, with the empty line after it: it is indented by
    // three spaces. The second has an empty line after it but only one space before it, and the
    // third has two spaces but no empty line.
    EXPECT_EQ(Helper::RemoveRevisionMarkLines("a\n   *\n\nb\n *\n\nc\n  *\nd"),
              "a\nb\n *\n\nc\n  *\nd");
    // Runs of spaces and line feeds count as one break between words, but a tab is no break, so
    // "one\ttwo" is one word.
    const struct {
        const char* line;
        int words;
    } counts[] = {{"", 0}, {"   ", 0}, {"  one  ", 1}, {"one   two three", 3},
                  {"one\ttwo", 1}, {"one\n\n   two", 2}};
    for (const auto& c : counts)
        EXPECT_EQ(Helper::GetNumWordsInString(c.line), c.words) << c.line;
    // One full stop after the numeral is allowed. "CAST" starts with a Roman digit, but every
    // letter has to be one.
    EXPECT_TRUE(Helper::IsRomanNumeral("iv."));
    EXPECT_TRUE(Helper::IsRomanNumeral("XII"));
    EXPECT_FALSE(Helper::IsRomanNumeral("CAST"));
    EXPECT_FALSE(Helper::IsRomanNumeral("2."));
    std::string text = "a.b.c";
    // Takes out only the last match and leaves the earlier full stop. When nothing matches, as
    // with "z" below, the text stays as it is.
    Helper::RemoveLast(text, ".");
    EXPECT_EQ(text, "a.bc");
    Helper::RemoveLast(text, "z");
    EXPECT_EQ(text, "a.bc");
}

TEST_F(QSPDFImporterHelperTest, RevisionMarksAtTheRightMarginAreCutFromEveryLaterPage) {
    PdfPage first = Body("Rain.");
    // On the same line as the action but far to its right, so the mark has to be cut by its place
    // without losing "Rain.".
    first.push_back({"*", 580, 690});
    PdfPage second = Body("Wind.");
    second.push_back({"*", 580, 690});
    const Imported imported = Import(TinyPdf({first, second}));
    // Searches the whole text, so a mark left from either page fails the test.
    EXPECT_EQ(imported.text.find('*'), std::string::npos) << imported.text;
    EXPECT_NE(imported.text.find("Rain."), std::string::npos);
    EXPECT_NE(imported.text.find("Wind."), std::string::npos);
}

} // namespace
} // namespace qs::test
