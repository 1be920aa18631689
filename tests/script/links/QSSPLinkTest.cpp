/*
 * Checks the link that ties a paragraph run to a script card, first alone and then as a run keeps
 * it. A link holds the card's ID and a weak pointer to its text, and Resolve goes from the text to
 * its script to the card, giving an empty pointer as soon as one step fails. A run files its links
 * by target and hands them to a visitor, and copies of the run get links of their own. The fixture
 * makes the cards and reads a run's targets back.
 */
#include "script/links/QSSPLink.h"

#include "core/lists/QSListItem.h"
#include "script/runs/QSSPParagraphRun.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace qs::test;
using qs::link::SPLink;

namespace {

class QSSPLinkTest : public ScriptTextTest {
protected:
    // A beat card of the script.
    std::shared_ptr<QSListItem> AddCard() {
        return mScript->CreateListItem(1, QSUUIDTools::Generate());
    }

    std::weak_ptr<QSSPText> Text() const { return mScript->GetSPText(); }

    static std::set<QSUUID> Targets(const QSSPParagraphRun& run) {
        // An ordered set makes the comparison independent of the order in which the run visits its
        // links.
        std::set<QSUUID> targets;
        run.VisitLinks(
            [&](const SPLink<QSListItem>& link) { targets.insert(link.GetTargetUUID()); });
        return targets;
    }
};

} // namespace

TEST_F(QSSPLinkTest, ALinkFindsItsCardThroughTheScriptOfItsText) {
    const std::shared_ptr<QSListItem> card = AddCard();
    SPLink<QSListItem> link(card->GetUUID(), Text());
    EXPECT_EQ(link.GetState(), 0);
    // The shared pointers are compared, so the link has to yield the script's own card and not an
    // equal one.
    EXPECT_EQ(link.Resolve(), card);

    SPLink<QSListItem> unknown(QSUUIDTools::Generate(), Text());
    EXPECT_FALSE(unknown.Resolve());
    SPLink<QSListItem> noText(card->GetUUID(), {});
    EXPECT_FALSE(noText.Resolve());
    auto scriptless = std::make_shared<QSSPText>(nullptr, false);
    SPLink<QSListItem> noScript(card->GetUUID(), scriptless);
    EXPECT_FALSE(noScript.Resolve());
    // This drops the last strong pointer, so the link's weak one expires. Resolve has to notice
    // that rather than follow a dead text.
    scriptless.reset();
    EXPECT_FALSE(noScript.Resolve()) << "the text is gone";

    // The local pointer keeps the card object alive, so the empty result below proves that Resolve
    // asks the script afresh and does not remember the card it found earlier.
    mScript->GetList(1)->Remove(card->GetUUID());
    EXPECT_FALSE(mScript->FindListItem(card->GetUUID()));
    EXPECT_FALSE(link.Resolve()) << "the card was deleted";
}

TEST_F(QSSPLinkTest, ARunKeepsEachCardOnceAndItsCopiesTakeTheLinks) {
    const QSUUID first = QSUUIDTools::Generate();
    const QSUUID second = QSUUIDTools::Generate();
    QSSPParagraphRun run;
    run.KeepLink(Text(), first);
    run.KeepLink(Text(), second);
    run.KeepLink(Text(), first);
    EXPECT_EQ(Targets(run), (std::set<QSUUID>{first, second}));
    EXPECT_EQ(run.GetLinks().max_load_factor(), 1.0f);

    // Covers copying, assigning and moving in turn. The copy is emptied into the moved run and not
    // read again.
    QSSPParagraphRun copy(run);
    QSSPParagraphRun assigned;
    assigned = run;
    QSSPParagraphRun moved(std::move(copy));
    for (const QSSPParagraphRun* other : {&assigned, &moved})
        EXPECT_EQ(Targets(*other), Targets(run));

    // Each copy has its own map.
    const QSUUID third = QSUUIDTools::Generate();
    assigned.KeepLink(Text(), third);
    EXPECT_EQ(Targets(run), (std::set<QSUUID>{first, second}));
    EXPECT_EQ(assigned.GetLinks().size(), 3u);
}

TEST_F(QSSPLinkTest, VisitingWithNoFunctionThrowsOnlyWhenThereIsALink) {
    QSSPParagraphRun run;
    // An empty std::function throws std::bad_function_call when called. With no links it is never
    // called, so the visit passes; a single link is enough to make it throw.
    const std::function<void(SPLink<QSListItem>&)> none;
    EXPECT_NO_THROW(run.VisitLinks(none));
    run.KeepLink(Text(), QSUUIDTools::Generate());
    EXPECT_THROW(run.VisitLinks(none), std::bad_function_call);
    // The const reference picks the overload whose visitor takes const links, which must behave
    // the same way.
    const QSSPParagraphRun& constRun = run;
    EXPECT_THROW(constRun.VisitLinks(std::function<void(const SPLink<QSListItem>&)>()),
                 std::bad_function_call);
}
