// The scene steps keep their scenes by index and put back what each scene held.
#include "script/undo/QSScenePropertyUndoObject.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSNamedColor.h"
#include "script/runs/QSSPParagraphRun.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

std::vector<std::string> Names(const QSCastList& cast) {
    std::vector<std::string> names;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        names.push_back(member->GetName());
    return names;
}

// The members the writer adds, who are silent: the ones that speak in the text are found there
// when the scene's list is built again.
QSCastList CastOf(const std::vector<std::string>& names) {
    QSCastList cast;
    for (const std::string& name : names)
        cast.Append(QSCastMember(name, QSAttributedString(), false));
    return cast;
}

class ScenePropertyUndoTest : public ScriptTextTest {
protected:
    void SetUp() override {
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kDialogue, "Eggs."},
               {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
               {QSElement::kAction, "Silence."},
               {QSElement::kSceneHeading, "INT. CAR - DAY"},
               {QSElement::kCharacter, "MARY"},
               {QSElement::kDialogue, "Drive."}});
        QSInstallSceneUndoMakers();
        mUndo = &mScript->GetUndoMgr();
        mUndo->Clear();
    }

    std::vector<QSScene> Scenes(const std::vector<int>& indexes) {
        std::vector<QSScene> scenes;
        for (int index : indexes)
            scenes.push_back(mScript->GetScene(index));
        return scenes;
    }

    // One recorded step of the code over the scenes: the scenes are handed, then changed.
    void Record(std::int32_t code, const std::vector<QSScene>& scenes,
                const std::function<void()>& change) {
        const QSUndoRecordingScope recording(*mText, code);
        mText->SetUndoValue(code, reinterpret_cast<std::intptr_t>(&scenes));
        change();
    }

    QSColor ColorOf(int scene) { return mScript->GetScene(scene).GetColor().GetColor(); }

    ScopedStringTables mStrings;
    QSUndoMgr* mUndo = nullptr;
};

TEST_F(ScenePropertyUndoTest, ThreeSceneColorsAreUndoneAndRedoneEachToItsOwn) {
    const std::vector<QSColor> before = {QSNamedColor::GetColorAtIndex(1),
                                         QSNamedColor::GetColorAtIndex(2),
                                         QSNamedColor::GetColorAtIndex(3)};
    const QSColor after = QSNamedColor::GetColorAtIndex(5);
    for (int scene = 0; scene < 3; ++scene) {
        QSScene each = mScript->GetScene(scene);
        each.SetColor(before[static_cast<size_t>(scene)]);
    }
    Record(QSScenePropertyUndoObject::kColorAction, Scenes({0, 1, 2}), [&] {
        for (QSScene scene : Scenes({0, 1, 2}))
            scene.SetColor(after);
    });
    ASSERT_EQ(mUndo->GetUndoCount(), 1u);
    EXPECT_EQ(mUndo->GetTopUndo()->GetName(), "Scene Color");

    mUndo->Undo();
    for (int scene = 0; scene < 3; ++scene)
        EXPECT_EQ(ColorOf(scene), before[static_cast<size_t>(scene)]) << scene;
    mUndo->Redo();
    for (int scene = 0; scene < 3; ++scene)
        EXPECT_EQ(ColorOf(scene), after) << scene;
}

TEST_F(ScenePropertyUndoTest, RemovingNonSpeakingCharactersPostsOnlyTheCastListChange) {
    QSScene first = mScript->GetScene(0);
    QSScene third = mScript->GetScene(2);
    first.SetCastList(CastOf({"BOB", "COOK"}));
    third.SetCastList(CastOf({"DRIVER", "MARY"}));
    Record(QSScenePropertyUndoObject::kRemoveNonSpeakingAction, Scenes({0, 2}), [&] {
        first.SetCastList(CastOf({"BOB"}));
        third.SetCastList(CastOf({"MARY"}));
    });
    NotificationRecorder posts({QSNotificationNames::kScriptChanged,
                                QSNotificationNames::kCastListChanged,
                                QSNotificationNames::kScenePropertiesChanged});
    mUndo->Undo();
    EXPECT_EQ(Names(mScript->GetScene(0).GetCastList()), (std::vector<std::string>{"BOB", "COOK"}));
    EXPECT_EQ(Names(mScript->GetScene(2).GetCastList()),
              (std::vector<std::string>{"DRIVER", "MARY"}));
    EXPECT_EQ(posts.mSeen, (std::vector<std::string>{QSNotificationNames::kCastListChanged}));
    EXPECT_EQ(posts.mSubjects, (std::vector<QSSubject*>{mScript.get()}));
    mUndo->Redo();
    EXPECT_EQ(Names(mScript->GetScene(2).GetCastList()), (std::vector<std::string>{"MARY"}));
}

// Each step's name and what it posts when undone.
TEST_F(ScenePropertyUndoTest, EachStepIsNamedAndPostsItsChanges) {
    struct Case {
        std::int32_t code;
        std::string name;
        std::vector<std::string> posts;
    };
    const std::string changed = QSNotificationNames::kScriptChanged;
    const std::string properties = QSNotificationNames::kScenePropertiesChanged;
    const Case cases[] = {
        {QSScenePropertyUndoObject::kTitleAction, "Scene Title", {changed}},
        {QSScenePropertyUndoObject::kSummaryAction, "Scene Summary", {changed}},
        {QSScenePropertyUndoObject::kColorAction, "Scene Color", {changed}},
        {QSScenePropertyUndoObject::kCastListAction, "Cast List", {changed, properties}},
        {QSScenePropertyUndoObject::kRemoveNonSpeakingAction, "Remove Non-Speaking",
         {QSNotificationNames::kCastListChanged}},
        {QSScenePropertyUndoObject::kArcBeatAction, "Arc Beat", {changed, properties}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mUndo->Clear();
        Record(c.code, Scenes({1}), [] {});
        ASSERT_EQ(mUndo->GetUndoCount(), 1u);
        EXPECT_EQ(mUndo->GetTopUndo()->GetName(), c.name);
        NotificationRecorder posts({QSNotificationNames::kScriptChanged,
                                    QSNotificationNames::kCastListChanged,
                                    QSNotificationNames::kScenePropertiesChanged});
        mUndo->Undo();
        EXPECT_EQ(posts.mSeen, c.posts);
        EXPECT_EQ(mUndo->GetRedoCount(), 1u);
    }
}

TEST_F(ScenePropertyUndoTest, ATitleIsFoundAgainByItsIndexAfterTheSceneListIsRebuilt) {
    QSScene garden = mScript->GetScene(1);
    garden.SetTitle("Quiet");
    Record(QSScenePropertyUndoObject::kTitleAction, Scenes({1}), [&] { garden.SetTitle("Loud"); });
    // An edit before the scene moves its heading but adds no scene.
    mText->InsertText("Hot ", QSRangeSpec(mStarts[2], mStarts[2]), false, false);
    mScript->SetSceneListNeedsRebuild();
    ASSERT_NE(mScript->GetScene(1).GetParagraphIndex(), mStarts[3]);

    mUndo->Undo();
    EXPECT_EQ(mScript->GetScene(1).GetTitle(), "Quiet");
    EXPECT_EQ(mScript->GetScene(0).GetTitle(), "");
    mUndo->Redo();
    EXPECT_EQ(mScript->GetScene(1).GetTitle(), "Loud");
}

TEST_F(ScenePropertyUndoTest, AStepWithoutScenesIsDropped) {
    for (std::int32_t code : {QSScenePropertyUndoObject::kTitleAction,
                              QSScenePropertyUndoObject::kSummaryAction,
                              QSScenePropertyUndoObject::kColorAction,
                              QSScenePropertyUndoObject::kCastListAction,
                              QSScenePropertyUndoObject::kRemoveNonSpeakingAction,
                              QSScenePropertyUndoObject::kArcBeatAction}) {
        SCOPED_TRACE(code);
        Record(code, {}, [] {});
        {
            // Nothing handed at all: a null list is ignored.
            const QSUndoRecordingScope recording(*mText, code);
            mText->SetUndoValue(code, 0);
        }
        EXPECT_EQ(mUndo->GetUndoCount(), 0u);
    }
}

// A scene gone by the undo is left out; the scenes still there get their values.
TEST_F(ScenePropertyUndoTest, AColorOfASceneThatIsGoneIsSkipped) {
    QSScene first = mScript->GetScene(0);
    first.SetColor(QSNamedColor::GetColorAtIndex(1));
    QSSceneColorUndoObject step(QSScenePropertyUndoObject::kColorAction, mScript.get());
    const std::vector<QSScene> scenes = Scenes({0, 1, 2});
    step.SetValue(QSScenePropertyUndoObject::kColorAction,
                  reinterpret_cast<std::intptr_t>(&scenes));
    first.SetColor(QSNamedColor::GetColorAtIndex(4));
    mScript->ApplyElementOfType(QSElement::kAction, QSRangeSpec(mStarts[5], mStarts[5]));

    const std::unique_ptr<QSUndoObject> redo = step.Undo();
    EXPECT_EQ(ColorOf(0), QSNamedColor::GetColorAtIndex(1));
    auto* colors = dynamic_cast<QSSceneColorUndoObject*>(redo.get());
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->GetSceneIndexes(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_FALSE(colors->IsEmpty());
}

// The arc step keeps the cast list as the heading's run stores it and makes no run.
TEST_F(ScenePropertyUndoTest, TheArcStepWritesOnlyIntoARunThatIsThere) {
    QSArcBeatUndoObject step(QSScenePropertyUndoObject::kArcBeatAction, mScript.get());
    const std::vector<QSScene> scenes = Scenes({1});
    step.SetValue(QSScenePropertyUndoObject::kArcBeatAction,
                  reinterpret_cast<std::intptr_t>(&scenes));
    ASSERT_EQ(mScript->GetScene(1).FindParagraphRun(), nullptr);
    step.Undo();
    EXPECT_EQ(mScript->GetScene(1).FindParagraphRun(), nullptr);

    QSScene garden = mScript->GetScene(1);
    garden.GetParagraphRun()->SetCastList(CastOf({"BOB"}));
    QSArcBeatUndoObject stored(QSScenePropertyUndoObject::kArcBeatAction, mScript.get());
    stored.SetValue(QSScenePropertyUndoObject::kArcBeatAction,
                    reinterpret_cast<std::intptr_t>(&scenes));
    garden.GetParagraphRun()->SetCastList(CastOf({"MARY"}));
    stored.Undo();
    EXPECT_EQ(Names(mScript->GetScene(1).FindParagraphRun()->GetCastList()),
              (std::vector<std::string>{"BOB"}));
}

} // namespace
