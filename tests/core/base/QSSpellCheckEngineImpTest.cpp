/*
 * Checks which spellings of a word the engine is asked to ignore, in which order, and what the
 * caller's string holds afterwards. The fake engine records each request as a pair of form and
 * number, and the call under test reaches it through the installed singleton.
 */
#include "core/base/QSSpellCheckEngineImp.h"

#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class IgnoreInAllCasesTest : public ::testing::Test {
protected:
    // Refusal is the default here, so a success must come from the forms a test lists in
    // mAccepted.
    IgnoreInAllCasesTest() { mEngine->mIgnoreSucceeds = false; }

    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
};
} // namespace

TEST_F(IgnoreInAllCasesTest, AsksForAllFourFormsAndLeavesTheWordLowerCased) {
    struct Case {
        const char* name;
        std::string word;
        // The order is as given, upper case, capitalised, lower case. Equal forms are not merged:
        // paris is asked for twice.
        std::vector<std::string> forms;
    } cases[] = {
        {"plain word", "paris", {"paris", "PARIS", "Paris", "paris"}},
        {"mixed case", "McQueen", {"McQueen", "MCQUEEN", "Mcqueen", "mcqueen"}},
        {"non-ASCII letters",
         "\xC3\xA9lan",
         {"\xC3\xA9lan", "\xC3\x89LAN", "\xC3\x89lan", "\xC3\xA9lan"}},
        {"two words", "new york", {"new york", "NEW YORK", "New York", "new york"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mEngine->mIgnored.clear();
        // The call rewrites its argument, so it works on a copy and the table's entry stays as it
        // was.
        std::string word = c.word;
        QSSpellCheckEngineImp::IgnoreInAllCases(word, 12);
        ASSERT_EQ(mEngine->mIgnored.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(mEngine->mIgnored[i].first, c.forms[i]);
            EXPECT_EQ(mEngine->mIgnored[i].second, 12);
        }
        EXPECT_EQ(word, c.forms[3]);
    }
}

TEST_F(IgnoreInAllCasesTest, SucceedsWhenAnyFormIsAcceptedButAlwaysAsksForAll) {
    std::string word = "paris";
    EXPECT_FALSE(QSSpellCheckEngineImp::IgnoreInAllCases(word, 1));

    // The second form alone is accepted, yet the third and fourth are still requested, so the loop
    // must not stop at a success.
    mEngine->mAccepted = {"PARIS"};
    mEngine->mIgnored.clear();
    word = "paris";
    EXPECT_TRUE(QSSpellCheckEngineImp::IgnoreInAllCases(word, 1));
    EXPECT_EQ(mEngine->mIgnored.size(), 4u);
}

TEST_F(IgnoreInAllCasesTest, WithoutAnEngineNothingIsIgnored) {
    QSAbstractSingleton<QSSpellCheckEngineImp>::Reset();
    std::string word = "paris";
    EXPECT_FALSE(QSSpellCheckEngineImp::IgnoreInAllCases(word, 1));
    // With no engine the word keeps its spelling; this input is lower case already.
    EXPECT_EQ(word, "paris");
}
