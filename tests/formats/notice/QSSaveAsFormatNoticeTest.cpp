// The notice a save panel runs before the first save in a format, kept per format in the
// preferences.
#include "formats/notice/QSSaveAsFormatPrompt.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A notice that logs its showing and answers whether the writer ticked "don't show again".
class LoggedPrompt : public QSSaveAsFormatPrompt {
public:
    // The log is borrowed, so it must outlive the prompt.
    LoggedPrompt(std::vector<std::string>& log, std::string name, bool dontShowAgain)
        : mLog(log), mName(std::move(name)), mDontShowAgain(dontShowAgain) {}
    void Show() override { mLog.push_back("show " + mName); }
    bool IsDontShowAgain() const override { return mDontShowAgain; }

private:
    std::vector<std::string>& mLog;
    std::string mName;
    bool mDontShowAgain;
};

class LoggedPromptFactory : public QSSaveAsFormatPromptFactory {
public:
    std::unique_ptr<QSSaveAsFormatPrompt> CreatePrompt(const std::string& name) override {
        // The answer is copied when the prompt is made; changing mDontShowAgain later affects only
        // prompts created after that.
        return std::make_unique<LoggedPrompt>(mLog, name, mDontShowAgain);
    }
    std::vector<std::string> mLog;
    bool mDontShowAgain = true;
};

// False means the notice is no longer due. If nothing was stored, at() throws, and so does
// std::get for a value that is not a bool, so a preference that was never written cannot pass for
// false.
bool Stored(const FakePreferences& preferences, const std::string& name) {
    return std::get<bool>(preferences.mValues.at("Show Export To " + name));
}

} // namespace

TEST(SaveAsFormatNoticeTest, TheFirstSaveInAFormatShowsItsNoticeAndTheNextDoNot) {
    FakePreferences preferences;
    const ScopedFake<QSSaveAsFormatPromptFactory, LoggedPromptFactory> factory;
    QSRunSaveAsFormatNotice("HTML");
    QSRunSaveAsFormatNotice("HTML");
    EXPECT_EQ(factory->mLog, (std::vector<std::string>{"show HTML"}));
    EXPECT_FALSE(Stored(preferences, "HTML"));

    // Another format keeps a key of its own.
    QSRunSaveAsFormatNotice("Text with Layout");
    EXPECT_EQ(factory->mLog, (std::vector<std::string>{"show HTML", "show Text with Layout"}));
    // One key for each format, so the second run for HTML added none.
    EXPECT_EQ(preferences.mValues.size(), 2U);
}

TEST(SaveAsFormatNoticeTest, ANoticeAnsweredShowAgainStaysDue) {
    FakePreferences preferences;
    const ScopedFake<QSSaveAsFormatPromptFactory, LoggedPromptFactory> factory;
    // Has to be set before the first run, since the factory starts out answering "don't show
    // again".
    factory->mDontShowAgain = false;
    QSRunSaveAsFormatNotice("RTF");
    QSRunSaveAsFormatNotice("RTF");
    EXPECT_EQ(factory->mLog, (std::vector<std::string>{"show RTF", "show RTF"}));
    // The answer is written even when it leaves the notice due.
    EXPECT_TRUE(Stored(preferences, "RTF"));
}

TEST(SaveAsFormatNoticeTest, TheDefaultNoticeShowsNothingAndIsSeenAtOnce) {
    FakePreferences preferences;
    const ScopedService<QSSaveAsFormatPromptFactory> defaultFactory;
    QSRunSaveAsFormatNotice("Scheduling");
    // This factory keeps no log, so the stored false is the only trace that the notice counts as
    // seen.
    EXPECT_FALSE(Stored(preferences, "Scheduling"));
}
