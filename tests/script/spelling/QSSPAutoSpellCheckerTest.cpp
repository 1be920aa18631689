/*
 * Checks that the words of a script's character and location lists reach the spell engine as
 * ignored words, and that the checker goes quiet once its script is gone. The checker and the
 * spell manager work on the same script; refreshing the manager's ignored words passes them to the
 * fake engine, which records each with a document tag.
 */
#include "script/spelling/QSSPAutoSpellChecker.h"

#include "enginetext/spelling/QSRozavTextSpellMgr.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace qs::test;

namespace {

class QSSPAutoSpellCheckerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mManager = std::make_shared<QSRozavTextSpellMgr>(mScript->GetSPText(), nullptr);
    }

    // The tag has to match as well as the word, so a word ignored for another document does not
    // count.
    bool WasIgnored(const std::string& word) const {
        return std::any_of(mEngine->mIgnored.begin(), mEngine->mIgnored.end(),
                           [&](const auto& ignored) {
                               return ignored.first == word &&
                                      ignored.second == mManager->GetDocumentTag();
                           });
    }

    // Declared before the manager, so the fake engine is in place first and, as members are
    // destroyed in reverse order, outlives it.
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    std::shared_ptr<QSRozavTextSpellMgr> mManager;
};

} // namespace

TEST_F(QSSPAutoSpellCheckerTest, TheListNamesAreTheScriptsOwnWords) {
    mText->GetRavuzArazLists().mCharacters = {QSCharacter("MARY (V.O.)")};
    mText->GetRavuzArazLists().mLocations = {QSRavuzArazListItem("KITCHEN")};
    QSSPAutoSpellChecker checker(mText, mManager);
    mManager->RefreshIgnoredWords();
    // "MARY (V.O.)" is split into MARY and V.O. without the brackets, and the words are ignored in
    // several spellings of upper and lower case.
    for (const char* word : {"MARY", "Mary", "mary", "V.O.", "v.o.", "KITCHEN", "kitchen"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(WasIgnored(word));
    }
    EXPECT_FALSE(WasIgnored("(V.O.)"));
}

TEST_F(QSSPAutoSpellCheckerTest, NothingIsDoneOnceTheScriptIsGone) {
    QSSPAutoSpellChecker checker(mText, mManager);
    checker.SetVisibleOnly(false);
    // There is work before the script goes, so the false answers below come from its loss and not
    // from an idle checker.
    EXPECT_TRUE(checker.HasWork());
    mScript.reset();
    mText = nullptr;
    EXPECT_FALSE(checker.IsEnabled());
    EXPECT_FALSE(checker.HasWork());
    checker.Process(600);
    mManager->RefreshIgnoredWords();
    EXPECT_TRUE(mEngine->mIgnored.empty());
}
