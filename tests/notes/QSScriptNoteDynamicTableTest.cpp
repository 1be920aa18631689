/*
 * Checks how notes become rows of a dynamic table: how they are built, sorted, filtered, replaced
 * after a change and found again for a selection. A fake platform table works with the real
 * delegate, and tests either rebuild its rows and read them back or call the delegate directly
 * with rows made by hand. Rows are tied to notes by the identifier in their "UniqueId" cell.
 * Clicks go the other way, from a row to a notification.
 */
#include "notes/QSScriptNoteDynamicTableDelegate.h"

#include "enginetext/text/QSRozavText.h"
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "support/navigator/FakeDynamicTable.h"
#include "NotesFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

using Row = QSTableTypes::Row;

// Order and identifier are put into each row because comparisons fall back on them. The extra cell
// is added when a column is named, so MakeRow("1", "7") has two cells.
Row MakeRow(const std::string& order, const std::string& id, const std::string& column = "",
            const std::string& text = "") {
    Row row = {{"UniqueId", id, -1}, {"Order", order, -1}};
    if (!column.empty())
        row.push_back({column, text, -1});
    return row;
}

class QSScriptNoteDynamicTableTest : public NotesTest {
protected:
    void SetUp() override {
        NotesTest::SetUp();
        // The table and the tests' direct calls use this same object, so both see the same state.
        mDelegate = new QSScriptNoteDynamicTableDelegate;
        mTable = std::make_unique<FakePlatformTable>(QSDynamicTable::kScriptNotes, mDelegate);
        // This sets up columns and sorting. Tests add their notes later and then call RebuildRows
        // to see them.
        mTable->RebuildColumns();
        mTable->ApplySavedSort();
    }

    // Reads the titles in the table's current row order, so one comparison covers both sorting and
    // filtering. It reflects the last rebuild, not notes added since.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (int row = 0; row < mTable->GetRowCount(); ++row)
            titles.push_back(QSTableLookups::GetCellText(mTable->GetRow(row), "Title"));
        return titles;
    }

    QSScriptNoteDynamicTableDelegate* mDelegate = nullptr;
    std::unique_ptr<FakePlatformTable> mTable;
};

TEST_F(QSScriptNoteDynamicTableTest, OneRowPerNoteInScriptOrder) {
    mTable->RebuildRows();
    EXPECT_EQ(mTable->GetRowCount(), 0);
    // Added against the order of the text: Door gets identifier 1 and Eggs 2, but Eggs starts at
    // 20 and comes first. Row 0 therefore has order "1" and identifier "2".
    AddNote(40, 44, "Door");
    AddNote(20, 23, "Eggs");
    mTable->RebuildRows();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Eggs", "Door"}));
    const Row row = mTable->GetRow(0);
    EXPECT_EQ(QSTableLookups::GetCellText(row, "Order"), "1");
    EXPECT_EQ(QSTableLookups::GetCellText(row, "UniqueId"), "2");
    // Black is the colour of a note that was given none.
    EXPECT_EQ(QSTableLookups::GetCellText(row, "Color"), QSColor::Black().ToHexString());
    EXPECT_EQ(static_cast<QSDynamicTableDelegatePrefsScriptNotes*>(mDelegate->GetPrefs())
                  ->GetKeyPrefix(),
              "ScriptNoteDynamic");
    std::vector<std::string> shown;
    for (const auto& column : mDelegate->GetDefaultColumns(nullptr))
        shown.push_back(column.mName);
    EXPECT_EQ(shown, (std::vector<std::string>{"Order", "Title", "Type", "Color", "Date Created",
                                               "Page", "Writer"}));
}

TEST_F(QSScriptNoteDynamicTableTest, RowsEqualUnderTheSortColumnFallBackToOrderThenIdentifier) {
    struct Case {
        const char* column;
        Row a;
        Row b;
        // The expected answer to whether row a belongs below row b.
        bool after;
    };
    // Titles compare without regard to case: "eggs" and "EGGS" tie, and order 1 before 2 decides
    // although identifier 5 is above 4. If the orders tie too, the identifiers decide. Scene
    // numbers compare as numbers, so 10 comes after 9, where plain text would put "10" first.
    // "Date Created" is sorted by the "Date Data" cell, down to the second; equal dates fall back
    // to the order.
    const Case cases[] = {
        {"Title", MakeRow("1", "5", "Title", "eggs"), MakeRow("2", "4", "Title", "EGGS"), false},
        {"Title", MakeRow("2", "5", "Title", "eggs"), MakeRow("2", "4", "Title", "Eggs"), true},
        {"Title", MakeRow("1", "5", "Title", "toast"), MakeRow("2", "4", "Title", "Eggs"), true},
        // "Page" sorts by the order.
        {"Page", MakeRow("3", "1", "Page", "1"), MakeRow("2", "2", "Page", "9"), true},
        {"", MakeRow("", "1"), MakeRow("1", "2"), false},
        {"Scene #", MakeRow("1", "1", "Scene #", "10"), MakeRow("2", "2", "Scene #", "9"), true},
        {"Date Created", MakeRow("2", "1", "Date Data", "20210304T210500"),
         MakeRow("1", "2", "Date Data", "20210304T210500"), true},
        {"Date Created", MakeRow("1", "1", "Date Data", "20210304T210501"),
         MakeRow("2", "2", "Date Data", "20210304T210500"), true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(mDelegate->IsAfter(test.a, test.b, test.column), test.after)
            << test.column << " " << QSTableLookups::GetCellText(test.a, "UniqueId");
}

TEST_F(QSScriptNoteDynamicTableTest, TheSearchTextMatchesAnyFieldTheBodyAndThePosition) {
    const auto eggs = AddNote(20, 23, "Eggs");
    eggs->GetBody()->InsertText("Scrambled twice", QSRangeSpec(0, 0), false, false);
    AddNote(40, 44, "Door", "Props");
    // Matching ignores case and covers more than the title: "scrambled" is found in the body of
    // Eggs and "props" in the type of Door.
    for (const auto& [search, titles] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"Eggs", "Door"}},
             {"scrambled", {"Eggs"}},
             {"props", {"Door"}},
             {"toast", {}}}) {
        mTable->SetFilterText(search);
        // The rows are rebuilt after each new search text, so that Titles() reads the filtered
        // result.
        mTable->RebuildRows();
        EXPECT_EQ(Titles(), titles) << search;
    }
    // The note's position in the manager is searched too.
    const QSScriptNote blank(9);
    // The note's identifier is 9 and it has been given no title, so "3" can match through the
    // position alone: it does at 3 and does not at 4.
    EXPECT_TRUE(QSScriptNoteDynamicTableDelegate::Matches("3", 3, blank));
    EXPECT_FALSE(QSScriptNoteDynamicTableDelegate::Matches("3", 4, blank));
}

TEST_F(QSScriptNoteDynamicTableTest, ANotesChangeReplacesOnlyItsRow) {
    const auto eggs = AddNote(20, 23, "Eggs");
    const auto door = AddNote(40, 44, "Door");
    // Leaves Door without a row, which the second call below relies on.
    mTable->SetFilterText("eggs");
    mTable->RebuildRows();
    // The delegate edits the row set passed to it; this local one is checked after the calls.
    QSSortedRows rows = mTable->GetSortedRows();
    const std::string id = std::to_string(eggs->GetId());
    EXPECT_EQ(mDelegate->UpdateRowForNotification("Other", rows, id, &Script(), *mTable),
              QSDynamicTableDelegate::kNothingToDo);
    // Door exists but the filter hides it, so its change has no row to replace.
    EXPECT_EQ(mDelegate->UpdateRowForNotification(QSScriptNote::kDataUpdatedNotification, rows,
                                                  std::to_string(door->GetId()), &Script(),
                                                  *mTable),
              QSDynamicTableDelegate::kNothingToDo);

    // The new title still matches the filter. The row is replaced where it stands, and the result
    // is its index, 0.
    eggs->SetName("Eggs, fried");
    EXPECT_EQ(mDelegate->UpdateRowForNotification(QSScriptNote::kDataUpdatedNotification, rows, id,
                                                  &Script(), *mTable),
              0);
    EXPECT_EQ(QSTableLookups::GetCellText(rows.At(0), "Title"), "Eggs, fried");

    // With the note gone there is nothing to build a row from. The old row is taken out and the
    // caller is told to rebuild.
    Notes().RemoveNote(eggs->GetId(), 0);
    EXPECT_EQ(mDelegate->UpdateRowForNotification(QSScriptNote::kDataUpdatedNotification, rows, id,
                                                  &Script(), *mTable),
              QSDynamicTableDelegate::kRebuildAll);
    EXPECT_TRUE(rows.IsEmpty());
}

TEST_F(QSScriptNoteDynamicTableTest, ClicksTellTheRowsNote) {
    NotificationRecorder told(
        {QSScriptNoteMessageNames::kSelect, QSScriptNoteMessageNames::kNavigate});
    // No note has identifier 7 here: the messages are made from the row, without looking the note
    // up.
    const Row row = MakeRow("1", "7");
    mDelegate->Selected(row, {});
    mDelegate->DoubleClicked(row, {});
    EXPECT_EQ(told.mSeen, (std::vector<std::string>{"Select ScriptNote", "Navigate ScriptNote"}));
}

TEST_F(QSScriptNoteDynamicTableTest, TheSelectedNotesRowIsFound) {
    AddNote(20, 23, "Eggs");
    const auto door = AddNote(40, 44, "Door");
    mTable->RebuildRows();
    const QSSelectScriptNoteMessage select(door->GetId());
    const QSNotification notification(&select, nullptr);
    // Door starts at 40, after Eggs at 20, so its row index is 1.
    EXPECT_EQ(mDelegate->FindRowForNotification(mTable->GetSortedRows(), &notification, nullptr,
                                                *mTable),
              1);
    // An identifier without a row gives kNothingToDo, not an index.
    const QSSelectScriptNoteMessage none(99);
    const QSNotification unknown(&none, nullptr);
    EXPECT_EQ(mDelegate->FindRowForNotification(mTable->GetSortedRows(), &unknown, nullptr,
                                                *mTable),
              QSDynamicTableDelegate::kNothingToDo);
}

} // namespace
} // namespace qs::test
