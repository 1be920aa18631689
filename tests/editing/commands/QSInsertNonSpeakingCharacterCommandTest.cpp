// Insert ▸ Non-Speaking Character: the selected name, or the next free "NEW CHARACTER", joins
// the scene at the selection as one undo step; a name the scene has is refused with an alert.
#include "editing/commands/QSInsertNonSpeakingCharacterCommand.h"

#include "core/commands/QSUndoMgr.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs::test {
namespace {

std::string Members(const QSCastList& cast) {
    std::string text;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        text += (text.empty() ? "" : " ") + std::string(member->IsSpeaking() ? "" : "-") +
                member->GetName();
    return text;
}

class InsertNonSpeakingCharacterTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        QSInstallSceneUndoMakers();
    }
    bool Insert(int from, int to) {
        mText->Selection().SetSelection(QSRangeSpec(from, to), false);
        return QSInsertNonSpeakingCharacterCommand(mScript.get()).Execute();
    }

    ScopedStringTables mStrings;
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
};

TEST_F(InsertNonSpeakingCharacterTest, TheSelectionOrTheNextNewCharacterJoinsTheScene) {
    // "Bob cooks." selects "cooks".
    ASSERT_TRUE(Insert(mStarts[1] + 4, mStarts[1] + 9));
    ASSERT_TRUE(Insert(mStarts[1], mStarts[1]));
    ASSERT_TRUE(Insert(mStarts[1], mStarts[1]));
    EXPECT_EQ(Members(mScript->GetScene(0).GetCastList()),
              "BOB -COOKS MARY -NEW CHARACTER -NEW CHARACTER 2");
    EXPECT_TRUE(mLog.empty());
    // A speaker of the scene is refused.
    EXPECT_FALSE(Insert(mStarts[2], mStarts[2] + 3));
    EXPECT_EQ(mLog,
              (std::vector<std::string>{"alert later BOB is already in the scene [] kind 0"}));
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Members(mScript->GetScene(0).GetCastList()), "BOB -COOKS MARY -NEW CHARACTER");
    // Without a script nothing runs.
    EXPECT_FALSE(QSInsertNonSpeakingCharacterCommand(nullptr).Execute());
}

} // namespace
} // namespace qs::test
