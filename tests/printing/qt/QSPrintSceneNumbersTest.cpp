// A script of two numbered scenes printed into a PDF and read back with poppler: each heading's
// number stands in the margins its scene-number options show, on the heading's line.
#include "printing/QSPrintScript.h"

#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// In points, for places read back from the PDF.
constexpr double kTolerance = 0.5;

class QSPrintSceneNumbersTest : public ::testing::Test {
protected:
    // Elements and styles are set up before the paragraphs that use them. Two of the four
    // paragraphs get a number. The numbers are text and not integers, and "12A" is there to cover
    // a suffix and a wider number.
    QSPrintSceneNumbersTest() {
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        mScript.RedefineElementStyles(true);
        Text().SetPaperName("US Letter");
        Text().BreakSettings().SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        Add(QSElement::kSceneHeading, "INT. KITCHEN - DAY", "7");
        Add(QSElement::kAction, "Bob cooks.", "");
        Add(QSElement::kSceneHeading, "EXT. GARDEN - NIGHT", "12A");
        Add(QSElement::kAction, "Silence.", "");
    }

    QSSPText& Text() { return *mScript.GetSPText(); }
    // The manager belongs to the text's data, so this has to be asked of the text that is printed.
    QSSceneNumberMgr& Numbers() { return Text().GetTextData().GetSceneNumberMgr(); }

    // Appends a paragraph, then sets its number at the paragraph's start, which lies one past the
    // separator. The second heading goes in at 29, after 18 + 1 + 10 characters, so its number is
    // set at 30. An empty number sets nothing.
    void Add(int32_t type, const std::string& text, const std::string& number) {
        QSSPText& script = Text();
        const int at = script.GetTextLength();
        script.InsertText((at == 0 ? "" : "\r") + text, QSRangeSpec(at, at), false, false);
        const int start = at == 0 ? 0 : at + 1;
        mScript.ApplyElementOfType(type, QSRangeSpec(start, start));
        if (!number.empty())
            Numbers().SetParData(QSSceneNumberMgr::kNumber, number, QSPositionSpec(start));
    }

    // Called once per case on the same path, so each call replaces the file of the one before. The
    // block closes the job and the context before the file is read.
    PDFContents Print() {
        auto record = std::make_shared<LPrintSpec>();
        record->mPaper = QKPrintFactory::CreateDocumentPaper();
        {
            QSPrintContext context(std::make_unique<QKPrintToPDFContext>(record, mFile));
            context.SetPaperSize({0, 0, 612, 792});
            QSPrintScript job(context, Text(), "Pilot.qsx", nullptr, "", false);
            EXPECT_TRUE(job.PrintScript());
        }
        return ReadPDF(mFile.GetPath());
    }

    // The words that read the text, left to right.
    static std::vector<PDFWord> WordsOf(const PDFContents& pdf, const std::string& text) {
        // The order matters to the test, which takes the first word as the number in the left
        // margin and the last as the one in the right.
        std::vector<PDFWord> words = WordsReading(pdf, text);
        std::sort(words.begin(), words.end(),
                  [](const PDFWord& a, const PDFWord& b) { return a.mLeft < b.mLeft; });
        return words;
    }

    QSScript mScript;
    QSTemporaryFolder mFolder;
    QSFileSpec mFile{mFolder.Path() / "numbers.pdf"};
    // Has to stay above mDialogs, which is given a reference to it.
    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
};

} // namespace

TEST_F(QSPrintSceneNumbersTest, EachNumberStandsInTheMarginsItsOptionsShow) {
    struct Case {
        const char* name;
        bool left;
        bool right;
    };
    // The four cases cover both options in every combination, so neither margin can depend on the
    // other unnoticed.
    const Case cases[] = {
        {"both margins", true, true},
        {"left only", true, false},
        {"right only", false, true},
        {"neither", false, false},
    };
    // Where the margins' numbers stand, in points across the page. Set once, as the cases change
    // just whether they show.
    Numbers().SetLeftLocation(54);
    Numbers().SetRightLocation(531);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both options are set on every pass, so nothing carries over from the case before.
        Numbers().SetShowNumbersOnLeft(c.left);
        Numbers().SetShowNumbersOnRight(c.right);
        const PDFContents pdf = Print();
        ASSERT_TRUE(pdf.mLoaded);
        for (const auto& [number, heading] :
             {std::pair<std::string, std::string>{"7", "KITCHEN"}, {"12A", "GARDEN"}}) {
            SCOPED_TRACE(number);
            const std::vector<PDFWord> shown = WordsOf(pdf, number);
            const std::vector<PDFWord> headings = WordsOf(pdf, heading);
            // Asserted because front() is called on this list below.
            ASSERT_EQ(headings.size(), 1u);
            // The flags add up to the number of words expected: 2 for both margins, 1 for either
            // one, 0 for neither. In the last case the loop below has nothing to visit. Asserting
            // the count also keeps front() and back() off an empty list.
            ASSERT_EQ(shown.size(), static_cast<size_t>(c.left) + static_cast<size_t>(c.right));
            for (const PDFWord& word : shown) {
                // On the heading's line.
                EXPECT_NEAR(word.mBottom, headings.front().mBottom, kTolerance);
                // Heights are measured within a page, so an equal bottom alone would not prove the
                // same line.
                EXPECT_EQ(word.mPage, headings.front().mPage);
            }
            if (c.left) {
                // On the left, the location is where the number begins.
                EXPECT_NEAR(shown.front().mLeft, 54, kTolerance);
            }
            if (c.right) {
                // On the right, the number ends 5 points short of its location, at 526. The right
                // edge is compared, so "7" and "12A" must end at the same place although their
                // widths differ.
                EXPECT_NEAR(shown.back().mRight, 531 - 5, kTolerance);
            }
        }
    }
}
