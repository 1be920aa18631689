// Every tag action is one undo step: undone, the manager and the tagged text are as before;
// redone, as after; undone again, as before.
#include "script/tags/QSTagsUndo.h"

#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotificationNames.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagServices.h"
#include "script/tags/TagTestSupport.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qs::test {
namespace {

using namespace QSTagChangeCodes;

// What the manager and the text hold, compared whole.
struct Snapshot {
    // Name and sort order stand for a category here. Its look is not compared, so a change of look
    // alone gives equal snapshots.
    std::map<QSUUID, std::pair<std::string, std::int32_t>> categories;
    std::map<QSUUID, QSTagDefinition> definitions;
    QSTagManager::TagNumbers numbers;
    // One number per character, so a stamp left behind in the text shows even when the table was
    // restored correctly.
    std::vector<std::uint16_t> text;

    bool operator==(const Snapshot&) const = default;
};

class TagsUndoTest : public TagScriptTest {
protected:
    // The containers are copied, so a snapshot stays as it was while later steps change the
    // manager.
    Snapshot Take() {
        Snapshot snapshot;
        for (const auto& [id, category] : Tags().GetCategories())
            snapshot.categories[id] = {category.GetName(), category.GetSortOrder()};
        snapshot.definitions = Tags().GetDefinitions();
        snapshot.numbers = Tags().GetTagNumbers();
        for (int at = 0; at < mText->GetTextLength(); ++at)
            snapshot.text.push_back(NumberAt(at));
        return snapshot;
    }
    // The recording scope ends when this returns, after the body has run. Callers look at the
    // history only afterwards, when the step is complete.
    void Run(std::int32_t action, const std::function<void()>& body) {
        const QSUndoRecordingScope scope(mScript->GetUndoable(), action);
        body();
    }
    // Undo, redo and undo again, each against the snapshot it must give.
    void CheckUndoRedo(const Snapshot& before, const Snapshot& after) {
        QSUndoMgr& history = mScript->GetUndoMgr();
        // A failed ASSERT leaves this helper only, not the test that called it; here it keeps Undo
        // from running on an empty history.
        ASSERT_TRUE(history.CanUndo());
        history.Undo();
        EXPECT_EQ(Take(), before);
        history.Redo();
        EXPECT_EQ(Take(), after);
        history.Undo();
        EXPECT_EQ(Take(), before);
    }
    QSGenericRange<int> Word(int paragraph, int length) {
        return {mStarts[paragraph], mStarts[paragraph] + length};
    }

    QSUUID mGun{};
    QSUUID mKnife{};
    // The steps' names come from the program's tables.
    ScopedStringTables mStrings;
};

TEST_F(TagsUndoTest, EachActionUndoesAndRedoesWhole) {
    struct Case {
        const char* name;
        std::int32_t action;
        std::function<void()> body;
    };
    // The bodies capture this and not the IDs, so they read mGun and mKnife when they run, after
    // the loop has set them for that case.
    const std::vector<Case> cases = {
        {"Add Tag", kAddTag,
         [this] {
             const QSUUID pan = Tags().CreateDefinition("pan", PropsID());
             Tags().AddLink(pan, mGun);
             Tags().AddTag(pan, Word(1, 3), true);
         }},
        {"Tag All", kTagAll,
         [this] {
             // The definition and both tagged words are made within one recording, so a single
             // undo has to take back all three.
             const QSUUID eggs = Tags().CreateDefinition("eggs", PropsID());
             Tags().AddTag(eggs, Word(4, 4), false);
             Tags().AddTag(eggs, Word(6, 6), false);
         }},
        {"Delete Tag Category", kDeleteTagCategory, [this] { Tags().DeleteCategory(PropsID()); }},
        {"Merge Tags", kMergeTags, [this] { Tags().MergeDefinitions(mKnife, mGun); }},
        {"Import Categories From File", kImportCategories,
         [this] {
             // One copy has a name the script already uses, the other a new name, so both
             // situations fall into the same step.
             const QSFontDesc look = QSFontDesc::MakeAddStyle(2);
             Tags().AddCategoryCopy(QSTagCategory("Props", QSUUIDTools::Generate(), &look, 0));
             Tags().AddCategoryCopy(QSTagCategory("Sound", QSUUIDTools::Generate(), &look, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a newly set up script, so nothing done by the previous one is left in the
        // manager or the text.
        SetUp();
        // PropsID keeps the ID it made. Without this reset it would return the previous script's
        // category, which the new manager does not have.
        mProps = QSUUIDTools::Nil();
        // Tags already there: a gun linked to a knife, each on a word.
        mGun = Tags().CreateDefinition("gun", PropsID());
        mKnife = Tags().CreateDefinition("knife", PropsID());
        Tags().AddLink(mKnife, mGun);
        Tags().AddTag(mGun, Word(1, 3), false);
        Tags().AddTag(mKnife, Word(9, 7), false);
        // Lies over the first three of the knife's seven characters, so the paragraph starts with
        // a run carrying both tags, followed by one with the knife alone.
        Tags().AddTag(mGun, Word(9, 3), false);
        // Drops whatever the preparation recorded, so the count of 1 below belongs to the case's
        // own action.
        mScript->GetUndoMgr().Clear();
        const Snapshot before = Take();
        Run(c.action, c.body);
        const Snapshot after = Take();
        // An action that did nothing would pass the undo checks trivially, so the snapshots must
        // differ first.
        EXPECT_NE(before, after);
        ASSERT_EQ(mScript->GetUndoMgr().GetUndoCount(), 1u);
        EXPECT_EQ(mScript->GetUndoMgr().GetTopUndo()->GetName(), c.name);
        CheckUndoRedo(before, after);
    }
}

TEST_F(TagsUndoTest, AnActionThatChangedNothingIsStillAStepThatRefreshes) {
    int refreshed = 0;
    QSTagServices::The().mRefreshTagDisplay = [&](QSScript& script) {
        EXPECT_EQ(&script, mScript.get());
        ++refreshed;
    };
    // The body is empty, yet the scope must still leave a named step, and undoing it must refresh
    // the display once.
    Run(kAddTagCategory, [] {});
    ASSERT_EQ(mScript->GetUndoMgr().GetUndoCount(), 1u);
    EXPECT_EQ(mScript->GetUndoMgr().GetTopUndo()->GetName(), "Add Tag Category");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(refreshed, 1);
    // The hook refers to the local counter, while the services object outlives this test, so the
    // hook has to go before the counter does.
    QSTagServices::The().mRefreshTagDisplay = nullptr;
}

TEST_F(TagsUndoTest, EditingACategoryAlternatesWithANotificationEachTime) {
    const QSUUID props = PropsID();
    Run(kEditTagCategory, [&] { Tags().EditCategory(props, "Things", QSFontDesc(), -1); });
    // Made after the edit itself, so the three posts counted are those of undo, redo and undo.
    TagNotificationCount edited(QSNotificationNames::kTagItemWasEdited);
    QSUndoMgr& history = mScript->GetUndoMgr();
    history.Undo();
    EXPECT_EQ(Tags().FindCategory(props)->GetName(), "Props");
    history.Redo();
    EXPECT_EQ(Tags().FindCategory(props)->GetName(), "Things");
    history.Undo();
    EXPECT_EQ(Tags().FindCategory(props)->GetName(), "Props");
    EXPECT_EQ(edited.Count(), 3);
}

TEST_F(TagsUndoTest, UndoingAnAddedCategoryDeletesItAndRedoBringsItsID) {
    QSUUID id;
    // The ID is made inside the recorded body and kept outside it, so the lookup after redo proves
    // that the category returns under the same ID and not a new one.
    Run(kAddTagCategory, [&] { id = Tags().CreateCategory("Sound", QSFontDesc()); });
    TagNotificationCount deleted(QSNotificationNames::kTagItemWasDeleted);
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Tags().FindCategory(id), nullptr);
    EXPECT_EQ(deleted.Count(), 1);
    mScript->GetUndoMgr().Redo();
    ASSERT_NE(Tags().FindCategory(id), nullptr);
    EXPECT_EQ(Tags().FindCategory(id)->GetName(), "Sound");
}

TEST(QSTagsUndo, OnlyTagActionsHaveNames) {
    // The names are looked up in string tables, which must be in place before a step is asked for
    // its name.
    const ScopedStringTables strings;
    for (const std::int32_t code : {kPasteTags, kDropTags, 1072, 1095})
        EXPECT_EQ(QSTagsUndo(code, nullptr).GetName(), "");
    EXPECT_EQ(QSTagsUndo(kTagCharacters, nullptr).GetName(), "Tag Characters");
    // A step reports itself as not empty even with nothing recorded, which fits the empty action
    // above that still counted as a step.
    EXPECT_FALSE(QSTagsUndo(kTagAll, nullptr).IsEmpty());
}

} // namespace
} // namespace qs::test
