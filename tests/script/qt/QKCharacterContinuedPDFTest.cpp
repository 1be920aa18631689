#include "engine/display/PgEngineDisplay.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "script/continueds/QSContinuedsParts.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/core/ScopedFake.h"
#include "support/text/RecordingGraphicsImp.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// One scene in which JOHN speaks three times, the third cue with the mark already typed (the
// Character element prints in capitals); the page printed to a PDF and read back line by line.
class QKCharacterContinuedPDFTest : public ::testing::Test {
protected:
    QKCharacterContinuedPDFTest() {
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        mScript.RedefineElementStyles(true);
        mText = mScript.GetSPText().get();
        mText->SetPaperName("US Letter");
        mText->BreakSettings().SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        const std::vector<std::pair<int32_t, std::string>> paragraphs = {
            {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
            {QSElement::kCharacter, "JOHN"},
            {QSElement::kDialogue, "Eggs again."},
            {QSElement::kAction, "He sits."},
            {QSElement::kCharacter, "JOHN"},
            {QSElement::kDialogue, "Always eggs."},
            {QSElement::kAction, "Mary enters."},
            {QSElement::kCharacter, "john (cont'd)"},
            {QSElement::kDialogue, "Still eggs."},
        };
        std::string all;
        std::vector<int> starts;
        for (size_t n = 0; n < paragraphs.size(); ++n) {
            starts.push_back(static_cast<int>(all.size()));
            all += paragraphs[n].second + (n + 1 < paragraphs.size() ? "\r" : "");
        }
        mText->InsertText(all, QSRangeSpec(0, 0), false, false);
        for (size_t n = 0; n < paragraphs.size(); ++n)
            mScript.ApplyElementOfType(paragraphs[n].first, QSRangeSpec(starts[n], starts[n]));
        mText->SetSelectionRange(QSRangeSpec(0, 0), false);
    }

    // The words of page 1 as printed.
    std::vector<PDFWord> PrintedWords() {
        std::filesystem::create_directories(QS_TEST_OUT_DIR);
        // One file per test, since the tests may run side by side.
        const std::string path = std::string(QS_TEST_OUT_DIR) + "/character-continued-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 ".pdf";
        {
            QPdfWriter writer(QString::fromStdString(path));
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setResolution(72);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            QKEngineDevice device(&painter);
            const mem_reference record = mText->GetRozavRef();
            const auto guard = QSRozavDrawingGuard::Make(record);
            pg_port port;
            PgEngineGetPort(record, &port);
            port.context = &device;
            const rectangle page = ToRozavRect({0, 0, 612, 792});
            PgEngineDrawPage(record, &port, 0, &page, 1);
        }
        return ReadPDF(path).mWords;
    }

    // The text of each line of page 1 with its words joined by spaces, from the top down.
    std::vector<std::string> PrintedLines() {
        std::map<long, std::string> lines;
        for (const PDFWord& word : PrintedWords()) {
            std::string& line = lines[std::lround(word.mTop)];
            line += (line.empty() ? "" : " ") + word.mText;
        }
        std::vector<std::string> texts;
        for (const auto& [top, line] : lines)
            texts.push_back(line);
        return texts;
    }

    std::vector<std::string> CueLines() {
        std::vector<std::string> cues;
        for (const std::string& line : PrintedLines())
            if (line.rfind("JOHN", 0) == 0 || line.rfind("john", 0) == 0)
                cues.push_back(line);
        return cues;
    }

    std::vector<std::string> mLog;
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mGraphics{mLog};
    QSScript mScript;
    QSSPText* mText = nullptr;
};

} // namespace

TEST_F(QKCharacterContinuedPDFTest, AContinuedCuePrintsItsMarkAndATypedMarkIsNotDoubled) {
    mScript.GetAutoContinueds()->ProcessWholeText();
    EXPECT_EQ(CueLines(), (std::vector<std::string>{"JOHN", "JOHN (CONT'D)", "JOHN (CONT'D)"}));
}

// The typed mark goes when the script is loaded, and its cue's line is laid out again: the mark
// drawn after it follows the name as closely as on the cue that was never typed with one.
TEST_F(QKCharacterContinuedPDFTest, ATypedMarkThatGivesWayPrintsRightAfterTheName) {
    mScript.SetLoaded(true);
    mScript.RemoveTypedContinueds();
    mScript.GetAutoContinueds()->ProcessWholeText();
    std::vector<double> gaps;
    const std::vector<PDFWord> words = PrintedWords();
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if ((words[i].mText == "JOHN" || words[i].mText == "john") &&
            words[i + 1].mText.find("(CONT") == 0)
            gaps.push_back(words[i + 1].mLeft - words[i].mRight);
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_NEAR(gaps[0], gaps[1], 0.5);
}

TEST_F(QKCharacterContinuedPDFTest, WithoutTheAutomaticFlagNoMarkIsPrinted) {
    QSMoreContinued settings = mText->BreakSettings().GetMoreContinued();
    settings.mAutomaticCharacterContinueds = false;
    mText->BreakSettings().SetMoreContinued(settings);
    mScript.GetAutoContinueds()->ProcessWholeText();
    EXPECT_EQ(CueLines(), (std::vector<std::string>{"JOHN", "JOHN", "JOHN (CONT'D)"}));
}
