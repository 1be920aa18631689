/*
 * Checks the paged text around its layout: views, paper, margins, page labels, watermark, colours
 * and stored settings. Page view and normal view keep the pages in the text itself, while speed
 * view lays the text out in one column and leaves the pages to a linked copy, which then answers
 * for margins and paper. Hence the pairs of margin getters: the plain ones follow the view and the
 * raw ones read the text's own value. QSMultiPageData, which holds a view mode, margins and a
 * header manager, is also tested alone by writing it to memory, rewinding and reading it back.
 */
#include "enginetext/pages/QSMultiPageText.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotificationNames.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/pages/QSRozavTextPaginated.h"
#include "enginetext/pages/QSWatermark.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/pages/FakePrinter.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

// The watermark texts that "Watermark Changed" carried.
class WatermarkObserver : public QSObserver {
public:
    // The null subject lets the message in from whichever text sends it, and mSubjects then shows
    // which one did. The destructor takes the observer off again, because the centre must not be
    // left with a pointer to a dead object.
    WatermarkObserver() {
        QSNotificationCenter::The().AddObserver(this, QSWatermarkChangedMessage::kName,
                                                     nullptr);
    }
    ~WatermarkObserver() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& notification) override {
        // A message of another type is logged as "?", so it makes a comparison fail instead of
        // passing unseen.
        const auto* message =
            dynamic_cast<const QSWatermarkChangedMessage*>(notification.GetMessage());
        mTexts.push_back(message ? message->GetText() : "?");
        mSubjects.push_back(notification.GetSubject());
    }
    std::vector<std::string> mTexts;
    std::vector<QSSubject*> mSubjects;
};

class QSMultiPageTextTest : public EngineTextTest {
protected:
    // Without a paper entry the constructor picks the default paper, which depends on the printer
    // at that moment. A fake printer must therefore be in place before this call.
    std::shared_ptr<QSMultiPageText> NewPagedText(const QSPaperEntry* paper = nullptr) {
        return std::make_shared<QSMultiPageText>(nullptr, nullptr, paper);
    }
};

// Answers the page flags held in the engine's record. The tests mask them: & 0x45 giving 0x5 means
// that 0x1 and 0x4 are set and 0x40 is clear.
uint64_t PageFlags(QSRozavText& text) {
    page_settings settings{};
    PgEngineGetPageSettings(text.GetRozavRef(), &settings);
    return settings.page_flags;
}

} // namespace

TEST_F(QSMultiPageTextTest, ANewTextIsOnUSLetterInPageViewWithDefaultMargins) {
    const auto text = NewPagedText();
    EXPECT_TRUE(text->IsPageView());
    EXPECT_FALSE(text->IsSpeedView());
    EXPECT_TRUE(text->IsPaginated());
    EXPECT_EQ(PageFlags(*text) & 0x45, 0x5u);
    EXPECT_EQ(text->GetTopMargin(), 72);
    EXPECT_EQ(text->GetBottomMargin(), 72);
    EXPECT_EQ(text->GetHeaderMargin(), 36);
    EXPECT_EQ(text->GetFooterMargin(), 36);
    EXPECT_EQ(text->GetPaperName(), "US Letter");
    EXPECT_EQ(text->GetPaperWidth(), 8.5);
    EXPECT_EQ(text->GetPaperHeight(), 11.0);
    EXPECT_EQ(text->Pages().GetPageAreaBounds(), QSGenericRect<int>(0, 0, 612, 792));
    EXPECT_EQ(text->GetWatermarkText(), "");
    EXPECT_EQ(text->GetHeaderMgr().GetFirstPage(), 0);
}

// A4 is 8.26 by 11.69 inches, which is 594.72 by 841.68 points and rounds to 595 by 842. The
// second half passes no entry, so the name must come from matching the fake printer's page.
TEST_F(QSMultiPageTextTest, AGivenPaperEntryOrThePrintersPaperIsTaken) {
    const QSPaperEntry a4 = QSGetPaperList()[1];
    EXPECT_EQ(NewPagedText(&a4)->Pages().GetPageAreaBounds(), QSGenericRect<int>(0, 0, 595, 842));
    ScopedFake<QSPrintFactory, FakePrinterFactory> printer(QSGenericRect<int>{0, 0, 595, 842});
    EXPECT_EQ(NewPagedText()->GetPaperName(), "A4");
}

// A size has to match a paper exactly: 8.27 is 0.01 off A4 and gives the default paper, as zero
// and negative sizes do. The name and the page area must change together.
TEST_F(QSMultiPageTextTest, PaperSizesAndNamesFallBackToTheDefaultPaper) {
    struct Case {
        double width, height;
        const char* paper;
        int pointsWide, pointsHigh;
    };
    const Case cases[] = {
        {8.26, 11.69, "A4", 595, 842},        {8.5, 11.0, "US Letter", 612, 792},
        {8.27, 11.69, "US Letter", 612, 792}, {0, 0, "US Letter", 612, 792},
        {-1, -11, "US Letter", 612, 792},
    };
    const auto text = NewPagedText();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        text->SetPaperSize(c.width, c.height);
        EXPECT_EQ(text->GetPaperName(), c.paper);
        EXPECT_EQ(text->Pages().GetPageAreaBounds(),
                  QSGenericRect<int>(0, 0, c.pointsWide, c.pointsHigh));
    }
    // The loop ends on US Letter, so this call really changes the paper, and the unknown name
    // after it must bring the default back.
    text->SetPaperName("A4");
    EXPECT_EQ(text->GetPaperHeight(), 11.69);
    text->SetPaperName("Tabloid");
    EXPECT_EQ(text->GetPaperName(), "US Letter");
}

// A label is the page index plus the first page plus 1, and parsing undoes that: with first page
// 4, index 0 reads "5" and "5" gives 0 again.
TEST_F(QSMultiPageTextTest, PageNumbersCountFromTheHeaderManagersFirstPage) {
    const auto text = NewPagedText();
    EXPECT_EQ(text->FormatPageNumber(0), "1");
    EXPECT_EQ(text->ParsePageNumber("1"), 0);
    // Blanks before the number and words after it do no harm: 12 - 1 = 11. A label without a
    // number answers -2, which is no page index.
    EXPECT_EQ(text->ParsePageNumber(" 12 pages"), 11);
    EXPECT_EQ(text->ParsePageNumber("x"), -2);
    text->GetHeaderMgr().SetFirstPage(4);
    EXPECT_EQ(text->FormatPageNumber(0), "5");
    EXPECT_EQ(text->ParsePageNumber("5"), 0);
    EXPECT_EQ(text->FormatPageNumberAt(*text, QSPositionSpec(0)), "5");
    // A first page below 0 is no page a writer can number from.
    text->GetHeaderMgr().SetFirstPage(-3);
    EXPECT_EQ(text->GetHeaderMgr().GetFirstPage(), 0);
    // The lowest int must come back as it is, because taking 1 from it would overflow. It is spelt
    // as a subtraction since 2147483648 does not fit an int before the minus sign applies.
    EXPECT_EQ(text->ParsePageNumber("-2147483648"), -2147483647 - 1);

    // Custom functions deal in the number that is shown, not the index: page 2 reaches the
    // formatter as 3, and the parser's 3 for "abc" comes back as 2.
    text->SetPageNumberFormatter([](int page) { return "p" + std::to_string(page); },
                                 [](const std::string& label) { return int(label.size()); });
    EXPECT_EQ(text->FormatPageNumber(2), "p3");
    EXPECT_EQ(text->ParsePageNumber("abc"), 2);
}

TEST_F(QSMultiPageTextTest, SettingTheWatermarkTextPostsItOnlyWhenAsked) {
    const auto text = NewPagedText();
    WatermarkObserver observer;
    text->SetWatermarkText("DRAFT", true);
    // Takes effect like the first call but posts nothing, so the observer still holds one entry.
    text->SetWatermarkText("COPY 2", false);
    EXPECT_EQ(text->GetWatermarkText(), "COPY 2");
    EXPECT_EQ(observer.mTexts, std::vector<std::string>{"DRAFT"});
    EXPECT_EQ(observer.mSubjects, std::vector<QSSubject*>{text->AsSubject()});
    EXPECT_EQ(text->GetWatermark().GetOpacity(), 70);
    EXPECT_EQ(text->GetWatermark().GetPosition(), "Diagonal Descending");
    EXPECT_EQ(text->GetWatermark().GetImageHeight(), 144);
}

// Normal view must not give up pagination. The switch has to post the scroll notice at least once;
// the exact number is left open.
TEST_F(QSMultiPageTextTest, NormalViewKeepsThePagesAndPageViewComesBack) {
    const auto text = NewPagedText();
    NotificationRecorder recorder({QSNotificationNames::kCheckMaxScrollChanged});
    text->SetNormalView();
    EXPECT_TRUE(text->IsNormalView());
    EXPECT_TRUE(text->IsPaginated());
    EXPECT_FALSE(recorder.mSeen.empty());
    text->SetPageView();
    EXPECT_TRUE(text->IsPageView());
    EXPECT_EQ(text->GetTopMargin(), 72);
}

TEST_F(QSMultiPageTextTest, SpeedViewMakesThePaginatedCopyOnceAndPageViewDropsIt) {
    const auto text = NewPagedText();
    text->SetSpeedView();
    EXPECT_TRUE(text->IsSpeedView());
    // Holding the copy here keeps it alive to the end of the test, so a new copy could not turn up
    // at the same address and pass the comparison below.
    const std::shared_ptr<QSRozavText> copy = text->GetLinkedText();
    ASSERT_NE(dynamic_cast<QSRozavTextPaginated*>(copy.get()), nullptr);
    text->SetSpeedView();
    EXPECT_EQ(text->GetLinkedText(), copy);
    // The text itself is laid out in one column; the copy stays in pages.
    EXPECT_EQ(PageFlags(*text) & 0x5, 0u);
    EXPECT_EQ(PageFlags(*copy) & 0x45, 0x5u);
    EXPECT_TRUE(text->IsPaginated());
    text->SetPageView();
    EXPECT_TRUE(text->IsPageView());
    EXPECT_EQ(text->GetLinkedText(), nullptr);
    EXPECT_EQ(PageFlags(*text) & 0x45, 0x5u);
}

TEST_F(QSMultiPageTextTest, InSpeedViewTheCopyAnswersMarginsAndPaperInInches) {
    const auto text = NewPagedText();
    // Set before the copy exists, this margin stays with the text: afterwards the plain getter
    // answers the copy's 72 and the raw one the text's 90.
    text->SetTopMargin(90);
    text->SetSpeedView();
    // The copy was made with the default margins; setting one reaches both texts.
    EXPECT_EQ(text->GetTopMargin(), 72);
    EXPECT_EQ(text->GetRawTopMargin(), 90);
    text->SetBottomMargin(50);
    EXPECT_EQ(text->GetBottomMargin(), 50);
    EXPECT_EQ(text->GetRawBottomMargin(), 50);
    EXPECT_DOUBLE_EQ(text->GetPaperWidth(), 8.5);
    EXPECT_DOUBLE_EQ(text->GetPaperHeight(), 11.0);
    text->SetPaperName("A4");
    EXPECT_EQ(text->GetPaperName(), "A4");
    EXPECT_DOUBLE_EQ(text->GetPaperHeight(), 11.69);
    // The paper chosen in speed view outlives the copy.
    text->SetNormalView();
    EXPECT_EQ(text->GetPaperName(), "A4");
    EXPECT_DOUBLE_EQ(text->GetPaperWidth(), 8.26);
    EXPECT_EQ(text->Pages().GetPageAreaBounds().height, 842);
}

// In speed view the plain getters do not fall back to the text's own margins when the copy is
// gone: they answer 0, while the raw getter still has 72.
TEST_F(QSMultiPageTextTest, WithoutACopySpeedViewMarginsAreZero) {
    const auto text = NewPagedText();
    text->SetSpeedView();
    text->ClearLinkedText();
    EXPECT_EQ(text->GetTopMargin(), 0);
    EXPECT_EQ(text->GetFooterMargin(), 0);
    EXPECT_EQ(text->GetRawTopMargin(), 72);
}

TEST_F(QSMultiPageTextTest, ATextSavedInSpeedViewReadsBackInNormalView) {
    const auto text = NewPagedText();
    text->InsertText("Words", qs::textinterface::range::DOCUMENT, false, false);
    // The text's own 80 is what must be stored, not the 72 that the copy answers in speed view.
    text->SetTopMargin(80);
    text->SetSpeedView();
    QSMemObject memory(0, 4096);
    QSOStream output(&memory);
    text->WriteTextData(output);
    // Reading goes on from the current position, so without this step it would begin behind the
    // data just written.
    memory.SetPosition(0);
    QSIStream input(&memory);
    // A new text starts in page view, so the normal view found below can come only from the stored
    // data.
    const auto read = NewPagedText();
    read->ReadTextData(input);
    EXPECT_TRUE(read->IsNormalView());
    EXPECT_EQ(read->GetTopMargin(), 80);
}

// The top margin of 90 exceeds the header margin of 30, so the text starts at 90; at the bottom,
// 60 exceeds the footer's 20.
TEST_F(QSMultiPageTextTest, MarginsAreStoredAndTheTextTopLeavesRoomForTheHeader) {
    const auto text = NewPagedText();
    text->SetTopMargin(90);
    text->SetBottomMargin(60);
    text->SetHeaderMargin(30);
    text->SetFooterMargin(20);
    EXPECT_EQ(text->GetTopMargin(), 90);
    EXPECT_EQ(text->GetRawBottomMargin(), 60);
    EXPECT_EQ(text->GetTextTop(), 90);
    EXPECT_EQ(text->GetTextBottom(), 60);
}

TEST_F(QSMultiPageTextTest, APaginatedTextIsPaginatedBeforeAnyTextIsInserted) {
    QSRozavTextPaginated text(nullptr, nullptr);
    EXPECT_TRUE(text.IsPaginated());
    EXPECT_EQ(PageFlags(text) & 0x45, 0x5u);
    EXPECT_EQ(text.GetTextLength(), 0);
}

TEST_F(QSMultiPageTextTest, TheColoursReachTheHeaderAndFooter) {
    const auto text = NewPagedText();
    // The header text is made before the colours are set and must be recoloured. The footer is not
    // asked for until afterwards and must have the colour as well.
    text->GetHeaderMgr().GetOrMakeHeaderText();
    text->SetBackgroundColor(QSColor(0x1111, 0x2222, 0x3333));
    text->SetForegroundColor(QSColor(0x4444, 0x5555, 0x6666));
    EXPECT_EQ(text->GetHeaderMgr().GetHeaderText()->GetBackgroundColor(),
              QSColor(0x1111, 0x2222, 0x3333));
    EXPECT_EQ(text->GetHeaderMgr().GetOrMakeFooterText().GetForegroundColor(),
              QSColor(0x4444, 0x5555, 0x6666));
}

// The margins 100 and -4 show that stored values come back unchanged, a negative one included. The
// bottom and header margins are left alone and read back as their defaults, 72 and 36.
TEST(QSMultiPageData, TheStoredFormKeepsMarginsAndWritesSpeedViewAsNormalView) {
    struct Case {
        int32_t view;
        int32_t readBack;
    };
    for (const Case c : {Case{QSMultiPageData::kPageView, QSMultiPageData::kPageView},
                         Case{QSMultiPageData::kNormalView, QSMultiPageData::kNormalView},
                         Case{QSMultiPageData::kSpeedView, QSMultiPageData::kNormalView}}) {
        SCOPED_TRACE(c.view);
        QSMultiPageData data;
        data.mViewMode = c.view;
        data.mTopMargin = 100;
        data.mFooterMargin = -4;
        data.mHeaderMgr.SetFirstPage(2);
        data.mHeaderMgr.SetHeaderOnFirstPage(true);
        QSMemObject memory(0, 256);
        QSOStream output(&memory);
        output.WriteObject(data);
        memory.SetPosition(0);
        QSIStream input(&memory);
        QSMultiPageData read;
        input.ReadObject(read);
        EXPECT_EQ(read.mViewMode, c.readBack);
        EXPECT_EQ(read.mTopMargin, 100);
        EXPECT_EQ(read.mBottomMargin, 72);
        EXPECT_EQ(read.mHeaderMargin, 36);
        EXPECT_EQ(read.mFooterMargin, -4);
        EXPECT_EQ(read.mHeaderMgr.GetFirstPage(), 2);
        EXPECT_TRUE(read.mHeaderMgr.GetHeaderOnFirstPage());
    }
}

// With the last three bytes cut off, reading must throw and leave the target as it was: its top
// margin is still the default 72, not the 100 that was written. A reader therefore may not change
// the object before the whole form has been read.
TEST(QSMultiPageData, ATruncatedStoredFormFailsAndKeepsTheData) {
    QSMultiPageData data;
    data.mTopMargin = 100;
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output.WriteObject(data);
    memory.SetLength(memory.GetLength() - 3);
    memory.SetPosition(0);
    QSIStream input(&memory);
    QSMultiPageData read;
    EXPECT_THROW(input.ReadObject(read), QSException);
    EXPECT_EQ(read.mTopMargin, 72);
}
