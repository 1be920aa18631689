#include "enginetext/text/QSRozavTextScrapper.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "support/core/WrittenMemory.h"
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

// Hooks that note each step of copy and paste that they refine, and then take the scrapper's.
class NotingHooks : public QSRozavScrapHooks {
public:
    explicit NotingHooks(QSRozavText& text) : mScrapper(text.GetScrapper()) {
        mScrapper.SetHooks(*this);
    }
    ~NotingHooks() override { mScrapper.SetHooks(mScrapper); }
    NotingHooks(const NotingHooks&) = delete;
    NotingHooks& operator=(const NotingHooks&) = delete;

    std::unique_ptr<QSRozavScrapText> NewScrap(const QSRozavScrapBase* source) override {
        mSteps.push_back("new scrap");
        return mScrapper.NewScrap(source);
    }
    void PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                             bool restyle) override {
        mSteps.push_back("prepare");
        mScrapper.PrepareTextForScrap(scrap, range, restyle);
    }
    int PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd) override {
        mSteps.push_back("before paste");
        return mScrapper.PrePaste(scrap, offset, replacedEnd);
    }
    QSGenericRange<int> PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                       bool flag) override {
        mSteps.push_back("paste scrap");
        return mScrapper.PasteScrapText(scrap, range, flag);
    }
    QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                  bool passThrough, bool track, int writerIndex) override {
        mSteps.push_back("paste text");
        return mScrapper.PasteText(source, range, passThrough, track, writerIndex);
    }
    void PostPaste(QSRozavScrapText& scrap, int offset, bool flag) override {
        mSteps.push_back("after paste");
        mScrapper.PostPaste(scrap, offset, flag);
    }
    QSGenericRange<int> ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                   bool pasteFlag, bool postPasteFlag) override {
        mSteps.push_back("scrap paste");
        return mScrapper.ScrapPaste(scrap, range, pasteFlag, postPasteFlag);
    }
    QSGenericRange<int> PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) override {
        mSteps.push_back("paste from memory");
        return mScrapper.PasteFromMemory(memory, range);
    }
    QSGenericRange<int> DropText(const QSDragDataMap& data, int offset) override {
        mSteps.push_back("drop");
        return mScrapper.DropText(data, offset);
    }

    std::vector<std::string> mSteps;

private:
    QSRozavTextScrapper& mScrapper;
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

// Each step of a copy and a paste goes through the text to the scrapper's hooks, so that the
// texts that refine a step are asked, in the order the paste takes them.
TEST_F(QSRozavTextScrapperTest, EachStepGoesThroughTheTextsRefinements) {
    QSRozavText text(nullptr, nullptr, nullptr, true);
    NotingHooks hooks(text);
    text.InsertText("one two", range::DOCUMENT, false, false);
    const std::unique_ptr<QSRozavScrapText> scrap =
        text.GetScrapper().MakeScrap(QSRangeSpec(0, 3), false);
    EXPECT_EQ(hooks.mSteps, (std::vector<std::string>{"new scrap", "prepare"}));
    EXPECT_EQ(scrap->GetUUID(), text.GetUUID());

    hooks.mSteps.clear();
    const Range pasted = text.ScrapPaste(*scrap, QSRangeSpec(7), false, false);
    EXPECT_EQ(hooks.mSteps, (std::vector<std::string>{"scrap paste", "before paste", "paste scrap",
                                                      "paste text", "after paste"}));
    // The blank that smart spacing put before the word is part of the paste.
    EXPECT_EQ(All(text), "one two one");
    EXPECT_EQ(pasted, Range(7, 11));
}

// A drop of a scrap reaches the hooks at each entry it passes: the drop, the paste from
// memory, the new scrap it reads into, and the paste of that scrap.
TEST_F(QSRozavTextScrapperTest, ADropOfAScrapGoesThroughTheHooks) {
    QSRozavText source(nullptr, nullptr, nullptr, true);
    source.InsertText("big", range::DOCUMENT, false, false);
    QSDragDataMap data;
    data[kQSRozavScrapClipboardType.ToString()] =
        ObjectMemory(*source.GetScrapper().MakeScrap(range::DOCUMENT, false));
    QSRozavText text(nullptr, nullptr, nullptr, true);
    text.InsertText("one two", range::DOCUMENT, false, false);
    NotingHooks hooks(text);
    text.DropText(data, 4);
    EXPECT_EQ(hooks.mSteps, (std::vector<std::string>{"drop", "paste from memory", "new scrap",
                                                      "scrap paste", "before paste", "paste scrap",
                                                      "paste text", "after paste"}));
    EXPECT_EQ(All(text), "one big two");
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
