/*
 * Checks how a dynamic table sorts its rows, keeps its columns and sort in preferences, answers
 * notifications, and builds and runs its menus. A FakePlatformTable takes items and columns from a
 * FakeRowsDelegate, which also records what is committed and saved. A table is set up in a fixed
 * order: columns, then the saved sort, then the rows. The menu tests reuse that fixture and add a
 * factory that records the menus shown. Tests that need special answers derive a delegate of their
 * own and override a few of its methods.
 */
#include "navigator/tables/QSDynamicTable.h"

#include "core/base/QSAnalytics.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreference.h"
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"
#include "navigator/tables/QSTableContextMenu.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Leaves the text out of the entry, so expected events have two parts, as in
// "ChangeAttribute/CharacterTraits".
class EventLog : public QSAnalyticsTracker {
public:
    explicit EventLog(std::vector<std::string>& events) : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string& group,
                    const std::string&) override {
        mEvents.push_back(event + "/" + group);
    }

private:
    std::vector<std::string>& mEvents;
};

// Prefs of the test's own: the sort kept in memory, per document or not.
class MemoryPrefs : public QSDynamicTableDelegatePrefs {
public:
    explicit MemoryPrefs(bool perDocument) : mPerDocument(perDocument) {}
    // One flag answers both questions: a sort that belongs to the document also marks it as
    // modified when it changes.
    bool IsPerDocument() const override { return mPerDocument; }
    bool MarksDocumentModified() const override { return mPerDocument; }
    // The script is ignored here and in both getters, so one sort is shared by all documents even
    // when the prefs call themselves per document.
    void SaveSort(QSScript*, const std::string& column, bool ascending) override {
        mColumn = column;
        mAscending = ascending;
    }
    std::string GetSortColumn(QSScript*) const override { return mColumn; }
    bool GetSortAscending(QSScript*) const override { return mAscending; }

    // Public so that a test can set a saved sort before the table is built, or read it later
    // through a pointer it kept. An empty column means nothing has been saved yet.
    bool mPerDocument;
    std::string mColumn;
    bool mAscending = true;
};

class QSDynamicTableModelTest : public ScriptTextTest {
protected:
    QSDynamicTableModelTest() { mDisplays->mDocument = mDocument->GetDocument(); }

    // A table of five items numbered out of order, named so that "Name" sorts them otherwise.
    std::unique_ptr<FakePlatformTable>
    MakeTable(std::unique_ptr<QSDynamicTableDelegatePrefs> prefs = nullptr,
              std::string name = QSDynamicTable::kScenes) {
        // "Part" is offered but not shown by default, which the tests of hidden columns and of the
        // header menu rely on. Without prefs from the caller the table starts sorted by "Order",
        // ascending.
        auto* delegate = new FakeRowsDelegate(nullptr, std::move(prefs));
        delegate->mItems = {Cells({{"Order", "3"}, {"Name", "CAL"}}),
                            Cells({{"Order", "1"}, {"Name", "ANN"}}),
                            Cells({{"Order", "5"}, {"Name", "BOB"}}),
                            Cells({{"Order", "2"}, {"Name", "DEE"}}),
                            Cells({{"Order", "4"}, {"Name", "EVE"}})};
        delegate->mAll = {Column("Order"), Column("Name"), Column("Part")};
        delegate->mDefaults = {Column("Order"), Column("Name")};
        // Points to the delegate of the table made last, so use it only while that table is alive.
        mDelegate = delegate;
        auto table = std::make_unique<FakePlatformTable>(std::move(name), delegate);
        // The columns have to be there before the sort is applied, because a saved sort on a
        // column not shown is replaced. The rows come last and are laid out in that sort.
        table->RebuildColumns();
        table->ApplySavedSort();
        table->RebuildRows();
        return table;
    }

    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    FakePreferences mPreferences;
    // A script for the table to show; the delegate's rows are the test's.
    std::unique_ptr<ScriptPlatformDocument> mDocument = std::make_unique<ScriptPlatformDocument>();
    // Null until MakeTable has run. Tests that build a table themselves leave it that way.
    FakeRowsDelegate* mDelegate = nullptr;
};

TEST_F(QSDynamicTableModelTest, DescendingShowsTheExactReverseOfAscending) {
    const auto table = MakeTable();
    const std::vector<std::string> ascending = table->ShownTexts("Order");
    EXPECT_EQ(ascending, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    table->SetSort("Order", false);
    std::vector<std::string> descending = table->ShownTexts("Order");
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);
    EXPECT_EQ(table->GetCell(0, "Order").mText, "5");
    // An unknown column gives an empty cell. So does a row outside 0 to 4, on either side, so
    // callers need not check the range first.
    EXPECT_EQ(table->GetCell(0, "Missing").mColumn, "");
    EXPECT_EQ(table->GetCell(-1, "Order").mText, "");
    EXPECT_EQ(table->GetCell(5, "Order").mText, "");

    table->SetSort("Name", true);
    EXPECT_EQ(table->ShownTexts("Name"),
              (std::vector<std::string>{"ANN", "BOB", "CAL", "DEE", "EVE"}));
}

TEST_F(QSDynamicTableModelTest, RowsTheDelegateFindsEquivalentAreAllKept) {
    const auto table = MakeTable();
    // "JOHN" and "John" tie under the delegate's order by "Part"; so do two identical rows.
    mDelegate->mItems = {Cells({{"Order", "1"}, {"Name", "JOHN"}, {"Part", "x"}}),
                         Cells({{"Order", "1"}, {"Name", "John"}, {"Part", "x"}}),
                         Cells({{"Order", "2"}, {"Name", "ANN"}, {"Part", "x"}}),
                         Cells({{"Order", "2"}, {"Name", "ANN"}, {"Part", "x"}})};
    // All four rows have "x" in "Part", so the sort column decides nothing: rows with Order "1" go
    // ahead of those with "2", and JOHN goes ahead of John because 'O' (0x4F) is less than 'o'
    // (0x6F). A container that drops equivalent entries would lose rows here. The sort also has to
    // fetch the items anew, as the table was built with five.
    table->SetSort("Part", true);
    EXPECT_EQ(table->GetRowCount(), 4);
    EXPECT_EQ(table->mRowCount, 4);
    // Ties go by the cells byte for byte.
    EXPECT_EQ(table->ShownTexts("Name"), (std::vector<std::string>{"JOHN", "John", "ANN", "ANN"}));
}

TEST_F(QSDynamicTableModelTest, ASavedSortOnAColumnNotShownFallsBackToTheDefault) {
    auto prefs = std::make_unique<MemoryPrefs>(true);
    // "Part" is known to the delegate but not among its default columns, so the table does not
    // show it when the saved sort is applied.
    prefs->mColumn = "Part";
    prefs->mAscending = false;
    const auto table = MakeTable(std::move(prefs));
    // Only the column falls back. The saved direction is kept and now applies to "Order", which
    // puts "5" first.
    EXPECT_EQ(table->GetSortColumn(), "Order");
    EXPECT_FALSE(table->IsAscending());
    EXPECT_EQ(table->ShownTexts("Order").front(), "5");
}

TEST_F(QSDynamicTableModelTest, AnEmptyParameterRebuildsEveryRow) {
    const auto table = MakeTable();
    // Takes away EVE, which leaves four items. The table learns of it through the notification
    // below.
    mDelegate->mItems.pop_back();
    table->UpdateForNotification("scene properties changed", "");
    EXPECT_EQ(table->mRowCount, 4);
    // A parameter the delegate does not answer changes nothing.
    mDelegate->mItems.pop_back();
    // The delegate is down to three items now, but the table still counts four: a parameter that
    // finds no row must not lead to a full rebuild.
    table->UpdateForNotification("scene properties changed", "12");
    EXPECT_EQ(table->mRowCount, 4);
}

TEST_F(QSDynamicTableModelTest, ColumnsAndSortFollowTheDocumentOnlyWhenTheyBelongToIt) {
    for (const bool perDocument : {false, true}) {
        SCOPED_TRACE(perDocument);
        const auto table = MakeTable(std::make_unique<MemoryPrefs>(perDocument));
        // Puts "Part" straight into the table without saving it. With mSaved emptied, reloading
        // the columns gives the defaults, which lack "Part". So if "Part" is still there after the
        // document changes, the columns were not reloaded.
        table->mColumns.push_back(Column("Part"));
        mDelegate->mSaved.clear();
        QSNotificationCenter::The().PostNotification("Active Document Changed", nullptr);
        EXPECT_EQ(table->HasColumn("Part"), !perDocument);
    }
}

TEST_F(QSDynamicTableModelTest, ResortSavesTheSortAndTellsOnlyOutsideAnUpdate) {
    struct Counter : QSObserver {
        void Notify(const QSNotification&) override { ++mCount; }
        int mCount = 0;
    } counter;
    auto prefs = std::make_unique<MemoryPrefs>(false);
    // Taken before the prefs are moved into the table. It stays usable as long as the table keeps
    // them.
    MemoryPrefs* memory = prefs.get();
    const auto table = MakeTable(std::move(prefs));
    // Added after MakeTable, so the sort applied while the table was being set up is not counted.
    // Naming the table as subject keeps out sorts of other tables.
    QSNotificationCenter::The().AddObserver(&counter, QSDynamicTable::kSortChanged, table.get());
    table->SetSort("Name", false);
    EXPECT_EQ(memory->mColumn, "Name");
    EXPECT_FALSE(memory->mAscending);
    EXPECT_EQ(counter.mCount, 1);
    // Applies the sort just saved once more. That comes from the preferences and not from the
    // user, so observers are not told and the count stays at 1.
    table->ApplySavedSort();
    EXPECT_EQ(counter.mCount, 1);
    // The counter is a local of this test while the center lives on, so it has to be taken off
    // before it is destroyed.
    QSNotificationCenter::The().RemoveObserver(&counter, "");
}

TEST_F(QSDynamicTableModelTest, AnEditIsRecordedAndCommittedWithTheCellsNewText) {
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventLog> tracker{events};
    const auto table = MakeTable();
    // Row 1 is a position in the sorted view, not in mItems: by "Order" that is the row with "2",
    // DEE.
    table->EditCellText(1, "Name", "DORA");
    // The table is a scenes table, yet the edit is recorded under "CharacterTraits": the group
    // does not follow the table's name.
    EXPECT_EQ(events, (std::vector<std::string>{"ChangeAttribute/CharacterTraits"}));
    EXPECT_EQ(mDelegate->mCommitted, (std::vector<std::string>{"Name=DORA"}));
}

TEST_F(QSDynamicTableModelTest, ExportsWithoutAHandlerSayWhy) {
    // The table has rows and an active document, so the lack of an exporter is the one reason left
    // to give.
    const auto table = MakeTable();
    EXPECT_EQ(table->Export(), (QSExportResult{false, "No export handler."}));
}

TEST_F(QSDynamicTableModelTest, UserColumnKeysNumberTheShownColumnsAndForgetHiddenOnes) {
    // Sends loading and saving of columns to the user column helpers, which keep a width and a
    // position for each column in the preferences. The fake delegate's own record of saved columns
    // is bypassed.
    class NotesDelegate : public FakeRowsDelegate {
    public:
        NotesDelegate()
            : FakeRowsDelegate(nullptr,
                               std::make_unique<QSDynamicTableDelegatePrefsScriptNotes>()) {}
        QSTableTypes::Columns LoadColumns(QSScript*) override { return LoadUserColumns(); }
        void SaveColumns(QSScript*, const QSTableTypes::Columns& shown) override {
            SaveUserColumns(shown);
        }
    };
    auto* delegate = new NotesDelegate;
    delegate->mAll = {Column("Order"), Column("Text"), Column("Type"), Column("Page")};
    delegate->mDefaults = {Column("Order"), Column("Text")};
    FakePlatformTable table(QSDynamicTable::kScriptNotes, delegate);
    table.RebuildColumns();
    // Nothing is stored yet, so the defaults apply: the default columns, sorted by "Order",
    // ascending.
    EXPECT_EQ(table.mColumns, delegate->mDefaults);
    EXPECT_TRUE(delegate->GetSortAscending(nullptr));
    EXPECT_EQ(delegate->GetSortColumn(nullptr), "Order");

    // Hiding "Type" saves the three columns left, numbered from 1 with the gap closed: Page 1,
    // Order 2, Text 3.
    table.mColumns = {Column("Page", 70), Column("Order", 65), Column("Type"), Column("Text")};
    table.HideColumn("Type");
    QSPreference preferences;
    // Both keys of a hidden column have to go, or it could come back with the next load.
    EXPECT_FALSE(preferences.HasKey("ScriptNoteDynamic.Type.width"));
    EXPECT_FALSE(preferences.HasKey("ScriptNoteDynamic.Type.position"));
    // Starts at 0, a number no shown column is given, so the 1 expected below has to come from the
    // store.
    int32_t position = 0;
    int32_t width = 0;
    preferences.GetInt("ScriptNoteDynamic.Page.position", position);
    preferences.GetInt("ScriptNoteDynamic.Page.width", width);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(width, 70);
    preferences.GetInt("ScriptNoteDynamic.Text.position", position);
    EXPECT_EQ(position, 3);

    // Loads the layout back from the stored keys. "Page" comes first by its position although the
    // delegate lists it last, and the widths 70 and 65 return with their columns.
    table.RebuildColumns();
    EXPECT_EQ(table.mColumns, (QSTableTypes::Columns{Column("Page", 70), Column("Order", 65),
                                                     Column("Text")}));
    // The sort goes through the delegate's prefs as well, so asking the delegate gives the new
    // column and direction.
    table.SetSort("Text", false);
    EXPECT_EQ(delegate->GetSortColumn(nullptr), "Text");
    EXPECT_FALSE(delegate->GetSortAscending(nullptr));
}

// --- Menus.

class QSDynamicTableMenuTest : public QSDynamicTableModelTest {
protected:
    // Stands in for the real menus: it keeps the menus shown in mShown and answers with the
    // command a test puts in mChoice.
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> mMenus;
};

TEST_F(QSDynamicTableMenuTest, TheHeaderMenuChecksShownColumnsAndNeverOffersTheDefault) {
    const auto table = MakeTable();
    // Items follow the order of the delegate's full column list, shown or not. "Order" is checked
    // but disabled: it is the column that a sort falls back to, so it must not be hidden.
    const QSContextMenuItems items = table->BuildHeaderMenu(QSDynamicTable::kNoColumn);
    // The loop below reads the expected array by the same index, so a different count has to end
    // the test here.
    ASSERT_EQ(items.size(), 3U);
    struct Expected {
        const char* title;
        bool enabled;
        bool checked;
    };
    const Expected expected[] = {
        {"Order", false, true}, {"Name", true, true}, {"Part", true, false}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->mTitle, expected[i].title);
        EXPECT_EQ(items[i]->mEnabled, expected[i].enabled);
        EXPECT_EQ(items[i]->mChecked, expected[i].checked);
    }
}

TEST_F(QSDynamicTableMenuTest, ChoosingAColumnShowsOrHidesItAndSavesTheLayout) {
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventLog> tracker{events};
    struct Case {
        const char* table;
        bool tracked;
    };
    for (const Case& c :
         {Case{QSDynamicTable::kScenes, false}, Case{QSDynamicTable::kCharacters, true}}) {
        SCOPED_TRACE(c.table);
        events.clear();
        auto prefs = std::make_unique<MemoryPrefs>(true);
        MemoryPrefs* memory = prefs.get();
        const auto table = MakeTable(std::move(prefs), c.table);
        // The column is found by the item's title. The ids 7 and 8 are arbitrary and belong to no
        // column.
        QSContextMenuItem part;
        part.mTitle = "Part";
        part.mCommandId = 7;
        table->HeaderMenuChosen(part, 0);
        EXPECT_TRUE(table->HasColumn("Part"));
        // A column that gets shown is added at the right end, and the table scrolls there once so
        // that it can be seen.
        EXPECT_EQ(table->mScrolledToLastColumn, 1);
        // Showing "Part" leaves no event in either table. Hiding "Name" below leaves one, and only
        // for the characters table.
        EXPECT_TRUE(events.empty());
        QSContextMenuItem name;
        name.mTitle = "Name";
        name.mCommandId = 8;
        table->HeaderMenuChosen(name, 0);
        EXPECT_FALSE(table->HasColumn("Name"));
        EXPECT_EQ(mDelegate->mSaved, (QSTableTypes::Columns{Column("Order"), Column("Part")}));
        // The prefs began with an empty column, so "Order" shows that the sort was saved along the
        // way.
        EXPECT_EQ(memory->mColumn, "Order");
        EXPECT_EQ(events, c.tracked ? std::vector<std::string>{"ShowHideTrait/CharacterTraits"}
                                    : std::vector<std::string>{});
        // A separator does nothing at all.
        const int saves = mDelegate->mSaves;
        // Chosen with nothing to do: the number of saves must stay as it was, so the layout is not
        // even written again unchanged.
        QSContextMenuItem separator;
        separator.mTitle = "-";
        separator.mKind = QSTableContextMenu::kSeparatorKind;
        table->HeaderMenuChosen(separator, 0);
        EXPECT_EQ(mDelegate->mSaves, saves);
    }
}

TEST_F(QSDynamicTableMenuTest, ACommandColumnThatAsksForEditingStartsInTheNewLastColumn) {
    class Adding : public FakeRowsDelegate {
    public:
        // Answers with the column to add and says through startEditing whether its cell should be
        // edited at once. A column named kNoColumnName means that nothing was made.
        QSTableTypes::ColumnDesc MakeColumnFromCommand(const QSContextMenuItem& item,
                                                       QSDynamicTable&, int,
                                                       bool& startEditing) override {
            startEditing = item.mCommandId == 10;
            return item.mCommandId == 10 ? Column("NEW ") : Column(QSTableTypes::kNoColumnName);
        }
        // Notes the row's name and the column, which tells the test which cell the table went to.
        void Selected(const QSTableTypes::Row& row,
                      const QSTableTypes::ColumnDesc& column) override {
            mSelected.push_back(GetCellText(row, "Name") + " " + column.mName);
        }
        std::vector<std::string> mSelected;
    };
    auto* delegate = new Adding;
    delegate->mItems = {Cells({{"Order", "1"}, {"Name", "ANN"}}),
                        Cells({{"Order", "2"}, {"Name", "BOB"}})};
    delegate->mDefaults = {Column("Order"), Column("Name")};
    FakePlatformTable table(QSDynamicTable::kCharacters, delegate);
    table.RebuildColumns();
    table.ApplySavedSort();
    // Sorted by "Order", row 1 is BOB. The selected row decides where editing starts after the
    // column is added.
    table.SelectRow(1);
    QSContextMenuItem add;
    add.mTitle = "Add Trait...";
    add.mCommandId = 10;
    add.mKind = QSTableContextMenu::kCommandKind;
    table.HeaderMenuChosen(add, 0);
    EXPECT_EQ(table.mColumns.back().mName, "NEW ");
    // The space at the end belongs to the column's name "NEW ", which has to be kept as it is.
    EXPECT_EQ(delegate->mSelected, (std::vector<std::string>{"BOB NEW "}));
    // A command the delegate makes nothing for adds nothing.
    add.mCommandId = 11;
    table.HeaderMenuChosen(add, 0);
    // Still "Order", "Name" and "NEW ": the answer kNoColumnName must not end up as a column.
    EXPECT_EQ(table.mColumns.size(), 3U);
}

TEST_F(QSDynamicTableMenuTest, TableMenusNumberColumnItemsDownAndDisableEmptySubmenus) {
    class Submenus : public FakeRowsDelegate {
    public:
        // Submenu 5 has one column item. Any other number gives an empty list, which is how
        // submenu 6 comes to be disabled.
        std::vector<QSTableTypes::MenuItemDesc> GetSubmenu(int submenu, QSDynamicTable&) override {
            if (submenu == 5)
                return {{"Role", QSTableTypes::MenuItemDesc::kColumn, 0}};
            return {};
        }
    };
    auto* delegate = new Submenus;
    delegate->mDefaults = {Column("Order"), Column("Name")};
    FakePlatformTable table(QSDynamicTable::kCharacters, delegate);
    table.RebuildColumns();
    QSTableContextMenu menu(&table);
    // Column items carry no number of their own and are numbered down from 2147483647 in the order
    // they are built, submenus included: Name gets 2147483647, Role inside "Traits" 2147483646 and
    // Part 2147483645. Commands and submenus keep the numbers given, so the two ranges stay far
    // apart.
    const QSContextMenuItems items =
        menu.BuildItems({{"Name", QSTableTypes::MenuItemDesc::kColumn, 0},
                         {"Add Trait...", QSTableTypes::MenuItemDesc::kCommand, 10},
                         {"Traits", QSTableTypes::MenuItemDesc::kSubmenu, 5},
                         {"Empty", QSTableTypes::MenuItemDesc::kSubmenu, 6},
                         {"", QSTableTypes::MenuItemDesc::kSeparator, 0},
                         {"Part", QSTableTypes::MenuItemDesc::kColumn, 0}});
    ASSERT_EQ(items.size(), 6U);
    struct Expected {
        const char* title;
        int32_t id;
        bool enabled;
        bool checked;
        const char* kind;
    };
    // A column item is checked when its column is shown, so Name is and Part is not. The
    // separator's empty title turns into "-", and its kind is compared letter for letter as
    // spelled here.
    const Expected expected[] = {{"Name", 2147483647, true, true, ""},
                                 {"Add Trait...", 10, true, false, "command"},
                                 {"Traits", 5, true, false, ""},
                                 {"Empty", 6, false, false, ""},
                                 {"-", 0, false, false, "seperator"},
                                 {"Part", 2147483645, true, false, ""}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->mTitle, expected[i].title);
        EXPECT_EQ(items[i]->mCommandId, expected[i].id);
        EXPECT_EQ(items[i]->mEnabled, expected[i].enabled);
        EXPECT_EQ(items[i]->mChecked, expected[i].checked);
        EXPECT_EQ(items[i]->mKind, expected[i].kind);
    }
    ASSERT_EQ(items[2]->mSubItems.size(), 1U);
    EXPECT_EQ(items[2]->mSubItems[0]->mCommandId, 2147483646);
    // Without a table there is nothing to check columns against, so the list comes out empty
    // instead of failing.
    EXPECT_TRUE(QSTableContextMenu(nullptr).BuildItems({{"Name", 0, 0}}).empty());
}

TEST_F(QSDynamicTableMenuTest, TheRowMenuRunsTheChosenCommandOfTheDelegate) {
    class RowMenu : public FakeRowsDelegate {
    public:
        // Offers its command for real rows only. A negative row gives an empty list.
        QSContextMenuItems GetContextMenuItems(int, int row, QSDynamicTable&) override {
            if (row < 0)
                return {};
            auto item = std::make_shared<QSContextMenuItem>();
            item->mTitle = "Remove";
            item->mCommandId = 1711;
            item->mEnabled = true;
            return {item};
        }
        bool HandleContextCommand(int command, QSDynamicTable&, int, int row) override {
            mHandled.push_back(std::to_string(command) + " " + std::to_string(row));
            return true;
        }
        std::vector<std::string> mHandled;
    };
    auto* delegate = new RowMenu;
    FakePlatformTable table(QSDynamicTable::kCharacters, delegate);
    // An empty list must not open a menu, so nothing is recorded as shown.
    table.ShowContextMenu(-1, 0, {0, 0});
    EXPECT_TRUE(mMenus->mShown.empty());
    table.ShowContextMenu(2, 0, {5, 6});
    ASSERT_EQ(mMenus->mShown.size(), 1U);
    // The menu was shown but nothing chosen, so the delegate must not be called.
    EXPECT_TRUE(delegate->mHandled.empty());
    // From here on the fake menu answers as if "Remove" had been picked. The command then reaches
    // the delegate together with the row the menu was opened on, giving "1711 2".
    mMenus->mChoice = 1711;
    table.ShowContextMenu(2, 0, {5, 6});
    EXPECT_EQ(delegate->mHandled, (std::vector<std::string>{"1711 2"}));
}

} // namespace
} // namespace qs::test
