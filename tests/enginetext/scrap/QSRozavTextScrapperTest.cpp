#include "enginetext/scrap/QSRozavTextScrapper.h"

#include "enginetext/scrap/QSRozavScrapText.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

// A text that notes each step of copy and paste it refines, and then takes the engine text's.
class RefiningText : public QSRozavText {
public:
    RefiningText() : QSRozavText(nullptr, nullptr, nullptr, true) {}
    std::unique_ptr<QSRozavScrapText> NewScrap(const QSRozavScrapBase* source) override {
        mSteps.push_back("new scrap");
        return QSRozavText::NewScrap(source);
    }
    void PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                             bool restyle) override {
        mSteps.push_back("prepare");
        QSRozavText::PrepareTextForScrap(scrap, range, restyle);
    }
    int PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd) override {
        mSteps.push_back("before paste");
        return QSRozavText::PrePaste(scrap, offset, replacedEnd);
    }
    QSGenericRange<int> PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                       bool flag) override {
        mSteps.push_back("paste scrap");
        return QSRozavText::PasteScrapText(scrap, range, flag);
    }
    QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                  bool passThrough, bool track, int writerIndex) override {
        mSteps.push_back("paste text");
        return QSRozavText::PasteText(source, range, passThrough, track, writerIndex);
    }
    void PostPaste(QSRozavScrapText& scrap, int offset, bool flag) override {
        mSteps.push_back("after paste");
        QSRozavText::PostPaste(scrap, offset, flag);
    }
    std::vector<std::string> mSteps;
};

// A text given a linked copy, as the paged text keeps its paginated one.
class LinkedText : public QSRozavText {
public:
    LinkedText() : QSRozavText(nullptr, nullptr, nullptr, true) { SetLinkedText(mCopy); }
    std::shared_ptr<QSRozavText> mCopy =
        std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
};

class QSRozavTextScrapperTest : public EngineTextTest {
protected:
    std::string All(QSRozavText& text) { return text.GetText(range::DOCUMENT, 0); }
};

} // namespace

// Each step of a copy and a paste goes through the text, so that the texts that refine a step
// are asked, in the order the paste takes them.
TEST_F(QSRozavTextScrapperTest, EachStepGoesThroughTheTextsRefinements) {
    RefiningText text;
    text.InsertText("one two", range::DOCUMENT, false, false);
    const std::unique_ptr<QSRozavScrapText> scrap =
        text.GetScrapper().MakeScrap(QSRangeSpec(0, 3), false);
    EXPECT_EQ(text.mSteps, (std::vector<std::string>{"new scrap", "prepare"}));
    EXPECT_EQ(scrap->GetUUID(), text.GetUUID());

    text.mSteps.clear();
    const Range pasted = text.GetScrapper().ScrapPaste(*scrap, QSRangeSpec(7), false, false);
    EXPECT_EQ(text.mSteps, (std::vector<std::string>{"before paste", "paste scrap", "paste text",
                                                     "after paste"}));
    // The blank that smart spacing put before the word is part of the paste.
    EXPECT_EQ(All(text), "one two one");
    EXPECT_EQ(pasted, Range(7, 11));
}

// A paste goes into the linked copy at the same offset as into the text.
TEST_F(QSRozavTextScrapperTest, APasteReachesTheLinkedText) {
    LinkedText text;
    text.InsertText("one two", range::DOCUMENT, false, false);
    const std::shared_ptr<QSRozavText> source =
        std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    source->InsertText("new ", range::DOCUMENT, false, false);
    EXPECT_EQ(text.PasteText(*source, QSRangeSpec(4), false, 0), Range(4, 8));
    EXPECT_EQ(All(text), "one new two");
    EXPECT_EQ(All(*text.mCopy), "one new two");
}
