// A script with dual dialogue printed into a PDF and read back with poppler: the two speeches
// side by side, and one too tall for a page printed as its speeches, that time only.
#include "printing/QSPrintScript.h"

#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Half a point, the slack allowed when places read from the PDF are compared.
constexpr double kTolerance = 0.5;

class QSPrintDualDialogueTest : public ::testing::Test {
protected:
    // The default elements come first, since the styles are redefined from them and Add applies
    // them by type. The More and Continued defaults are what the "(CONT'D)" mark in the first test
    // depends on.
    QSPrintDualDialogueTest() {
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        mScript.RedefineElementStyles(true);
        Text().SetPaperName("US Letter");
        Text().BreakSettings().SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    }

    QSSPText& Text() { return *mScript.GetSPText(); }

    // Appends the paragraph; answers its start.
    int Add(int32_t type, const std::string& text) {
        // The separator is put before the new paragraph, not after it, so the text never ends in
        // an empty one. After the 18 characters of the scene heading, "\rJOHN" goes in at 18 and
        // the paragraph starts at 19.
        QSSPText& script = Text();
        const int at = script.GetTextLength();
        script.InsertText((at == 0 ? "" : "\r") + text, QSRangeSpec(at, at), false, false);
        const int start = at == 0 ? 0 : at + 1;
        mScript.ApplyElementOfType(type, QSRangeSpec(start, start));
        return start;
    }

    // JOHN, then JOHN beside MARY: answers the dual dialogue's offset.
    int JohnThenJohnBesideMary(int maryLines) {
        Add(QSElement::kSceneHeading, "INT. KITCHEN - DAY");
        Add(QSElement::kCharacter, "JOHN");
        Add(QSElement::kDialogue, "Eggs.");
        const int cue = Add(QSElement::kCharacter, "JOHN");
        Add(QSElement::kDialogue, "Again.");
        Add(QSElement::kCharacter, "MARY");
        for (int line = 1; line <= maryLines; ++line)
            Add(QSElement::kDialogue, "Hello" + std::to_string(line) + ".");
        Add(QSElement::kAction, "They eat.");
        EXPECT_EQ(Text().DualDialogues().InsertDualDialogue(QSPositionSpec(cue), false, 0, false),
                  cue);
        return cue;
    }

    // The inner block ends the job and then the context before the file is read. Each call starts
    // from a new record.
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

    // Where an element's left indent lands in the column: mapped from the Action element's
    // span onto its half of the General element's line.
    double MappedLeft(int32_t type, int column) {
        // For example, with both spans running from 108 to 540, half is 216. An indent of 252 is
        // 144 into the Action span, which maps to 144 * 216 / 432 = 72, so it lands at 180 in
        // column 0 and at 396 in column 1.
        const QSElementList& elements = mScript.GetElementList();
        const QSParagraphSpec& action = elements.GetAction()->GetParagraphSpec();
        const QSParagraphSpec& general = elements.GetGeneral()->GetParagraphSpec();
        const int left = elements.GetElementOfType(type)->GetParagraphSpec().GetLeftIndent();
        // Whole-number division, so an odd span loses its last half point. The offset below is
        // worked out in double and then rounded to a whole number.
        const int half = (general.GetRightIndent() - general.GetLeftIndent()) / 2;
        return general.GetLeftIndent() + column * half +
               std::lround(static_cast<double>(left - action.GetLeftIndent()) * half /
                           (action.GetRightIndent() - action.GetLeftIndent()));
    }

    QSScript mScript;
    QSTemporaryFolder mFolder;
    QSFileSpec mFile{mFolder.Path() / "dual.pdf"};
    // Declared before the fake dialogs that record into it, so that it outlives them.
    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
};

} // namespace

TEST_F(QSPrintDualDialogueTest, BothCuesPrintOnOneBaselineAndTheLeftOneContinues) {
    JohnThenJohnBesideMary(1);
    const PDFContents pdf = Print();
    const std::vector<PDFWord> johns = WordsReading(pdf, "JOHN");
    const std::vector<PDFWord> marys = WordsReading(pdf, "MARY");
    const std::vector<PDFWord> marks = WordsReading(pdf, "(CONT'D)");
    // John has two cues, the one spoken alone and the one in the pair, while the mark must appear
    // once. The counts are asserted because the lines below index into these lists.
    ASSERT_EQ(johns.size(), 2u);
    ASSERT_EQ(marys.size(), 1u);
    ASSERT_EQ(marks.size(), 1u);
    // The second cue found is the one inside the dual dialogue.
    const PDFWord& john = johns[1];
    EXPECT_NEAR(john.mBottom, marys[0].mBottom, kTolerance);
    EXPECT_NEAR(marks[0].mBottom, john.mBottom, kTolerance);
    // Lying between the two names on their line, the mark belongs to the left cue and not to
    // Mary's.
    EXPECT_GT(marks[0].mLeft, john.mLeft);
    EXPECT_LT(marks[0].mLeft, marys[0].mLeft);
    EXPECT_NEAR(john.mLeft, MappedLeft(QSElement::kCharacter, 0), kTolerance);
    EXPECT_NEAR(marys[0].mLeft, MappedLeft(QSElement::kCharacter, 1), kTolerance);
    // Each speech under its own cue.
    const std::vector<PDFWord> again = WordsReading(pdf, "Again.");
    ASSERT_EQ(again.size(), 1u);
    // Tops grow down the page, so the speech starts under the cue; the slack allows for word boxes
    // that touch.
    EXPECT_GT(again[0].mTop, john.mBottom - kTolerance);
    EXPECT_NEAR(again[0].mLeft, MappedLeft(QSElement::kDialogue, 0), kTolerance);
    EXPECT_TRUE(AlertsOf(mDialogLog).empty());
}

TEST_F(QSPrintDualDialogueTest, ADualDialogueTallerThanAPagePrintsAsItsSpeechesOnce) {
    // At 12 points a line, 70 lines take 840 points, more than the 792 of the whole sheet.
    constexpr int kMaryLines = 70;
    const int at = JohnThenJohnBesideMary(kMaryLines);
    // Taken before printing, so that the check at the end shows the speeches were not left in the
    // text in place of the object.
    const int length = Text().GetTextLength();
    // A caret four characters past the object's offset, at 34, is a place that a reset to the
    // start or to the object would not match.
    Text().SetSelectionRange(QSRangeSpec(at + 4, at + 4), false);
    const PDFContents pdf = Print();

    // Every line of the speech is there, on more than one page, under the cue's name.
    ASSERT_GE(pdf.mPageSizes.size(), 2u);
    // Exactly one find per line shows that none was lost or printed twice where the pages break.
    for (int line = 1; line <= kMaryLines; ++line)
        EXPECT_EQ(WordsReading(pdf, "Hello" + std::to_string(line) + ".").size(), 1u) << line;
    const std::vector<std::string> alerts = AlertsOf(mDialogLog);
    // The fallback is announced once for the whole print, not once for each page it fills.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("A dual dialogue is taller than a page."), std::string::npos);
    // Afterwards the script holds the object as before, and the writer's selection.
    EXPECT_EQ(Text().Embedded().GetEmbeddedRefAt(at).GetKind(), QSEmbeddedRef::kDualDialogue);
    EXPECT_EQ(Text().GetTextLength(), length);
    EXPECT_EQ(Text().GetSelection(), QSGenericRange<int>(at + 4, at + 4));
}
