/*
 * Hands cast report data to the characters pane and checks the chart slices, remembered choices,
 * notifications and control states that result. A test chooses traits and values, dispatches the
 * data with a script as its sender, and reads the charts through the getters. The sources are
 * separate: trait values come from the script's trait manager, dialogue counts from the delivered
 * data, and appearances from the script's scenes. The pane hears the data only after
 * StartObserving, and it takes the current script from the display manager, so both have to be in
 * place before a delivery.
 */
#include "navigator/panes/QSNavCharactersController.h"

#include "core/documents/QSNullPlatformDocument.h"
#include "core/filters/QSFilterSetManager.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "navigator/tables/QSTableCellUpdateMessage.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeCollabController.h"
#include "support/core/FakePreferences.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Records the names it hears.
class NameRecorder : public QSObserver {
public:
    // Keeps names in the order of arrival, repeats included, so a test can count deliveries as
    // well as recognise them.
    void Notify(const QSNotification& notification) override {
        mNames.push_back(notification.GetName());
    }
    std::vector<std::string> mNames;
};

// Posts a notification from inside the refresh, where the pane enables its controls.
class PostingController : public QSNavCharactersController {
public:
    void SetControlsEnabled(bool enabled) override {
        mControlsEnabled = enabled;
        if (mPostWhileRefreshing)
            QSNotificationCenter::The().PostNotification("Inside Refresh", nullptr);
    }
    // Off by default, so refreshes in the other tests post nothing extra.
    bool mPostWhileRefreshing = false;
    bool mControlsEnabled = false;
};

struct Slice {
    double value;
    QSColor color;
    std::string label;
};

// Order counts as well as content. The size check returns from this helper before an index can run
// past the shorter list, though the calling test goes on. Values are whole counts, so comparing
// doubles exactly is sound.
void ExpectSlices(const QSPieChartSeries& series, const std::vector<Slice>& expected) {
    ASSERT_EQ(series.size(), expected.size());
    for (size_t n = 0; n < expected.size(); ++n) {
        SCOPED_TRACE("slice " + std::to_string(n));
        EXPECT_EQ(series[n].mValue, expected[n].value);
        EXPECT_EQ(series[n].mColor, expected[n].color);
        EXPECT_EQ(series[n].mLabel, expected[n].label);
    }
}

// Trait values take their colours from index 1 upwards; index 0 is seen in the speaking chart.
QSColor Palette(size_t index) {
    return QSNavCharactersController::PaletteColor(index);
}

QSColor Grey() {
    return QSNavCharactersController::NeutralColor();
}

class QSNavCharactersControllerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        // ANN and BOB speak in the first scene, ANN alone in the second, where BEA is silent;
        // nobody is in the third.
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kCharacter, "ANN"},
               {QSElement::kDialogue, "Hi."},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kDialogue, "Yo."},
               {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
               {QSElement::kCharacter, "ANN"},
               {QSElement::kDialogue, "Hello?"},
               {QSElement::kSceneHeading, "INT. CAR - DAY"},
               {QSElement::kAction, "Driving."}});
        // BEA has no paragraph in the script. The last argument makes her a member who does not
        // speak.
        mScript->GetScene(1).AddCastMember("BEA", QSAttributedString(), false);
        mPane = std::make_unique<FakeScriptPane>(mScript.get());
        mDisplays->mPane = mPane.get();
        QSTraitManager& traits = mScript->GetCharacterTraits();
        traits.AddTrait("Gender");
        traits.AddTrait("Role");
        traits.AddTrait("Age");
        for (const char* value : {"Female", "Male"})
            traits.AddValue(value, "Gender");
        for (const char* value : {"Lead", "Extra"})
            traits.AddValue(value, "Role");
        SetValue("ANN", "Gender", "Female");
        SetValue("BEA", "Gender", "Female");
        SetValue("BOB", "Gender", "Male");
        // Made last, because a new controller starts from the choices kept for the current script
        // and so needs the pane and the script to be there.
        mController = std::make_unique<PostingController>();
        mController->StartObserving();
    }
    // The controller goes first, while the script, the pane and the services it observes still
    // exist.
    void TearDown() override { mController.reset(); }

    // Adds the value to the trait before assigning it, so a test may use one that SetUp did not
    // list, such as "X" for Role.
    void SetValue(const std::string& character, const std::string& trait,
                  const std::string& value) {
        QSTraitManager& traits = mScript->GetCharacterTraits();
        traits.AddValue(value, trait);
        traits.SetCharacterValue(value, trait, character);
    }
    // Hands the pane the cast report's data about the script.
    void Deliver(std::vector<QSCharacterData> characters, QSScript* script = nullptr) {
        // The fixture keeps its own reference to the data, so it outlives the message and a test
        // can let it go on purpose.
        mData = std::make_shared<QSCastReportDataGathered::Data>(std::move(characters));
        const QSCastReportDataGathered message(mData);
        // The message is a local, and the dispatch runs the observers before it returns, so the
        // charts can be read right after a delivery.
        QSNotificationCenter::The().DispatchNotification(
            QSNotification(&message, script != nullptr ? script : mScript.get()));
    }
    void DeliverCast() {
        Deliver({{"ANN", 2, {}, {}}, {"BOB", 1, {}, {}}, {"BEA", 0, {}, {}}});
    }

    FakePreferences mPreferences;
    // Declared before the controller so that it is destroyed after it. Likewise the two logs stand
    // before the factory and the tracker that hold references to them.
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    std::vector<std::string> mLog;
    ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> mFactory{mLog};
    ScopedService<QSNavigator> mNavigator;
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    std::unique_ptr<FakeScriptPane> mPane;
    std::unique_ptr<PostingController> mController;
    std::shared_ptr<QSCastReportDataGathered::Data> mData;
};

TEST_F(QSNavCharactersControllerTest, CharacterChartsOrderAndColourTheirValues) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> characters; // role, dialogues
        std::vector<Slice> characterRing;
        std::vector<Slice> dialogueRing;
    };
    // In the first case the character ring counts A 2, B 2 and X 5, the tie going by name. The
    // dialogue ring adds up A 1+2=3, X 5*1=5 and B 3+3=6. Colours follow the place in each ring,
    // so X is colour 3 in one and colour 2 in the other. In the second case the blank slice comes
    // first even with 4 dialogues against 1.
    const std::vector<Case> cases = {
        {"smaller totals first, equal ones by name",
         {{"X", 1}, {"X", 1}, {"X", 1}, {"X", 1}, {"X", 1}, {"B", 3}, {"B", 3}, {"A", 1}, {"A", 2}},
         {{2, Palette(1), "A"}, {2, Palette(2), "B"}, {5, Palette(3), "X"}},
         {{3, Palette(1), "A"}, {5, Palette(2), "X"}, {6, Palette(3), "B"}}},
        {"characters without a value first, in grey, not taking a colour",
         {{"", 4}, {"A", 1}, {"Z", 1}, {"Z", 1}},
         {{1, Grey(), ""}, {1, Palette(1), "A"}, {2, Palette(2), "Z"}},
         {{4, Grey(), ""}, {1, Palette(1), "A"}, {2, Palette(2), "Z"}}},
        {"a single value padded",
         {{"A", 2}, {"A", 3}},
         {{2, Palette(1), "A"}, {0, QSColor::Black(), ""}},
         {{5, Palette(1), "A"}, {0, QSColor::Black(), ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QSCharacterData> characters;
        for (size_t n = 0; n < c.characters.size(); ++n) {
            // The case's title makes the names unique. Roles stay in the script from case to case,
            // so a reused name would bring its old role along.
            const std::string name = std::string(c.name) + std::to_string(n);
            // A blank role is left unassigned, which is how a character without a value comes
            // about.
            if (!c.characters[n].first.empty())
                SetValue(name, "Role", c.characters[n].first);
            characters.push_back({name, c.characters[n].second, {}, {}});
        }
        mController->SelectTrait(0, "Role");
        Deliver(characters);
        ExpectSlices(mController->GetCharacterCharts()[0], c.characterRing);
        ExpectSlices(mController->GetDialogueCharts()[0], c.dialogueRing);
        // No second trait is chosen, so there is no inner ring.
        EXPECT_TRUE(mController->GetCharacterCharts()[1].empty());
        EXPECT_TRUE(mController->GetDialogueCharts()[1].empty());
    }
}

TEST_F(QSNavCharactersControllerTest, InnerRingShadesEachOuterColour) {
    SetValue("ANN", "Role", "Lead");
    SetValue("BEA", "Role", "Extra");
    mController->SelectTrait(0, "Gender");
    // The inner ring follows the order of the outer one, Male before Female, so its slices lie
    // under the slice they divide: 1 for Male, then 1+1 for Female.
    mController->SelectTrait(1, "Role");
    Deliver({{"ANN", 2, {}, {}}, {"BEA", 1, {}, {}}, {"BOB", 1, {}, {}}});
    ExpectSlices(mController->GetCharacterCharts()[0],
                 {{1, Palette(1), "Male"}, {2, Palette(2), "Female"}});
    // #f46d43 a step lighter, then two; a channel near the top goes to the top.
    const QSColor shade(0xffff, 0x8787, 0x5d5d);
    // A step adds 0x1a to a channel: green goes 0x6d, 0x87, 0xa1 and blue 0x43, 0x5d, 0x77. Red
    // would be 0xf4 + 0x1a = 0x10e, so it is held at 0xff. The byte is repeated to fill 16 bits.
    const QSColor lighter(0xffff, 0xa1a1, 0x7777);
    // BOB has no role; ANN's and BEA's roles grow lighter along Female's slices.
    ExpectSlices(mController->GetCharacterCharts()[1],
                 {{1, Grey(), ""}, {1, shade, "Extra"}, {1, lighter, "Lead"}});

    // The same trait in both places would divide nothing, so the inner ring is dropped.
    mController->SelectTrait(1, "Gender");
    EXPECT_TRUE(mController->GetCharacterCharts()[1].empty());
}

TEST_F(QSNavCharactersControllerTest, SceneChartCountsAppearancesAndSpeakers) {
    DeliverCast();
    mController->SelectTrait(0, "Gender");
    // The value is stored as "Female"; the match does not depend on case.
    mController->SelectTraitValue(0, "female");
    // ANN is in two of the three scenes and speaks in both.
    ExpectSlices(mController->GetAppearanceChart(),
                 {{1, Grey(), ""}, {2, Palette(1), "Appearances"}});
    ExpectSlices(mController->GetSpeakingChart(), {{1, Grey(), ""}, {2, Palette(0), "Speaking"}});

    // Only the garden holds two women, and the second of them, BEA, is silent.
    mController->SetMinCount(2);
    ExpectSlices(mController->GetAppearanceChart(),
                 {{2, Grey(), ""}, {1, Palette(1), "Appearances"}});
    // The garden has enough women but too few speakers, so it moves to a slice of its own whose
    // label carries the minimum.
    ExpectSlices(mController->GetSpeakingChart(),
                 {{2, Grey(), ""}, {1, Palette(2), "<2 Speaking"}});

    mController->SetMinCount(3);
    // No scene has three women. The appearance chart keeps one grey slice of zero, while the
    // speaking chart has nothing left to divide.
    ExpectSlices(mController->GetAppearanceChart(), {{0, Grey(), "Appearances"}});
    EXPECT_TRUE(mController->GetSpeakingChart().empty());

    mController->SelectTraitValue(0, "");
    EXPECT_TRUE(mController->GetAppearanceChart().empty());
    // One event for each call that makes a choice, in order: the trait, its value, the two
    // minimums and the cleared value. Delivering data records none.
    EXPECT_EQ(mEvents, (std::vector<std::string>{"ChangeScenesAttr1", "ChangeTrait1",
                                                 "ChangeScenesNumber", "ChangeScenesNumber",
                                                 "ChangeTrait1"}));
}

TEST_F(QSNavCharactersControllerTest, ChoicesComeBackWithTheirPairOfTraits) {
    mController->SelectTrait(0, "Gender");
    mController->SelectTrait(1, "Role");
    mController->SelectTraitValue(0, "Female");
    mController->SelectTraitValue(1, "Lead");
    mController->SetMinCount(2);

    // Nothing is remembered for Gender and Age: the values stay, and choosing stores nothing.
    mController->SelectTrait(1, "Age");
    EXPECT_EQ(mController->GetTraitValue(1), "Lead");
    // The one stored set is that of Gender and Role; changing to Age did not add another.
    EXPECT_EQ(mController->GetFilterSetManager()->GetAll().size(), 1U);
    mController->SelectTraitValue(1, "Old");
    mController->SetMinCount(3);

    // Going back to a known pair replaces both values and the minimum, so Old and 3 give way to
    // Lead and 2.
    mController->SelectTrait(1, "Role");
    EXPECT_EQ(mController->GetTraitValue(0), "Female");
    EXPECT_EQ(mController->GetTraitValue(1), "Lead");
    EXPECT_EQ(mController->GetMinCount(), 2U);

    // Another controller of the same script starts from the choice made last.
    PostingController other;
    // The last value and minimum were chosen while Age was selected. Returning to Role merely
    // restored a set, which does not count as a choice, so the new controller starts with Age, Old
    // and 3.
    EXPECT_EQ(other.GetTraitName(1), "Age");
    EXPECT_EQ(other.GetTraitValue(1), "Old");
    EXPECT_EQ(other.GetMinCount(), 3U);
    // An index beyond the two traits gives an empty name.
    EXPECT_EQ(other.GetTraitName(5), "");
}

TEST_F(QSNavCharactersControllerTest, AStoredCountThatIsNoNumberKeepsTheMinimum) {
    // Differs from the starting minimum of 1, so a silent return to the default would be noticed.
    mController->SetMinCount(4);
    // Covers blank text, letters, a sign, zero, trailing letters and a number of 23 digits, too
    // long for 64 bits.
    for (const char* stored : {"", "abc", "-2", "0", "3x", "99999999999999999999999"}) {
        SCOPED_TRACE(stored);
        QSFilterSet set = mController->MakeFilterSet();
        // The present count has to go first, because a set ignores an inserted entry that equals
        // one it holds.
        set.erase(QSFilter("Count", 0, "MIN", nullptr));
        set.insert(QSFilter("Count", 0, "MIN", std::make_shared<QSFilter>(stored)));
        mController->ApplyFilterSet(&set);
        EXPECT_EQ(mController->GetMinCount(), 4U);
    }
    QSFilterSet set{QSFilter("Count", 0, "MIN", std::make_shared<QSFilter>("7")),
                    QSFilter("Trait", 2, "Role", std::make_shared<QSFilter>("Lead"))};
    mController->ApplyFilterSet(&set);
    EXPECT_EQ(mController->GetMinCount(), 7U);
    EXPECT_EQ(mController->GetTraitName(0), "");
}

// The charts of the script a collaboration session shares are the session's.
TEST_F(QSNavCharactersControllerTest, TheSharedScriptsControlsAreDisabled) {
    ScopedCollabController session;
    QSNullPlatformDocument platform(new QSDocument(&platform));
    // Not owned by the pointer: the platform document owns it.
    const std::shared_ptr<QSDocument> shared(platform.GetDocument(), [](QSDocument*) {});
    mDisplays->mDocument = shared.get();
    // Delivered once before sharing, to show that it is the sharing that disables the controls and
    // not the document itself.
    DeliverCast();
    EXPECT_TRUE(mController->mControlsEnabled);
    session->ShareMainDocument(shared, 1);
    // The state is worked out during a refresh, so a new delivery is needed after the document is
    // shared.
    DeliverCast();
    EXPECT_FALSE(mController->mControlsEnabled);
    // The document dies with this test, before the display manager does, so its pointer is cleared
    // here.
    mDisplays->mDocument = nullptr;
}

TEST_F(QSNavCharactersControllerTest, NothingPostedDuringARefreshIsDelivered) {
    NameRecorder recorder;
    QSNotificationCenter::The().AddObserver(&recorder, "Inside Refresh", nullptr);
    DeliverCast();
    mController->mPostWhileRefreshing = true;
    // Choosing a trait refreshes the pane, which sets the controls and so posts from inside the
    // refresh.
    mController->SelectTrait(0, "Gender");
    EXPECT_TRUE(recorder.mNames.empty());
    QSNotificationCenter::The().PostNotification("Inside Refresh", nullptr);
    // Exactly one: the post made during the refresh was dropped, not kept for later, and posting
    // works again afterwards.
    EXPECT_EQ(recorder.mNames.size(), 1U);
    QSNotificationCenter::The().RemoveObserver(&recorder, "");
}

TEST_F(QSNavCharactersControllerTest, AnotherScriptsDataIsNotShown) {
    mController->SelectTrait(0, "Gender");
    DeliverCast();
    EXPECT_FALSE(mController->GetCharacterCharts()[0].empty());
    QSScript other;
    // The data is the same kind as before, but its sender is not the script on display, so the
    // charts are emptied and not left showing old figures.
    Deliver({{"ANN", 2, {}, {}}}, &other);
    EXPECT_TRUE(mController->GetCharacterCharts()[0].empty());
    EXPECT_TRUE(mController->GetAppearanceChart().empty());

    // Data that names no script is no script's.
    DeliverCast();
    const QSCastReportDataGathered unnamed(mData);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&unnamed, nullptr));
    EXPECT_FALSE(mController->GetCharacterCharts()[0].empty());

    // Once the report lets its data go, the charts stay as they were.
    mData.reset();
    mController->RefreshData();
    EXPECT_FALSE(mController->GetCharacterCharts()[0].empty());
}

TEST_F(QSNavCharactersControllerTest, AnEditedCellSetsTheSelectedCharactersTrait) {
    NameRecorder recorder;
    QSNotificationCenter& center = QSNotificationCenter::The();
    // Registered for this script as sender, so an announcement for another script would not be
    // counted.
    center.AddObserver(&recorder, "Buffered Script Changed Message", mScript.get());
    // The pane learns whose row is selected from this notification; the edit below carries a
    // column and a text but no character.
    center.PostNotification(QSNotificationNames::kNavigatorSelectedCharacter, "BOB", nullptr);
    const auto edit = [&](const std::string& column, const std::string& text) {
        const QSTableCellUpdateMessage message(QSDynamicTableCell(column, text, 0));
        center.DispatchNotification(QSNotification(&message, nullptr));
    };
    // Spaces and tabs around the typed text are removed before it becomes a value.
    edit("Role", "  Extra\t");
    EXPECT_EQ(mScript->GetCharacterTraits().GetCharacterValue("BOB", "Role"), "Extra");
    // A column that is no trait changes nothing, but the script is still announced as changed.
    edit("Scenes", "Lead");
    EXPECT_FALSE(mScript->GetCharacterTraits().HasTrait("Scenes"));
    EXPECT_EQ(recorder.mNames.size(), 2U);
    center.RemoveObserver(&recorder, "");
}

TEST_F(QSNavCharactersControllerTest, WithoutAScriptEverythingIsEmpty) {
    mController->SelectTrait(0, "Gender");
    // Fills the charts first, so their being empty later is the work of the refresh.
    DeliverCast();
    mDisplays->mPane = nullptr;
    mController->RefreshData();
    EXPECT_TRUE(mController->GetCharacterCharts()[0].empty());
    EXPECT_TRUE(mController->GetTraits().empty());
    EXPECT_EQ(mController->GetFilterSetManager(), nullptr);
    // There is no filter set manager to read from, so restoring goes back to the defaults: Gender
    // is dropped and the minimum is 1.
    mController->RestoreFilterSet();
    EXPECT_EQ(mController->GetTraitName(0), "");
    EXPECT_EQ(mController->GetMinCount(), 1U);
}

} // namespace
} // namespace qs::test
