/*
 * Exercises the spelling manager of a plain text against a fake engine that answers by sentence.
 * The manager cuts a range into sentences, hands each to the engine under the text's document tag
 * and moves the findings from sentence offsets to text offsets. Requests to check again travel as
 * notifications, which a recorder collects. The manager does not keep its text alive, so its calls
 * also have to cope with a text that is gone.
 */
#include "spelling/QSRozavTextSpellMgr.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "enginetext/text/QSRozavText.h"
#include "spelling/QSSpellingInvalidateRangeMessage.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/spelling/QSSpellCheckDocData.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

QSSpellResult Finding(int32_t kind, int start, int end) {
    QSSpellResult result;
    result.mKind = kind;
    result.mRange = {start, end};
    return result;
}

// The re-check requests posted about one text.
class InvalidationRecorder : public QSObserver {
public:
    explicit InvalidationRecorder(QSSubject* text) {
        QSNotificationCenter::The().AddObserver(this, kQSInvalidateRangeNotification, text);
    }
    // The notification center holds a plain pointer to this observer, so it has to be taken out
    // before the object dies.
    ~InvalidationRecorder() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& notification) override {
        const auto* message =
            dynamic_cast<const QSSpellingInvalidateRangeMessage*>(notification.GetMessage());
        // A fatal assertion leaves Notify at once, so a message of another type is not
        // dereferenced below.
        ASSERT_NE(message, nullptr);
        mRanges.push_back(message->GetRange());
        mCounts.push_back(message->GetCount());
    }
    std::vector<QSGenericRange<int>> mRanges;
    std::vector<int32_t> mCounts;
};

class QSRozavTextSpellMgrTest : public EngineTextTest {
protected:
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
};

} // namespace

TEST_F(QSRozavTextSpellMgrTest, ChecksTheTextSentenceBySentenceOnItsOwnTag) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("Teh cat sat. The the dog.", range::DOCUMENT, false, false);
    QSRozavTextSpellMgr manager(text, nullptr);
    ASSERT_EQ(manager.GetDocData(), &text->GetSpellCheckDocData());
    EXPECT_NE(manager.GetDocumentTag(), 0);
    // A second manager over the same text gets the same tag, so the tag belongs to the text and
    // not to the manager.
    EXPECT_EQ(QSRozavTextSpellMgr(text, nullptr).GetDocumentTag(), manager.GetDocumentTag());

    mEngine->mFindings["Teh cat sat."] = {Finding(kQSSpellMisspelling, 0, 3)};
    // Offsets count from the start of the sentence. "Teh cat sat. " takes 13 units, so 4 to 7 here
    // comes back as 17 to 20.
    mEngine->mFindings["The the dog."] = {Finding(kQSSpellDoubledWord, 4, 7)};
    EXPECT_EQ(manager.CheckRange(range::DOCUMENT, kQSSpellContextTyping),
              (std::vector<QSSpellResult>{Finding(kQSSpellMisspelling, 0, 3),
                                          Finding(kQSSpellDoubledWord, 17, 20)}));
    // The second sentence alone.
    EXPECT_EQ(manager.CheckRange(QSRangeSpec(14, 25), kQSSpellContextTyping),
              (std::vector<QSSpellResult>{Finding(kQSSpellDoubledWord, 17, 20)}));
}

TEST_F(QSRozavTextSpellMgrTest, ReCheckRequestsGoToTheTextsObservers) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("Hello there.", range::DOCUMENT, false, false);
    QSRozavTextSpellMgr manager(text, nullptr);
    InvalidationRecorder recorder(text->AsSubject());
    manager.InvalidateRange(range::DOCUMENT, 0);
    // Ignoring a word asks for the whole text to be checked again, since the word may stand
    // anywhere in it. That gives the second range of 0 to 12.
    manager.IgnoreAll("Helo");
    EXPECT_EQ(recorder.mRanges, (std::vector<QSGenericRange<int>>{{0, 12}, {0, 12}}));
    EXPECT_EQ(recorder.mCounts, (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(text->GetSpellCheckDocData().mIgnoredWords.count("Helo"));
}

TEST_F(QSRozavTextSpellMgrTest, AGoneTextAnswersNothing) {
    std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("Teh cat.", range::DOCUMENT, false, false);
    QSRozavTextSpellMgr manager(text, nullptr);
    mEngine->mFindings["Teh cat."] = {Finding(kQSSpellMisspelling, 0, 3)};
    // This drops the last owner. The finding set above stays in the engine, so an empty answer
    // below comes from the missing text.
    text.reset();
    // The start lies above the end, so a caller that loops over this range does nothing.
    EXPECT_EQ(manager.ResolveRange(range::DOCUMENT), QSGenericRange<int>(INT_MAX, 0));
    EXPECT_TRUE(manager.CheckRange(range::DOCUMENT, kQSSpellContextTyping).empty());
    EXPECT_FALSE(manager.GetWordAt(0).mFound);
    manager.InvalidateRange(range::DOCUMENT, 0);
}
