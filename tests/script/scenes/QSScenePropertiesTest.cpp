// A scene's properties in its heading's paragraph run: readers never make the run, writers make
// it with the heading's range; the colour named from the script's list; the cast list rebuilt on
// demand; and a page goal's text.
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSceneHeading.h"
#include "support/core/FakePrintFactory.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace qs::test {
namespace {

// Plain text with an empty list of attributes, for the setters that take an attributed string.
QSAttributedString Text(const std::string& text) {
    return QSAttributedString(text, {});
}

// "NAME:arc beat" for each member.
std::string Members(const QSCastList& cast) {
    // Members appear in list order, so comparing the result checks the sorting too. A member
    // without an arc beat still has its colon, as in "BOB:".
    std::string text;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        text +=
            (text.empty() ? "" : " ") + member->GetName() + ":" + member->GetArcBeat().GetText();
    return text;
}

class ScenePropertiesTest : public ScriptTextTest {
protected:
    // Makes a new handle each time, so a check does not depend on anything an earlier handle did.
    QSScene FirstScene() const { return mScript->GetScene(0); }
    // Asks the run manager directly and not the scene, so the question cannot itself make the run
    // whose absence is being checked.
    QSSPParagraphRun* HeadingRun() {
        return mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(mStarts[0]));
    }
};

TEST_F(ScenePropertiesTest, ReadersMakeNoRunAndAnswerTheEmptyValue) {
    // Each reader returns true if the scene gave its empty value; the cast list instead counts the
    // two speakers, or none for a scene without a text.
    const std::vector<std::pair<const char*, std::function<bool(const QSScene&)>>> readers = {
        {"summary", [](const QSScene& s) { return s.GetSummary().IsEmpty(); }},
        {"summary text", [](const QSScene& s) { return s.GetSummaryText().empty(); }},
        {"title", [](const QSScene& s) { return s.GetTitle().empty(); }},
        {"colour", [](const QSScene& s) { return s.GetColor().GetColor() == QSColor::kNone; }},
        // The speakers, read from the text without making a run.
        {"cast list",
         [](const QSScene& s) { return s.GetCastList().GetCount() == (s.IsValid() ? 2 : 0); }},
        {"non-speaking",
         [](const QSScene& s) { return s.GetNonSpeakingMembers().GetCount() == 0; }},
        {"arc beat", [](const QSScene& s) { return s.GetArcBeat("BOB").IsEmpty(); }},
        {"relation",
         [](const QSScene& s) { return s.GetSubordinateTo().GetKind() == QSSubordinateTo::kNone; }},
        {"relation text", [](const QSScene& s) { return s.GetSubordinateText().empty(); }},
    };
    // All readers share one script. The run is looked for after each of them, so one that made it
    // fails under its own name.
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(read(FirstScene()));
        EXPECT_EQ(FirstScene().FindParagraphRun(), nullptr);
        EXPECT_EQ(HeadingRun(), nullptr);
        // A scene without a text answers the same.
        EXPECT_TRUE(read(QSScene()));
    }
    EXPECT_EQ(FirstScene().GetColor().GetName(), "None");
}

TEST_F(ScenePropertiesTest, WritersMakeTheRunWithTheHeadingsRange) {
    const std::vector<std::pair<const char*, std::function<void(QSScene&)>>> writers = {
        {"summary", [](QSScene& s) { s.SetSummary(Text("They eat.")); }},
        {"summary text", [](QSScene& s) { s.SetSummaryText("They eat."); }},
        {"title", [](QSScene& s) { s.SetTitle("Breakfast"); }},
        {"colour", [](QSScene& s) { s.SetColor(QSColor::kMint); }},
        {"cast list", [](QSScene& s) { s.SetCastList(QSCastList()); }},
        {"cast member", [](QSScene& s) { s.AddCastMember("bob", Text(""), true); }},
        // Even a relation that is not stored.
        {"relation", [](QSScene& s) { s.SetSubordinateTo(QSSubordinateTo()); }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        // Every writer starts from a script without runs; otherwise the run made by the one before
        // would pass the check for it.
        Build(TenParagraphs());
        QSScene scene = FirstScene();
        write(scene);
        ASSERT_NE(HeadingRun(), nullptr);
        EXPECT_EQ(scene.FindParagraphRun(), HeadingRun());
        // The run covers the whole heading paragraph, its return included: offsets 0 to 19, the
        // end exclusive.
        EXPECT_EQ(HeadingRun()->GetRange(), QSGenericRange<int>(mStarts[0], mStarts[1]));
        // A scene without a text has nothing to write to.
        QSScene none;
        write(none);
        // GetParagraphRun, too, answers null when there is no text to hold a run.
        EXPECT_EQ(none.GetParagraphRun(), nullptr);
    }
    // The values written read back.
    QSScene scene = FirstScene();
    scene.SetSummaryText("They eat.");
    scene.SetTitle("Breakfast");
    // The plain and the attributed summary are two views of one value, so text set through one is
    // read through the other.
    EXPECT_EQ(scene.GetSummary().GetText(), "They eat.");
    EXPECT_EQ(scene.GetSummaryText(), "They eat.");
    EXPECT_EQ(scene.GetTitle(), "Breakfast");
}

TEST_F(ScenePropertiesTest, TheColourIsNamedFromTheScriptsList) {
    QSScene scene = FirstScene();
    scene.SetColor(QSColor::kBrown);
    const QSNamedColor brown = scene.GetColor();
    EXPECT_EQ(brown.GetName(), "Brown");
    // The name comes from the script's list, where brown is at index 11 of 13.
    EXPECT_EQ(brown, mScript->GetNamedColors()[11]);
    const QSColor custom(1, 2, 3);
    scene.SetColor(custom);
    EXPECT_EQ(scene.GetColor().GetColor(), custom);
    // A colour that is not in the list takes the name the colour gives itself.
    EXPECT_EQ(scene.GetColor().GetName(), custom.GetName());
    // The script's list is the built-in one, named.
    ASSERT_EQ(mScript->GetNamedColors().size(), 13u);
    EXPECT_EQ(mScript->GetNamedColors()[0].GetName(), "None");
    EXPECT_EQ(mScript->GetNamedColors()[12].GetColor(), QSColor::kGray);
}

// Counts the scenes' requests to have their cast lists built, which the script answers.
class CastListRequests : public QSObserver {
public:
    // Registered for this script alone, so requests about other scripts are not counted.
    explicit CastListRequests(QSScript& script) {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kRebuildSceneCastList,
                                                &script);
    }
    // The centre was given a plain pointer to this object, so it has to be taken out before the
    // object goes.
    ~CastListRequests() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    // Only counts; the list itself is built by the script, which hears the same notification.
    void Notify(const QSNotification&) override { ++mRequests; }

    int mRequests = 0;
};

TEST_F(ScenePropertiesTest, AStaleCastListIsRebuiltOnceByTheScript) {
    CastListRequests requests(*mScript);
    QSScene scene = FirstScene();
    // Without a run the list is built for the question alone.
    EXPECT_EQ(Members(scene.GetCastList()), "BOB: MARY:");
    // With no run there is no place to store a list, so the speakers are worked out without a
    // request to the script.
    EXPECT_EQ(requests.mRequests, 0);
    EXPECT_EQ(HeadingRun(), nullptr);

    // Setting any property makes the run, and its cast list starts out not yet built. The next
    // question therefore sends the first request.
    scene.SetTitle("Breakfast");
    ASSERT_FALSE(HeadingRun()->IsCastListBuilt());
    EXPECT_EQ(Members(scene.GetCastList()), "BOB: MARY:");
    EXPECT_EQ(requests.mRequests, 1);
    EXPECT_TRUE(HeadingRun()->IsCastListBuilt());
    // A built list is answered as it is.
    EXPECT_EQ(Members(scene.GetCastList()), "BOB: MARY:");
    EXPECT_EQ(requests.mRequests, 1);

    // An edit in the scene has it built again on the next question.
    mText->InsertText("ANN", QSRangeSpec(mStarts[5], mStarts[5] + 4), false, false);
    // The edit replaced the four letters of MARY's cue with ANN. BOB speaks first in the scene,
    // yet ANN leads: the list is sorted by name.
    EXPECT_EQ(Members(scene.GetCastList()), "ANN: BOB:");
    EXPECT_EQ(requests.mRequests, 2);
}

TEST_F(ScenePropertiesTest, AddingAMemberOfAKnownNameOnlySortsTheList) {
    QSScene scene = FirstScene();
    QSCastList cast;
    // Appending does not sort, so john stands before ANNA until a member is added.
    cast.Append(QSCastMember("john", Text("hungry"), false));
    cast.Append(QSCastMember("ANNA", Text(""), true));
    scene.SetCastList(cast);
    scene.AddCastMember("JOHN", Text("other"), true);
    // JOHN matches john whatever the case, so the old entry keeps its spelling, arc beat and
    // speaking flag. What changes is the order.
    EXPECT_EQ(Members(HeadingRun()->GetCastList()), "ANNA: john:hungry");
    scene.AddCastMember("zed", Text("late"), false);
    // A new name is stored in capitals. Capitals sort before small letters, so ZED comes before
    // john.
    EXPECT_EQ(Members(HeadingRun()->GetCastList()), "ANNA: ZED:late john:hungry");
    // john and ZED were given false for speaking. The true passed with JOHN did not change john.
    EXPECT_EQ(scene.GetNonSpeakingMembers().GetCount(), 2);
    // The name is matched without its surrounding blanks and without regard to case.
    EXPECT_EQ(scene.GetArcBeat(" zed\t").GetText(), "late");
}

TEST_F(ScenePropertiesTest, OnlyRelationsToABoardItemAreStored) {
    QSScene scene = FirstScene();
    // Neither of these kinds is stored. The caller learns it from the returned relation, which has
    // the kind kNone whatever was asked for.
    for (int32_t kind : {QSSubordinateTo::kNone, QSSubordinateTo::kScene}) {
        const QSSubordinateTo answered = scene.SetSubordinateTo(QSSubordinateTo(kind, 4, 2.0));
        EXPECT_EQ(answered.GetKind(), QSSubordinateTo::kNone) << kind;
        EXPECT_EQ(scene.GetSubordinateTo().GetKind(), QSSubordinateTo::kNone) << kind;
    }
    // The answer is the relation as stored, so a page goal comes back with its own kind, and its
    // order and number read back unchanged.
    const QSSubordinateTo goal =
        scene.SetSubordinateTo(QSSubordinateTo(QSSubordinateTo::kPageGoal, 3, 2.5));
    EXPECT_EQ(goal.GetKind(), QSSubordinateTo::kPageGoal);
    EXPECT_EQ(scene.GetSubordinateTo().GetOrder(), 3);
    EXPECT_EQ(scene.GetSubordinateTo().GetNumber(), 2.5);
}

TEST_F(ScenePropertiesTest, APageGoalReadsAsItsPageAndEighths) {
    struct Case {
        int32_t kind;
        double number;
        const char* text;
        // Only how the text starts is known.
        bool prefix = false;
    };
    // The page is the whole part plus one, and the rest is taken to the nearest eighth: 2.5 gives
    // page 3 and 4/8. For 0.9 the rest is 7.2 eighths, so 7/8; for 0.95 it is 7.6, which rounds to
    // a full page and gives page 2. Negative and non-finite numbers, and relations that are not
    // page goals, give an empty text.
    const Case cases[] = {
        {QSSubordinateTo::kPageGoal, 2.5, "[g.3 4/8]"},
        {QSSubordinateTo::kPageGoal, 3.0, "[g.4]"},
        {QSSubordinateTo::kPageGoal, 0.0, "[g.1]"},
        // Half an eighth under the next eighth still reaches it.
        {QSSubordinateTo::kPageGoal, 0.9, "[g.1 7/8]"},
        {QSSubordinateTo::kPageGoal, 0.95, "[g.2]"},
        {QSSubordinateTo::kPageGoal, -0.5, ""},
        {QSSubordinateTo::kPageGoal, std::nan(""), ""},
        {QSSubordinateTo::kPageGoal, std::numeric_limits<double>::infinity(), ""},
        {QSSubordinateTo::kStructurePoint, 2.5, ""},
        // A number no integer holds still gives a text.
        {QSSubordinateTo::kPageGoal, 1e300, "[g.1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Build(TenParagraphs());
        QSScene scene = FirstScene();
        scene.SetSubordinateTo(QSSubordinateTo(c.kind, 0, c.number));
        const std::string text = scene.GetSubordinateText();
        // For the huge number only the first four characters, "[g.1", are compared.
        EXPECT_EQ(c.prefix ? text.substr(0, 4) : text, c.text);
    }
}

TEST_F(ScenePropertiesTest, TheHeadingElementSplitsTheHeadingText) {
    // The separator is a single space, so the full stop stays with the intro, "INT.". Both
    // separators must be set before the heading is asked for, since they decide where it is cut.
    mText->GetTextData().GetRavuzArazLists().mSceneIntroSeparator = " ";
    mText->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
    const QSSceneHeading heading = FirstScene().GetHeadingElement();
    EXPECT_EQ(heading.GetIntro(), QSStringUtils::ToUTF16("INT."));
    EXPECT_EQ(heading.GetLocation(), QSStringUtils::ToUTF16("KITCHEN"));
    EXPECT_EQ(heading.GetTimeOfDay(), QSStringUtils::ToUTF16("DAY"));
    EXPECT_TRUE(QSScene().GetHeadingElement().IsEmpty());
}

TEST_F(ScenePropertiesTest, ScenesAreEqualByOffsetAndHeadingText) {
    EXPECT_TRUE(FirstScene() == mScript->GetScene(0));
    EXPECT_FALSE(FirstScene() == mScript->GetScene(1));
    // Two handles without a text count as equal, so comparing them needs no check beforehand.
    EXPECT_TRUE(QSScene() == QSScene());
}

TEST_F(ScenePropertiesTest, PagesQueriesOfAOnePageScene) {
    mText->Drawing().SetPageAreaBounds(QSGenericRect<int>(0, 0, 432, 648));
    const QSScene scene = FirstScene();
    QSAttributedString heading;
    scene.GetHeadingAttributedString(heading);
    // The heading's text comes without the return that ends its paragraph.
    EXPECT_EQ(heading.GetText(), "INT. KITCHEN - DAY");
    EXPECT_EQ(scene.GetEndPageNumberText(), "1");
    int usable = 0;
    const float pages = scene.GetLengthInPages(usable);
    // The usable height is that of the page area set above, 0 to 648.
    EXPECT_EQ(usable, 648);
    const int height = QSScriptUtils::GetRangeHeight(*mText, scene.GetRange());
    EXPECT_FLOAT_EQ(pages, static_cast<float>(height) / 648);
    // On one page the span is the height of the scene's lines.
    EXPECT_FLOAT_EQ(scene.GetPageSpan(), pages);
    EXPECT_EQ(QSScene().GetPageSpan(), 0);
    EXPECT_EQ(QSScene().GetLengthInPages(usable), 0);
    // The call sets the value to 0 instead of leaving the earlier 648 in it, so a caller has to
    // test it before dividing by it.
    EXPECT_EQ(usable, 0);

}

// An eighth of the 792-point page is 99 points, and a started eighth counts in full: 99 gives 1/8
// and 100 already 2/8. Eight eighths are written as the page "1", and no height as "0".
TEST(QSSceneLengths, AHeightIsCountedInEighthsOfTheWholePrintedPage) {
    FakePrintSettings settings{{0, 0, 612, 792}, {0, 0, 612, 792}};
    // Must stay in scope during the calls below, which take the page height from the print
    // settings it supplies.
    const ScopedFake<QSPrintFactory, FakePrintFactory> factory{settings};
    EXPECT_EQ(FormatHeightAsEighths(792), "1");
    EXPECT_EQ(FormatHeightAsEighths(99), "1/8");
    EXPECT_EQ(FormatHeightAsEighths(100), "2/8");
    EXPECT_EQ(FormatHeightAsEighths(0), "0");
}

} // namespace
} // namespace qs::test
