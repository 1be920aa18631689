/*
 * Drives the characters table's delegate over a small script whose scene and dialogue counts are
 * known. The fixture builds the document, then a fake table that loads columns, sort and rows
 * through the delegate; tests read the results from the table or call the delegate directly.
 * Announcements are caught by observers on the shared notification centre, and each observer has
 * to be removed before it goes out of scope. A trait's column bears the trait's name plus one
 * trailing space, so "Role " is the column of the trait "Role" and cannot clash with a built-in
 * column.
 */
#include "navigator/tables/QSCharactersDynamicTableDelegate.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "navigator/tables/QSTableCellUpdateMessage.h"
#include "navigator/tables/QSTableContextMenu.h"
#include "script/characters/QSCastReportDataGathered.h"
#include "script/characters/QSTraitManager.h"
#include "script/document/QSCastListUtils.h"
#include "script/elements/QSElement.h"
#include "script/scenes/QSScene.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Holds one script, its table and the fakes around them. Members are destroyed in reverse order,
// so the table goes before the document, and the dialog fake goes before the log it was given. The
// delegate is kept as a bare pointer for direct calls; the fixture hands it to the table and never
// deletes it itself.
class QSCharactersDynamicTableTest : public ScriptTextTest {
protected:
    // The steps build on each other: elements exist before they are applied, headings are typed
    // before scenes are rebuilt, scenes exist before BOB is added to them, and the table comes
    // last so that its first rows see the finished script.
    void SetUp() override {
        ScriptTextTest::SetUp();
        mDocument = std::make_unique<ScriptPlatformDocument>();
        mDisplays->mDocument = mDocument->GetDocument();
        QSScript& script = Script();
        QSScriptUtils::MakeDefaultElements(script.GetElementList());
        script.RedefineElementStyles(true);
        // BOB speaks in the first scene and stands silent in two more; JOANNA speaks twice.
        const std::vector<Paragraph> paragraphs = {{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
                                                   {QSElement::kCharacter, "BOB"},
                                                   {QSElement::kDialogue, "Eggs."},
                                                   {QSElement::kCharacter, "JOANNA"},
                                                   {QSElement::kDialogue, "Again."},
                                                   {QSElement::kCharacter, "JOANNA"},
                                                   {QSElement::kDialogue, "Always."},
                                                   {QSElement::kSceneHeading, "EXT. YARD - DAY"},
                                                   {QSElement::kAction, "Quiet."},
                                                   {QSElement::kSceneHeading, "INT. HALL - NIGHT"},
                                                   {QSElement::kAction, "Dark."}};
        QSSPText* text = script.GetSPText().get();
        // Running insertion point, always the end of the text so far. The first line has 18
        // characters and a return, so BOB starts at 19 and "Eggs." at 23.
        int at = 0;
        std::vector<int> starts;
        for (const Paragraph& paragraph : paragraphs) {
            // A return ends each paragraph except the last, which is recognised by its address,
            // not its text, since two paragraphs may read the same.
            const std::string line =
                paragraph.text + (&paragraph == &paragraphs.back() ? "" : "\r");
            text->InsertText(line, QSRangeSpec(at, at), false, false);
            starts.push_back(at);
            // Offsets count UTF-16 units, so the length is taken after conversion and not from the
            // bytes of the std::string.
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        // Types are applied once all the text is in, each through an empty range at the start of
        // its paragraph.
        for (size_t n = 0; n < paragraphs.size(); ++n)
            script.ApplyElementOfType(paragraphs[n].type, QSRangeSpec(starts[n], starts[n]));
        script.RebuildSceneList();
        // Scenes count from 0, so these are the yard and the hall. BOB ends up present in three
        // scenes and speaking in one.
        for (int scene : {1, 2}) {
            QSScene silent = script.GetScene(scene);
            QSCastListUtils(&script).AddCharacterToScene("BOB", silent);
        }
        // The trait is added before the value that belongs to it. No character holds the value
        // yet; the filter test gives it to BOB.
        script.GetCharacterTraits().AddTrait("Role");
        script.GetCharacterTraits().AddValue("Lead", "Role", nullptr);
        mDelegate = new QSCharactersDynamicTableDelegate;
        mTable = std::make_unique<FakePlatformTable>(QSDynamicTable::kCharacters, mDelegate);
        mTable->RebuildColumns();
        mTable->ApplySavedSort();
        mTable->RebuildRows();
    }

    QSScript& Script() { return mDocument->Script(); }
    // Asks the delegate for each column, so expected columns get the same widths as those it makes
    // for the table. Trait columns have to be named with their trailing space. The flag MakeColumn
    // takes is of no interest here.
    QSTableTypes::Columns Shown(std::vector<std::string> names) {
        QSTableTypes::Columns columns;
        bool unused = false;
        for (const std::string& name : names)
            columns.push_back(mDelegate->MakeColumn(name, unused));
        return columns;
    }

    FakePreferences mPreferences;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    std::vector<std::string> mLog;
    // Constructed with a reference to mLog, which therefore has to be declared first.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    std::unique_ptr<ScriptPlatformDocument> mDocument;
    QSCharactersDynamicTableDelegate* mDelegate = nullptr;
    std::unique_ptr<FakePlatformTable> mTable;
};

// What the gathered message carries, and whether the script's display was busy then.
class GatheredLog : public QSObserver {
public:
    // Registration lasts as long as the object: added here, removed in the destructor. The display
    // is held by reference and must outlive the log.
    explicit GatheredLog(const QSTextDisplay& display) : mDisplay(display) {
        QSNotificationCenter::The().AddObserver(this, QSCastReportDataGathered::kName, nullptr);
    }
    ~GatheredLog() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        // A message of another type, or none, gives null here and empties mData instead of leaving
        // the data of an earlier message.
        const auto* gathered =
            dynamic_cast<const QSCastReportDataGathered*>(notification.GetMessage());
        mData = gathered != nullptr ? gathered->GetData() : nullptr;
        mSubject = notification.GetSubject();
        // Sampled during the call, since the display is no longer busy once the refresh has
        // returned.
        mBusy.push_back(mDisplay.IsBusy());
    }
    const QSTextDisplay& mDisplay;
    // Weak, so that the log does not keep the data alive: locking it after a refresh succeeds only
    // if something else still holds it.
    std::weak_ptr<QSCastReportDataGathered::Data> mData;
    QSSubject* mSubject = nullptr;
    std::vector<bool> mBusy;
};

TEST_F(QSCharactersDynamicTableTest, ARefreshTellsWhatItGatheredWhileTheDisplayWaits) {
    FakeTextDisplay display(Script().GetSPText().get());
    mDisplays->mTextDisplay = &display;
    GatheredLog log(display);
    mTable->RebuildRows();
    mTable->RebuildRows();
    // One entry for each of the two refreshes. The rows built in SetUp came before the log was
    // registered and do not count.
    EXPECT_EQ(log.mBusy, (std::vector<bool>{true, true}));
    EXPECT_FALSE(display.IsBusy());
    EXPECT_EQ(log.mSubject, static_cast<QSSubject*>(&Script()));
    // One vector from refresh to refresh, which the table's rows come from.
    const std::shared_ptr<QSCastReportDataGathered::Data> data = log.mData.lock();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 2U);
    // Looked up by name, so the test does not depend on the order in which characters are
    // gathered.
    const auto bob = std::find_if(data->begin(), data->end(), [](const QSCharacterData& entry) {
        return entry.mName == "BOB";
    });
    ASSERT_NE(bob, data->end());
    EXPECT_EQ(bob->mDialogues, 1);
    EXPECT_EQ(bob->mSpeakingScenes.size(), 1U);
    // The scene he speaks in is counted too: the kitchen plus the two silent scenes.
    EXPECT_EQ(bob->mPresentScenes.size(), 3U);
    // The display is local to this test while the fake manager belongs to the fixture, so the
    // pointer is cleared before the display is gone.
    mDisplays->mTextDisplay = nullptr;
}

TEST_F(QSCharactersDynamicTableTest, WithoutSavedColumnsTheCharactersShowByNameWithTheirCounts) {
    EXPECT_EQ(mTable->mColumns, Shown({"Character"}));
    EXPECT_EQ(mTable->mColumns[0].mWidth, 150);
    EXPECT_EQ(mTable->ShownTexts("Character"), (std::vector<std::string>{"BOB", "JOANNA"}));
    // Only the Character column is shown, yet the row carries the other counts as well: 3 scenes
    // less 1 speaking leaves 2 non-speaking.
    const QSTableTypes::Row bob = mTable->GetRow(0);
    EXPECT_EQ(QSTableLookups::GetCellText(bob, "Scenes"), "3");
    EXPECT_EQ(QSTableLookups::GetCellText(bob, "Speaking Scenes"), "1");
    EXPECT_EQ(QSTableLookups::GetCellText(bob, "Non-Speaking Scenes"), "2");
    EXPECT_EQ(QSTableLookups::GetCellText(mTable->GetRow(1), "Dialogues"), "2");
    // The trait's cell comes last in the row and is named like its column, with the trailing
    // space.
    EXPECT_EQ(bob.back().mColumn, "Role ");
}

TEST_F(QSCharactersDynamicTableTest, SavedColumnsLoadTraitsWithOneSpaceAndSkipUnknownOnes) {
    using Saved = std::vector<QSTableColumnSetting>;
    struct Case {
        const char* name;
        Saved saved;
        std::vector<std::string> loaded;
    };
    // A saved column is a name, a width and a type, and the type tells the trait "Scenes" from the
    // built-in count. Any run of trailing spaces becomes one, and Character is appended when the
    // saved list lacks it. An empty list stays empty. The script has no trait called Scenes, and
    // its column loads all the same.
    const Case cases[] = {
        {"a trait named Scenes",
         {{"Character", 150, ""}, {"Scenes", 50, ""}, {"Scenes", 60, "TraitColumnType"}},
         {"Character", "Scenes", "Scenes "}},
        {"trailing spaces", {{"Role   ", 50, "TraitColumnType"}}, {"Role ", "Character"}},
        {"an unknown one skipped",
         {{"Character", 150, ""}, {"Nonsense", 40, ""}, {"Dialogues", 50, ""}},
         {"Character", "Dialogues"}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script().SetTableColumns(QSCharactersDynamicTableDelegate::kTableKey, c.saved);
        std::vector<std::string> loaded;
        for (const QSTableTypes::ColumnDesc& column : mDelegate->LoadColumns(&Script()))
            loaded.push_back(column.mName);
        EXPECT_EQ(loaded, c.loaded);
    }
    // Saving turns the name around: the trailing space goes and the type records the trait. The
    // width is the 50 the delegate gives, not the 60 saved by the first case above.
    mDelegate->SaveColumns(&Script(), Shown({"Character", "Scenes", "Scenes "}));
    EXPECT_EQ(
        Script().GetTableColumns(QSCharactersDynamicTableDelegate::kTableKey),
        (Saved{{"Character", 150, ""}, {"Scenes", 50, ""}, {"Scenes", 50, "TraitColumnType"}}));
    EXPECT_EQ(mDelegate->GetColumnTitle("Scenes "), "Scenes");
    // The one space decides the kind: with it a trait offering choices, without it a plain text
    // count.
    EXPECT_EQ(mDelegate->GetColumnKind("Scenes "), QSTableTypes::kChoiceKind);
    EXPECT_EQ(mDelegate->GetColumnKind("Scenes"), QSTableTypes::kTextKind);
}

TEST_F(QSCharactersDynamicTableTest, CountsSortAsNumbersAndTiesByName) {
    const auto row = [](const char* name, const char* dialogues) {
        return Cells({{"Character", name}, {"Dialogues", dialogues}});
    };
    // Compared as text, "10" would come before "9".
    EXPECT_TRUE(mDelegate->IsAfter(row("A", "10"), row("B", "9"), "Dialogues"));
    EXPECT_FALSE(mDelegate->IsAfter(row("A", "9"), row("B", "10"), "Dialogues"));
    EXPECT_TRUE(mDelegate->IsAfter(row("bob", "9"), row("ANN", "9"), "Dialogues"));
    // Were the counts compared, 1 would not come after 9; the names decide here.
    EXPECT_TRUE(mDelegate->IsAfter(row("bob", "1"), row("ANN", "9"), ""));
    // Names equal but for case are distinct rows all the same.
    mTable->SetSort("Dialogues", true);
    // BOB speaks once and JOANNA twice, so rising counts put BOB first.
    EXPECT_EQ(mTable->ShownTexts("Character"), (std::vector<std::string>{"BOB", "JOANNA"}));
}

TEST_F(QSCharactersDynamicTableTest, TheFilterKeepsARowWhenAnyCellHoldsTheText) {
    // Puts "Lead" into BOB's row under a trait whose column is not shown, so the "lead" case
    // passes only if cells outside the shown columns are searched too.
    Script().GetCharacterTraits().SetCharacterValue("Lead", "Role", "BOB");
    struct Case {
        const char* filter;
        std::vector<std::string> names;
    };
    // Matching ignores case and accepts part of a cell: "ann" is found inside JOANNA.
    for (const Case& c : {Case{"ann", {"JOANNA"}}, Case{"lead", {"BOB"}}, Case{"zzz", {}},
                          Case{"", {"BOB", "JOANNA"}}}) {
        SCOPED_TRACE(c.filter);
        mTable->SetFilterText(c.filter);
        mTable->RebuildRows();
        EXPECT_EQ(mTable->ShownTexts("Character"), c.names);
    }
}

TEST_F(QSCharactersDynamicTableTest, TheRowMenuRemovesOnlyACharacterWhoNeverSpeaks) {
    // Row 0 is BOB, who has one dialogue. The command is still listed for him but turned off, so
    // the menu keeps its shape.
    const QSContextMenuItems bob = mDelegate->GetContextMenuItems(0, 0, *mTable);
    ASSERT_EQ(bob.size(), 1U);
    EXPECT_EQ(bob[0]->mTitle, "Remove Non-Speaking Character");
    EXPECT_EQ(bob[0]->mCommandId, 1711);
    EXPECT_FALSE(bob[0]->mEnabled);
    EXPECT_TRUE(mDelegate->GetContextMenuItems(0, -1, *mTable).empty());
    // A number other than the menu's own 1711 is answered with false, meaning not handled.
    EXPECT_FALSE(mDelegate->HandleContextCommand(99, *mTable, 0, 0));
}

TEST_F(QSCharactersDynamicTableTest, HeaderMenusOfferTraitCommandsOnlyOnATraitColumn) {
    // Gives the table a trait column at index 1, beside Character at index 0.
    mTable->AddColumn(Shown({"Role "})[0]);
    mTable->SaveColumns();
    // Marks disabled items in the text itself, so one comparison covers titles, order and state.
    const auto titles = [&](int column) {
        std::vector<std::string> titles;
        for (const auto& item : mTable->BuildHeaderMenu(column))
            titles.push_back(item->mTitle + (item->mEnabled ? "" : " (off)"));
        return titles;
    };
    // The part every header menu here shares. Character is listed but off, so unlike the counts it
    // cannot be chosen.
    const std::vector<std::string> fixed = {
        "Add Trait...", "- (off)",         "Show/Hide Traits",
        "- (off)",      "Character (off)", "Dialogues",
        "Scenes",       "Speaking Scenes", "Non-Speaking Scenes"};
    EXPECT_EQ(titles(-1), fixed);
    EXPECT_EQ(titles(0), fixed);
    std::vector<std::string> trait = {"Hide this Trait", "Rename this Trait...",
                                      "Delete this Trait", "- (off)"};
    // The commands for the trait itself go ahead of the shared part, which follows unchanged.
    trait.insert(trait.end(), fixed.begin(), fixed.end());
    EXPECT_EQ(titles(1), trait);
}

TEST_F(QSCharactersDynamicTableTest, TheTraitsSubmenuListsShownThenHiddenTraits) {
    QSTraitManager& traits = Script().GetCharacterTraits();
    // Leaves just A, B and C, added out of order so that the expected lists also show hidden
    // traits sorted by name.
    traits.DeleteTrait("Role");
    for (const char* name : {"B", "A", "C"})
        traits.AddTrait(name);
    struct Case {
        std::vector<std::string> shown;
        std::vector<std::string> listed;
    };
    // An empty title separates shown traits from hidden ones. It follows the shown traits even
    // when nothing is hidden, and is left out when nothing is shown.
    const Case cases[] = {
        {{"A ", "B "}, {"A ", "B ", "", "C "}},
        {{"A ", "B ", "C "}, {"A ", "B ", "C ", ""}},
        {{}, {"A ", "B ", "C "}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names = c.shown;
        // A table showing no traits still has its Character column, which the submenu does not
        // list.
        names.insert(names.begin(), "Character");
        mTable->mColumns = Shown(names);
        // The script's saved columns are brought in line with the table's, so both agree on which
        // traits are shown.
        mDelegate->SaveColumns(&Script(), mTable->mColumns);
        std::vector<std::string> listed;
        for (const QSTableTypes::MenuItemDesc& item : mDelegate->GetSubmenu(5, *mTable))
            listed.push_back(item.mTitle);
        EXPECT_EQ(listed, c.listed);
    }
    EXPECT_TRUE(mDelegate->GetSubmenu(6, *mTable).empty());
}

TEST_F(QSCharactersDynamicTableTest, TraitNamesAreCheckedBeforeTheDialogsTakeThem) {
    const QSTraitManager& traits = Script().GetCharacterTraits();
    const NewTraitFilter adding(traits);
    const RenameTraitFilter renaming(traits, "Role");
    struct Case {
        const Filter* filter;
        const char* text;
        const char* error;
    };
    // An empty error means the text is accepted. A clash in another case names the existing
    // spelling, while an exact clash has no need to. Renaming Role to ROLE is allowed, because the
    // only trait it collides with is the one being renamed.
    const Case cases[] = {
        {&adding, "  \t", "Trait names cannot be blank"},
        {&adding, "role", "Trait already exists as 'Role'"},
        {&adding, "Role", "Trait already exists"},
        {&adding, "Mood", ""},
        {&renaming, "", "New Trait name cannot be blank"},
        {&renaming, "ROLE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so that exactly one entry proves a single alert.
        mLog.clear();
        EXPECT_EQ(c.filter->AcceptEntry(c.text), *c.error == '\0');
        if (*c.error != '\0') {
            ASSERT_EQ(mLog.size(), 1U);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test; what follows the bracket is left open.
            EXPECT_EQ(mLog[0].rfind(std::string("alert ") + c.error + " [", 0), 0U) << mLog[0];
        }
    }
}

TEST_F(QSCharactersDynamicTableTest, TraitCommandsAddRenameAndLeaveAllAloneWhenCancelled) {
    struct Posts : QSObserver {
        void Notify(const QSNotification& notification) override {
            mSeen.push_back(notification.GetName());
        }
        std::vector<std::string> mSeen;
    } posts;
    // Both names go to one observer, so mSeen keeps the order across the two kinds of
    // notification.
    QSNotificationCenter::The().AddObserver(&posts, "Character Trait Renamed", nullptr);
    QSNotificationCenter::The().AddObserver(&posts, "Doc Modified", nullptr);
    mTable->AddColumn(Shown({"Role "})[0]);
    QSContextMenuItem rename;
    rename.mTitle = "Rename this Trait...";
    rename.mCommandId = 30;
    rename.mKind = QSTableContextMenu::kCommandKind;
    // Starts true so that the false expected below proves the call wrote to it.
    bool editing = true;
    // The dialog fake has been given no answer yet, which counts as cancelling: no column comes
    // back and nothing is posted.
    EXPECT_EQ(mDelegate->MakeColumnFromCommand(rename, *mTable, 1, editing).mName,
              QSTableTypes::kNoColumnName);
    EXPECT_FALSE(editing);
    EXPECT_TRUE(posts.mSeen.empty());
    // The dialog was really opened, so the empty result comes from the cancel and not from a
    // command that was ignored.
    EXPECT_NE(mLog.back().find("'Rename Trait'"), std::string::npos);

    // The answer is trimmed before use: the trait becomes "Part" and its column "Part ".
    mDialogs->mStringAnswer = " Part\t";
    mDelegate->MakeColumnFromCommand(rename, *mTable, 1, editing);
    EXPECT_TRUE(mTable->HasColumn("Part "));
    EXPECT_TRUE(Script().GetCharacterTraits().HasTrait("Part"));
    // The columns saved, then the rename told.
    EXPECT_EQ(posts.mSeen, (std::vector<std::string>{"Doc Modified", "Character Trait Renamed",
                                                     "Doc Modified"}));

    QSContextMenuItem add;
    add.mTitle = "Add Trait...";
    add.mCommandId = 10;
    add.mKind = QSTableContextMenu::kCommandKind;
    mDialogs->mStringAnswer = "Mood";
    // Adding hands the new column back to the caller, already under its column name with the
    // space.
    EXPECT_EQ(mDelegate->MakeColumnFromCommand(add, *mTable, -1, editing).mName, "Mood ");
    EXPECT_TRUE(editing);
    // The observer is a local, so it has to leave the centre before the test ends.
    QSNotificationCenter::The().RemoveObserver(&posts, "");
}

TEST_F(QSCharactersDynamicTableTest, SavingTheColumnsMarksTheDocumentOnlyWhenTheyChanged) {
    struct Posts : QSObserver {
        void Notify(const QSNotification&) override { ++mCount; }
        int mCount = 0;
    } posts;
    QSNotificationCenter::The().AddObserver(&posts, "Doc Modified", nullptr);
    mTable->SaveLayout();
    // The script held no saved columns before, so the first save is a change; the second writes
    // the same list and posts nothing.
    EXPECT_EQ(posts.mCount, 1);
    mTable->SaveLayout();
    EXPECT_EQ(posts.mCount, 1);
    mTable->AddColumn(Shown({"Role "})[0]);
    mTable->SaveLayout();
    // One more column makes the layout differ from the saved one, so the count rises by exactly
    // one.
    EXPECT_EQ(posts.mCount, 2);
    QSNotificationCenter::The().RemoveObserver(&posts, "");
}

TEST_F(QSCharactersDynamicTableTest, AnEditedCellTravelsTrimmedForTheTraitsColumn) {
    struct Cells : QSObserver {
        void Notify(const QSNotification& notification) override {
            // Notifications with another kind of message are passed over, so mCells holds only
            // cell updates.
            if (const auto* message =
                    dynamic_cast<const QSTableCellUpdateMessage*>(notification.GetMessage()))
                mCells.push_back(message->GetValue().mColumn + "=" + message->GetValue().mText);
        }
        std::vector<std::string> mCells;
    } cells;
    QSNotificationCenter::The().AddObserver(&cells, "Table Cell Updated", nullptr);
    mDelegate->CommitCell(&Script(), QSDynamicTableCell("Role ", "  lead\t", -1));
    // The message names the trait and not the column, so "Role " arrives as "Role". The text loses
    // its outer blanks but keeps its case: "lead" is not turned into the existing value "Lead".
    EXPECT_EQ(cells.mCells, (std::vector<std::string>{"Role=lead"}));
    QSNotificationCenter::The().RemoveObserver(&cells, "");
}

} // namespace
} // namespace qs::test
