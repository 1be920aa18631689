#include "core/base/QSSpellCheckEngineImp.h"

#include "ScopedFake.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
// Records every ignore request and succeeds only for the forms it is told to accept.
class FakeSpellEngine : public QSSpellCheckEngineImp {
public:
    std::vector<std::pair<std::string, int32_t>> mRequests;
    std::set<std::string> mAccepted;

    bool IsEngineInitialized() const override { return true; }
    bool IgnoreWordInDocument(const std::string& word, int32_t spellTag) override {
        mRequests.emplace_back(word, spellTag);
        return mAccepted.count(word) != 0;
    }
    void ClearIgnoredWords(int32_t) override {}
    bool LearnWord(const std::string&) override { return true; }
    bool UnlearnWord(const std::string&) override { return true; }
    bool IsSentenceCapCheckOn() const override { return true; }
    bool IsParenthesisCapCheckOn() const override { return true; }
};

class IgnoreInAllCasesTest : public ::testing::Test {
protected:
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
};
} // namespace

TEST_F(IgnoreInAllCasesTest, AsksForAllFourFormsAndLeavesTheWordLowerCased) {
    struct Case {
        const char* name;
        std::string word;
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
        mEngine->mRequests.clear();
        std::string word = c.word;
        QSSpellCheckEngineImp::IgnoreInAllCases(word, 12);
        ASSERT_EQ(mEngine->mRequests.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(mEngine->mRequests[i].first, c.forms[i]);
            EXPECT_EQ(mEngine->mRequests[i].second, 12);
        }
        EXPECT_EQ(word, c.forms[3]);
    }
}

TEST_F(IgnoreInAllCasesTest, SucceedsWhenAnyFormIsAcceptedButAlwaysAsksForAll) {
    std::string word = "paris";
    EXPECT_FALSE(QSSpellCheckEngineImp::IgnoreInAllCases(word, 1));

    mEngine->mAccepted = {"PARIS"};
    mEngine->mRequests.clear();
    word = "paris";
    EXPECT_TRUE(QSSpellCheckEngineImp::IgnoreInAllCases(word, 1));
    EXPECT_EQ(mEngine->mRequests.size(), 4u);
}

TEST_F(IgnoreInAllCasesTest, WithoutAnEngineNothingIsIgnored) {
    QSAbstractSingleton<QSSpellCheckEngineImp>::Instance(nullptr, true);
    std::string word = "paris";
    EXPECT_FALSE(QSSpellCheckEngineImp::IgnoreInAllCases(word, 1));
    EXPECT_EQ(word, "paris");
}
