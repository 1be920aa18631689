// The script cast-list dialog: what it shows for each sort type, and what OK and Cancel store.
#include "characters/QSScriptCastListDlg.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "script/scenes/QSScene.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs::test {
namespace {

using Names = std::vector<std::string>;

// Takes the names in the list's own order, since that order is what the tests compare.
Names NamesOf(const QSCastList& cast) {
    Names names;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        names.push_back(member->GetName());
    return names;
}

// Records posts by name in order of arrival; the cases compare the whole sequence, so an extra or
// swapped post fails too.
class Posts : public QSObserver {
public:
    Posts() {
        for (const char* name :
             {QSNotificationNames::kTextChanged, QSNotificationNames::kCastListSortOrderChanged})
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~Posts() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& n) override { mNames.push_back(n.GetName()); }
    Names mNames;
};

class ScriptCastListDlgTest : public ScriptTextTest {
protected:
    void SetUp() override {
        // Within a scene the cues are not in order of name. Sorted scene by scene they give BOB,
        // DAN and then ANN, CY, which is the order the dialog starts from below.
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kCharacter, "DAN"},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
               {QSElement::kCharacter, "ANN"},
               {QSElement::kCharacter, "CY"}});
    }
};

TEST_F(ScriptCastListDlgTest, TheStoredOrderComesFirstAndTheTableFollowsTheType) {
    mScript->SetCastListSortType(2);
    // Two of the four speakers are stored. They lead as CY, DAN, and the remaining BOB and ANN
    // follow.
    mScript->SetCastListOrderNames({"CY", "DAN"});
    QSScriptCastListDlg dialog(*mScript);
    EXPECT_TRUE(dialog.IsCastListTableEnabled());
    // The others in their order of first appearance (each scene's list by name).
    EXPECT_EQ(NamesOf(dialog.GetCastList()), (Names{"CY", "DAN", "BOB", "ANN"}));
    dialog.SortChanged(1);
    // The table is enabled for type 2, the writer's own order, and disabled once type 1 is chosen.
    EXPECT_FALSE(dialog.IsCastListTableEnabled());
}

TEST_F(ScriptCastListDlgTest, OKStoresWhatChangedAndCancelNothing) {
    struct Case {
        const char* name;
        // A negative type means that SortChanged is not called at all.
        int type;
        bool move;
        bool ok;
        int storedType;
        Names storedOrder;
        Names posts;
    };
    const Names changed = {QSNotificationNames::kCastListSortOrderChanged,
                           QSNotificationNames::kTextChanged};
    // MoveRow(2, 0) turns BOB, DAN, ANN, CY into ANN, BOB, DAN, CY. That order is stored under
    // type 2; under type 1 a move is dropped and the old names stay, though the type is stored and
    // both posts are sent.
    const Case cases[] = {
        {"a move in the writer's order", 2, true, true, 2, {"ANN", "BOB", "DAN", "CY"}, changed},
        {"speaking first", 1, false, true, 1, {"OLD"}, changed},
        {"speaking first after a move", 1, true, true, 1, {"OLD"}, changed},
        {"nothing changed", -1, false, true, 0, {"OLD"}, {}},
        {"cancelled after a move", 2, true, false, 0, {"OLD"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one script, and OK in an earlier case has changed it, so type and order
        // are set back each time.
        mScript->SetCastListSortType(0);
        mScript->SetCastListOrderNames({"OLD"});
        QSScriptCastListDlg dialog(*mScript);
        // The stored name OLD belongs to no speaker; it adds no row and does not disturb the
        // order.
        ASSERT_EQ(NamesOf(dialog.GetCastList()), (Names{"BOB", "DAN", "ANN", "CY"}));
        // Begins to listen after the setters and the dialog's construction, so what is recorded
        // comes from the dialog's actions below.
        Posts posts;
        if (c.type >= 0)
            dialog.SortChanged(c.type);
        if (c.move)
            dialog.MoveRow(2, 0);
        EXPECT_EQ(c.ok ? dialog.OK() : dialog.Cancel(),
                  c.ok ? QSScriptCastListDlg::kOK : QSScriptCastListDlg::kCancel);
        EXPECT_EQ(mScript->GetCastListSortType(), c.storedType);
        EXPECT_EQ(mScript->GetCastListOrder(), c.storedOrder);
        EXPECT_EQ(posts.mNames, c.posts);
    }
}

TEST_F(ScriptCastListDlgTest, AScriptWithoutScenesListsEachCueSilent) {
    Build({{QSElement::kCharacter, "ANN (V.O.)"}, {QSElement::kCharacter, "BOB"}});
    QSScriptCastListDlg dialog(*mScript);
    // With no scene heading the rows come from the cues themselves, and the extension (V.O.) stays
    // part of the name.
    EXPECT_EQ(NamesOf(dialog.GetCastList()), (Names{"ANN (V.O.)", "BOB"}));
    EXPECT_FALSE(dialog.GetCastList().GetMemberAt(0).IsSpeaking());
}

} // namespace
} // namespace qs::test
