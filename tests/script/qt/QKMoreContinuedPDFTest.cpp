/*
 * Lays out a scene whose only speech breaks across pages 1 and 2, draws just the page marks into a
 * PDF and reads the words back by position. The test adds filler paragraphs one at a time,
 * rebuilding the text until the break falls inside the speech. The drawing then goes through a
 * device lent to the engine's record for the length of the export.
 */
#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/RecordingGraphicsImp.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr QSGenericRect<int> kPage{0, 0, 612, 792};

// A scene whose speech runs over the end of page 1, its page marks drawn into a PDF.
class QKMoreContinuedPDFTest : public ::testing::Test {
protected:
    QKMoreContinuedPDFTest() {
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        mScript.RedefineElementStyles(true);
        mText = mScript.GetSPText().get();
        mText->SetPaperName("US Letter");
        mText->BreakSettings().SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    }

    // Replaces the whole text, so it can be called repeatedly with a growing count. With one
    // filler, the 19 characters and their return put JOHN at 20 and the speech at 25.
    void Build(int fillers) {
        std::vector<std::pair<int32_t, std::string>> paragraphs(
            static_cast<size_t>(fillers), {QSElement::kAction, "Rain on the window."});
        paragraphs.emplace_back(QSElement::kCharacter, "JOHN");
        std::string speech;
        // Twelve sentences of 36 characters and 11 spaces make one paragraph of 443 characters,
        // long enough to wrap over several lines.
        for (int i = 0; i < 12; ++i)
            speech += (i ? " " : "") + std::string("I kept walking and the road went on.");
        paragraphs.emplace_back(QSElement::kDialogue, speech);
        std::string all;
        std::vector<int> starts;
        for (size_t n = 0; n < paragraphs.size(); ++n) {
            starts.push_back(static_cast<int>(all.size()));
            // The last paragraph gets no return, which would otherwise leave an empty paragraph at
            // the end.
            all += paragraphs[n].second + (n + 1 < paragraphs.size() ? "\r" : "");
        }
        mText->DeleteText(QSRangeSpec(0, mText->GetTextLength()), 0);
        mText->InsertText(all, QSRangeSpec(0, 0), false, false);
        for (size_t n = 0; n < paragraphs.size(); ++n)
            mScript.ApplyElementOfType(paragraphs[n].first, QSRangeSpec(starts[n], starts[n]));
    }

    bool SpeechRunsOverPageOne() {
        // With a single page there is no range at index 1 to ask for.
        if (mText->Pages().GetPageCount(true) < 2)
            return false;
        const int start = mText->GetPageRange(1).start;
        const auto type = [this](int at) {
            return mText->Elements().GetElementTypeInRange({at, at});
        };
        // Page indexes count from 0, so start - 1 is the last character of page 1. As the text
        // holds one dialogue paragraph, dialogue on both sides means the break is inside it; a
        // break right after the cue fails the second check.
        return type(start) == QSElement::kDialogue && type(start - 1) == QSElement::kDialogue;
    }

    // Draws the marks of the first two pages, one PDF page each.
    std::string WritePages() {
        std::filesystem::create_directories(QS_TEST_OUT_DIR);
        const std::string path = std::string(QS_TEST_OUT_DIR) + "/more-contd.pdf";
        QPdfWriter writer(QString::fromStdString(path));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        // At 72 dots per inch a device unit is one point, so the Letter page measures 612 by 792,
        // matching kPage.
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QKEngineDevice device;
        device.SetPainter(&painter);
        PgEngineRecordLock(mText->GetRozavRef())->port.context = &device;
        QSRozavGraphics graphics(
            QSAbstractSingleton<QSRozavFactory>::The().NewRozavGraphics(mText->GetRozavRef()));
        mText->HookState().SetOutputFlags(true, false);
        // The writer already has its first page once painting begins, so newPage is called only
        // before the second; the test expects exactly two.
        for (int page = 0; page < 2; ++page) {
            if (page > 0)
                writer.newPage();
            const auto pass = QSRozavDrawingGuard::Make(mText->GetRozavRef());
            mText->DrawPageDecorations(graphics, page, kPage);
        }
        mText->HookState().SetOutputFlags(false, false);
        painter.end();
        // The device is local to this method, so the record must not keep its address after the
        // return.
        PgEngineRecordLock(mText->GetRozavRef())->port.context = nullptr;
        return path;
    }

    // Drawing goes to the engine's device; only the script's own graphics are made here.
    std::vector<std::string> mLog;
    // Declared after the log it writes to and before the script, so the fake is in place while the
    // script is built and until it is destroyed.
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mGraphics{mLog};
    QSScript mScript;
    QSSPText* mText = nullptr;
};

} // namespace

TEST_F(QKMoreContinuedPDFTest, ASplitSpeechShowsMoreAtTheFootAndItsContinuedCueAtTheTop) {
    int fillers = 10;
    for (; fillers < 50; ++fillers) {
        Build(fillers);
        if (SpeechRunsOverPageOne())
            break;
    }
    ASSERT_LT(fillers, 50) << "no count of fillers splits the speech";
    // Drawing the marks for an export leaves the document as it was.
    qs::test::NotificationRecorder modified({QSNotificationNames::kDocModified});
    // The recorder starts after the last Build, so only notifications sent during the export can
    // reach it.
    const PDFContents pdf = ReadPDF(WritePages());
    EXPECT_TRUE(modified.mSeen.empty());
    ASSERT_TRUE(pdf.mLoaded);
    ASSERT_EQ(pdf.mPageSizes.size(), 2u);
    std::vector<std::string> first, second;
    for (const PDFWord& word : pdf.mWords) {
        // The foot of page 1 lies below its text; the top of page 2 above it.
        if (word.mPage == 0 && word.mBottom > 792 - mText->GetTextBottom())
            first.push_back(word.mText);
        if (word.mPage == 1 && word.mBottom <= mText->GetTextTop())
            second.push_back(word.mText);
    }
    EXPECT_EQ(first, (std::vector<std::string>{"(MORE)"}));
    EXPECT_EQ(second, (std::vector<std::string>{"JOHN", "(CONT'D)"}));
}
