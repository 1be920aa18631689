// Cast lists as values: adding, renaming, arc beats, removing silent members, moves and the
// three orders, with the active script's order deciding how a list sorts itself.
#include "script/characters/QSActiveScriptSource.h"
#include "script/document/QSScript.h"
#include "script/runs/QSCastList.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qs::test {
namespace {

QSAttributedString Beat(const std::string& text) {
    return QSAttributedString(text, {});
}

// Each name, "-" before a silent one and ":beat" after one that has an arc beat.
std::string Members(const QSCastList& cast) {
    // Leaves out the separator before the first name, so an empty list gives an empty string.
    std::string text;
    for (auto member = cast.Begin(); member != cast.End(); ++member) {
        std::string name = member->GetName();
        if (!member->IsSpeaking())
            name = "-" + name;
        if (!member->GetArcBeat().GetText().empty())
            name += ":" + member->GetArcBeat().GetText();
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

// Append keeps the case and order given, unlike AddMember, which upper-cases the name and sorts.
// Tests can therefore start from lists that AddMember would never build, such as one with both
// "ann" and "ANN".
QSCastList List(const std::vector<std::pair<std::string, bool>>& members) {
    QSCastList cast;
    for (const auto& [name, speaking] : members)
        cast.Append(QSCastMember(name, QSAttributedString(), speaking));
    return cast;
}

// The script the writer works in, as the windows would tell it.
class FixedActiveScript : public QSActiveScriptSource {
public:
    QSScript* GetActiveScript() const override { return sScript; }
    // Static, because the fake is made by ScopedFake and not by the test, which therefore sets the
    // script through the class. Null means that no script is active.
    static inline QSScript* sScript = nullptr;
};

TEST(QSCastList, AddingUpperCasesAndNeverChangesAnExistingMember) {
    QSCastList cast;
    cast.AddMember("bob", Beat("leaves"), false);
    EXPECT_EQ(Members(cast), "-BOB:leaves");
    // The name is upper-cased before the look-up, so "Bob" finds BOB, and both the new beat and
    // the speaking flag are dropped.
    cast.AddMember("Bob", Beat("stays"), true);
    EXPECT_EQ(Members(cast), "-BOB:leaves");
    cast.AddMember("ann", QSAttributedString(), true);
    // Sorted by name without an active script.
    EXPECT_EQ(Members(cast), "ANN -BOB:leaves");
    EXPECT_TRUE(cast.Contains("ann"));
    // Only a whole name matches, though its case does not matter.
    EXPECT_FALSE(cast.Contains("AN"));
}

TEST(QSCastList, RenamingMergesIntoAnExistingNameOrAppendsTheNewOne) {
    QSCastList cast;
    cast.Append(QSCastMember("ANNA", Beat("runs"), true));
    cast.Append(QSCastMember("BEN", Beat("waits"), false));
    // BEN already exists, so ANNA goes and BEN keeps its own beat; "runs" is lost. BEN was silent
    // and ANNA was not, and the member left is speaking.
    cast.RenameMember(*cast.Begin(), "ben");
    EXPECT_EQ(Members(cast), "BEN:waits");

    cast.RenameMember(*cast.Begin(), "zoe");
    EXPECT_EQ(Members(cast), "ZOE:waits");
    cast.Append(QSCastMember("AL", QSAttributedString(), false));
    // The renamed member is sorted in again: AL stood second, and as CARL it comes before ZOE.
    cast.RenameMember(cast.GetMemberAt(1), "carl");
    EXPECT_EQ(Members(cast), "-CARL ZOE:waits");
}

TEST(QSCastList, ArcBeatsGoToExactNamesOrAddASilentMember) {
    QSCastList cast;
    cast.Append(QSCastMember("BOB", QSAttributedString(), true));
    cast.SetArcBeat("BOB", Beat("wins"));
    EXPECT_EQ(Members(cast), "BOB:wins");
    // Only the case differs: the existing member is untouched and nothing is added.
    cast.SetArcBeat("bob", Beat("loses"));
    EXPECT_EQ(Members(cast), "BOB:wins");
    // No member has this name in any case, so a silent one is added, upper-cased and sorted to the
    // front.
    cast.SetArcBeat("ann", Beat("hides"));
    EXPECT_EQ(Members(cast), "-ANN:hides BOB:wins");
}

TEST(QSCastList, RemovingTakesOnlyTheFirstSilentMember) {
    QSCastList cast = List({{"BOB", true}, {"ann", false}, {"ANN", false}});
    // The name matches BOB whatever its case, but he speaks and so stays. "Ann" fits both silent
    // members, and only the first goes.
    cast.RemoveNonSpeaking("bob");
    EXPECT_EQ(Members(cast), "BOB -ann -ANN");
    cast.RemoveNonSpeaking("Ann");
    EXPECT_EQ(Members(cast), "BOB -ANN");
}

TEST(QSCastList, MovesAndIndexes) {
    struct Case {
        int from;
        int to;
        const char* result;
    };
    // The target counts places before the member is taken out: moving 1 to 2 puts B in front of C,
    // where it already is, and 0 to 4 puts A last. A target past the end means the end, as 9 does,
    // while a negative target, or a source outside the list, changes nothing.
    const Case cases[] = {
        {3, 0, "D A B C"}, {0, 4, "B C D A"}, {1, 2, "A B C D"}, {7, 0, "A B C D"},
        {0, 0, "A B C D"}, {2, 9, "A B D C"}, {-1, 2, "A B C D"}, {-5, 2, "A B C D"},
        {1, -5, "A B C D"}, {3, 1, "A D B C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        QSCastList cast({"A", "B", "C", "D"}, true);
        cast.MoveMember(c.from, c.to);
        EXPECT_EQ(Members(cast), c.result);
        EXPECT_EQ(cast.GetCount(), 4);
    }
    const QSCastList cast({"A", "B"}, true);
    // Reading is more lenient than moving: a negative index gives the first member. An index past
    // the end throws, and so does any index into an empty list, -1 included, as there is no first
    // member to give.
    EXPECT_EQ(cast.GetMemberAt(-5).GetName(), "A");
    EXPECT_EQ(cast.GetMemberAt(1).GetName(), "B");
    EXPECT_THROW(cast.GetMemberAt(2), std::out_of_range);
    EXPECT_THROW(cast.GetIteratorAt(7), std::out_of_range);
    EXPECT_THROW(QSCastList().GetMemberAt(0), std::out_of_range);
    EXPECT_THROW(QSCastList().GetMemberAt(-1), std::out_of_range);
}

TEST(QSCastList, SortsInEachOrder) {
    struct Case {
        const char* name;
        int type;
        std::vector<std::string> order;
        const char* result;
    };
    // Speaking first sorts only the silent members by name: AL comes before ZED, but MAX stays
    // ahead of BO as in the list. The writer's order and an unknown type leave the list alone, and
    // names missing from a given order follow the listed ones as they stood.
    const Case cases[] = {
        {"by name", 0, {}, "AL BO MAX ZED"},
        {"speaking first", 1, {}, "MAX BO AL ZED"},
        {"the writer's order", 2, {}, "ZED MAX AL BO"},
        {"an unknown type", 7, {}, "ZED MAX AL BO"},
        {"by order", -1, {"BO", "ZED"}, "BO ZED MAX AL"},
        {"by an empty order", -1, {}, "ZED MAX AL BO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSCastList cast = List({{"ZED", false}, {"MAX", true}, {"AL", false}, {"BO", true}});
        // A type of -1 in the table selects sorting by the given names instead of by a type.
        if (c.type >= 0)
            cast.Sort(c.type);
        else
            cast.SortByOrder(c.order);
        std::string names;
        for (auto member = cast.Begin(); member != cast.End(); ++member)
            names += (names.empty() ? "" : " ") + member->GetName();
        EXPECT_EQ(names, c.result);
    }
}

TEST(QSCastList, SortByOrderKeepsUnlistedMembersInTheirOrder) {
    QSCastList cast({"A", "B", "C", "D"}, true);
    cast.SortByOrder({"C", "A"});
    EXPECT_EQ(Members(cast), "C A B D");
}

class ActiveScriptCastListTest : public ScriptTextTest {};

TEST_F(ActiveScriptCastListTest, AddingSortsInTheActiveScriptsOrder) {
    QSScript& script = *mScript;
    script.SetCastListSortType(QSCastList::kSortSpeakingFirst);
    const ScopedFake<QSActiveScriptSource, FixedActiveScript> active;
    FixedActiveScript::sScript = &script;
    QSCastList cast = List({{"ZED", true}, {"AL", false}});
    cast.AddMember("bo", QSAttributedString(), true);
    // BO joins behind ZED, because speakers keep their order, and ahead of the silent AL.
    EXPECT_EQ(Members(cast), "ZED BO -AL");

    script.SetCastListSortType(QSCastList::kSortByUserOrder);
    cast.AddMember("ann", QSAttributedString(), false);
    // In the writer's own order a new member simply goes to the end, even though ANN sorts before
    // ZED by name.
    EXPECT_EQ(Members(cast), "ZED BO -AL -ANN");

    // Without an active script the list falls back to sorting by name. This also leaves no pointer
    // to the fixture's script behind.
    FixedActiveScript::sScript = nullptr;
    cast.AddMember("cy", QSAttributedString(), false);
    EXPECT_EQ(Members(cast), "-AL -ANN BO -CY ZED");
}

} // namespace
} // namespace qs::test
