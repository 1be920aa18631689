/*
 * Checks a capitalization policy that forgives a lower-case start inside a parenthetical
 * paragraph. A spelling manager holds the policy and asks it through ShouldDropFinding, while the
 * policy finds the paragraph's type in the script it was given.
 */
#include "spelling/QSIgnoreUncapInParentheticals.h"

#include "spelling/QSRozavTextSpellMgr.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qs::test;

namespace {

class QSIgnoreUncapInParentheticalsTest : public ScriptTextTest {
protected:
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
};

} // namespace

TEST_F(QSIgnoreUncapInParentheticalsTest, ALowerCaseStartIsMeantOnlyInAParenthetical) {
    struct Case {
        const char* name;
        int32_t type;
        bool dropped;
    } cases[] = {
        {"parenthetical", QSElement::kParenthetical, true},
        {"dialogue", QSElement::kDialogue, false},
        {"action", QSElement::kAction, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The character paragraph stays the same in each case, so the type of the second paragraph
        // alone decides the outcome.
        Build({{QSElement::kCharacter, "BOB"}, {c.type, "(turns) softly"}});
        QSRozavTextSpellMgr manager(
            mScript->GetSPText(),
            std::make_shared<QSIgnoreUncapInParentheticals>(mScript->GetSPText()));
        // "softly" starts at 4 + 8; nothing before it asks for a capital or forgives one.
        QSSpellResult lower;
        lower.mKind = kQSSpellCapitalization;
        lower.mRange = {12, 18};
        EXPECT_EQ(manager.ShouldDropFinding(lower), c.dropped);
    }
}

TEST(QSIgnoreUncapInParentheticals, WithoutItsScriptItForgivesNothing) {
    // An empty weak pointer gives no script to look the paragraph up in, and the answer then has
    // to be to keep the finding.
    QSIgnoreUncapInParentheticals policy{std::weak_ptr<QSSPText>()};
    EXPECT_FALSE(policy.ShouldIgnore({0, 3}));
}
