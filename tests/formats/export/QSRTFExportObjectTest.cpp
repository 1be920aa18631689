// The RTF export: the writer's RTF of a scrap of the whole text on the text's paper, written as
// it comes, from a script or a rich text; without a writer, or when it makes nothing, a clear
// failure.
#include "formats/export/QSRTFExportObject.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/textstreams/QSOTextStream.h"
#include "support/core/ScopedFake.h"
#include "support/formats/ExportFixture.h"
#include "support/formats/FakeScrapRTFWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QSRTFExportObjectTest : public qs::test::ExportTest {
protected:
    ScopedFake<QSScrapRTFWriter, FakeScrapRTFWriter> mWriter;
};

} // namespace

TEST_F(QSRTFExportObjectTest, TheWholeTextGoesThroughTheWriterInOneStepOnTheTextsPaper) {
    SetText("INT. HALL - DAY\rBob waits.");
    mText->SetPaperSize(8.26, 11.69);
    mText->SetTopMargin(72);
    mText->SetBottomMargin(54);
    QSMemObject memory(0, 256);
    QSRTFExportObject exporter(mText, std::make_unique<QSOTextStream>(&memory), &memory, "Folder");
    EXPECT_EQ(exporter.GetActionCount(), 1);
    EXPECT_EQ(exporter.GetFileKind(), 19);
    const char* bytes = nullptr;
    const int count = exporter.ExportToData(&bytes);
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(count)),
              "{\\rtf1 INT. HALL - DAY\\par Bob waits.}");
    EXPECT_EQ(mWriter->mSource.mText, mText);
    EXPECT_EQ(mWriter->mSource.mRange, (QSGenericRange<int>{0, mText->GetTextLength()}));
    // A4 in whole points.
    EXPECT_EQ(mWriter->mPage.mWidth, 595);
    EXPECT_EQ(mWriter->mPage.mHeight, 842);
    EXPECT_EQ(mWriter->mPage.mTopMargin, 72);
    EXPECT_EQ(mWriter->mPage.mBottomMargin, 54);
}

TEST_F(QSRTFExportObjectTest, NoWriterOrAnEmptyAnswerIsAClearFailure) {
    SetText("Bob waits.");
    mWriter->mAnswerNothing = true;
    EXPECT_THROW(Exported<QSRTFExportObject>(), QSException);
    const ScopedService<QSScrapRTFWriter> none;
    try {
        Exported<QSRTFExportObject>();
        ADD_FAILURE() << "exported without a writer";
    } catch (const QSException& failure) {
        EXPECT_NE(failure.GetMessage().find("no RTF writer"), std::string::npos);
    }
}
