/*
 * Checks that edits reach the processors built on the edited text, and no others, once
 * QSInstallScriptServices has run. A changed range goes to a processor's priority ranges, widened
 * around an insertion, and a whole-text change goes to its background ranges. The first test calls
 * the notifier by hand, the second lets a script text report its own typing.
 */
#include "script/QSScriptServices.h"

#include "enginetext/procs/QSTextProcessorNotifier.h"
#include "script/processors/QSTextProcessor.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/text/MemoryTextInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CollectingProcessor : public QSTextProcessor {
public:
    explicit CollectingProcessor(QSTextInterface* text) : QSTextProcessor(text, true) {}

protected:
    // Left empty so that queued ranges stay where the tests can read them.
    void ProcessText(const Range&, std::vector<Range>&) override {}
};

} // namespace

TEST(QSScriptServices, TheEngineTextsEditsReachTheProcessorsOfTheirText) {
    const ScopedService<QSTextProcessorNotifier> holder;
    QSInstallScriptServices();
    QSTextProcessorNotifier& notifier = QSAbstractSingleton<QSTextProcessorNotifier>::The();

    qs::test::MemoryTextInterface text(std::string(40, 'x') + "\r" + std::string(40, 'y'));
    qs::test::MemoryTextInterface other("other\r");
    CollectingProcessor processor(&text);
    CollectingProcessor bystander(&other);

    notifier.NotifyRangeChanged(&text, {50, 60}, true);
    text.Replace(10, 10, u"z");
    notifier.NotifyTextChanged(&text, 10, 1);
    // The insertion at 10 queues two units on each side, 8 to 13, and moves the waiting {50, 60}
    // on by one.
    EXPECT_EQ(processor.GetPriorityRanges().GetRanges(),
              (std::vector<QSGenericRange<int>>{{8, 13}, {51, 61}}));
    notifier.NotifyWholeTextChanged(&text);
    // 40 + 1 + 40 characters and the inserted one make 82.
    EXPECT_EQ(processor.GetBackgroundRanges().GetRanges(),
              (std::vector<QSGenericRange<int>>{{0, 82}}));
    EXPECT_TRUE(bystander.GetPriorityRanges().IsEmpty());
    EXPECT_TRUE(bystander.GetBackgroundRanges().IsEmpty());
}

namespace {
using ScriptTextProcessorsTest = qs::test::ScriptTextTest;
} // namespace

TEST_F(ScriptTextProcessorsTest, TypingInAScriptTextQueuesItsParagraphForTheProcessors) {
    const ScopedService<QSTextProcessorNotifier> holder;
    QSInstallScriptServices();
    CollectingProcessor processor(mText);
    // "Bob cooks." is paragraph 1; typing after "Bob" queues two units on each side.
    const int at = mStarts[1] + 3;
    // Two units go in, so the range ends at at + 2 + 2.
    mText->InsertText("by", QSRangeSpec(at, at), false, false);
    EXPECT_EQ(processor.GetPriorityRanges().GetRanges(),
              (std::vector<QSGenericRange<int>>{{at - 2, at + 4}}));
}
