/*
 * Checks the Qt table of the navigator by driving a real view with clicks, keys and header moves,
 * over three character rows held by a fake delegate. The table reads its cells and columns from
 * the delegate and reports commits, selections and saved columns back to it, so a test acts on the
 * view and then looks at the table or at the delegate's records. Drawing is checked by grabbing
 * the view and looking for red pixels. Editors and layout need the event loop, so events are
 * processed before a test looks for them.
 */
#include "navigator/qt/QKDynamicTable.h"

#include "navigator/tables/QSTableContextMenu.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Three characters with a role to choose, a colour and a mark.
class RolesDelegate : public FakeRowsDelegate {
public:
    // Role gets a list to choose from and Mark a picture; the other columns keep the kind the base
    // delegate gives them.
    int GetColumnKind(const std::string& column) const override {
        if (column == "Role")
            return QSTableTypes::kChoiceKind;
        if (column == "Mark")
            return QSTableTypes::kImageKind;
        return FakeRowsDelegate::GetColumnKind(column);
    }
    std::vector<std::string> GetValueList(QSScript*, const std::string&) override {
        return {"Lead", "Support"};
    }
    // Records a report as the row's name and the column, such as "ANN Order", so one string shows
    // both.
    void Selected(const QSTableTypes::Row& row, const QSTableTypes::ColumnDesc& column) override {
        mSelected.push_back(GetCellText(row, "Name") + " " + column.mName);
    }

    std::vector<std::string> mSelected;
};

// Rows 0, 1 and 2 are ANN, BOB and CAL, and many tests count on that order.
class QKDynamicTableTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mDocument = std::make_unique<ScriptPlatformDocument>();
        mDisplays->mDocument = mDocument->GetDocument();
        mDelegate = new RolesDelegate;
        mDelegate->mItems = {
            Cells({{"Order", "1"}, {"Name", "ANN"}, {"Role", "Lead"}, {"Color", "#ffff00000000"}}),
            Cells({{"Order", "2"}, {"Name", "BOB"}, {"Role", ""}, {"Color", ""}}),
            Cells({{"Order", "3"}, {"Name", "CAL"}, {"Role", "Support"}})};
        // 42 is the number of the picture and lies outside the image list, so this mark draws
        // nothing until a test gives it another number.
        mDelegate->mItems[0].emplace_back("Mark", "", 42.0F);
        // Display positions 0 to 4. The tests lean on Name being at 1 and Role at 2.
        mDelegate->mDefaults = {Column("Order"), Column("Name", 80), Column("Role", 90),
                                Column("Color"), Column("Mark")};
        mDelegate->mAll = mDelegate->mDefaults;
        mView = std::make_unique<QKDynamicTableView>();
        mView->resize(500, 300);
        mTable = std::make_unique<QKDynamicTable>(QSDynamicTable::kCharacters, mView.get(),
                                                  mDelegate);
        // The sort is set before the rows are built, so that they are built in its order.
        mTable->ApplySavedSort();
        mTable->RebuildRows();
        // Clicks, cell rectangles and grabbed pictures need a view that is shown and laid out.
        mView->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The table was given a bare pointer to the view, so it goes first.
        mTable.reset();
        mView.reset();
        ScriptTextTest::TearDown();
    }

    // The names from top to bottom as the table now orders them, which makes a change of sort
    // visible.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int row = 0; row < mTable->GetController().rowCount(); ++row)
            names.push_back(mTable->GetCell(row, "Name").mText);
        return names;
    }
    // GetColumnIndex gives the place on screen, while the model wants the logical column. The two
    // differ once a column has been moved, so ToLogical stands between them.
    QModelIndex Index(int row, const std::string& column) {
        return mTable->GetController().index(row,
                                             mTable->ToLogical(mTable->GetColumnIndex(column)));
    }
    // The combo box of the open edit, or null when no cell is being edited. The result must be
    // asked for again after an edit ends, as the next cell has its own editor.
    QComboBox* Editor() { return mView->findChild<QComboBox*>(); }

    FakePreferences mPreferences;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    std::unique_ptr<ScriptPlatformDocument> mDocument;
    // Made in SetUp and handed to the table; the fixture does not delete it. Tests use it to
    // change cells and to read what was reported.
    RolesDelegate* mDelegate = nullptr;
    std::unique_ptr<QKDynamicTableView> mView;
    std::unique_ptr<QKDynamicTable> mTable;
};

TEST_F(QKDynamicTableTest, AHeaderClickSortsByTheColumnAndASecondReversesIt) {
    QHeaderView* header = mView->horizontalHeader();
    const int name = mTable->ToLogical(mTable->GetColumnIndex("Name"));
    // A few pixels inside the left edge of the section, so the press lands on Name whatever its
    // width.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(name) + 5, header->height() / 2));
    EXPECT_EQ(mTable->GetSortColumn(), "Name");
    EXPECT_TRUE(mTable->IsAscending());
    // The names happen to be in the same order as the numbers in Order, so this check cannot tell
    // the two sorts apart; the sort column above does.
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "BOB", "CAL"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(name) + 5, header->height() / 2));
    EXPECT_FALSE(mTable->IsAscending());
    EXPECT_EQ(Names(), (std::vector<std::string>{"CAL", "BOB", "ANN"}));
    // The header's arrow must follow too, and it counts in logical sections.
    EXPECT_EQ(header->sortIndicatorSection(), name);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(QKDynamicTableTest, TheDefaultColumnStaysAndRemovingTheSortColumnSortsByIt) {
    // Descending on purpose: if the direction were carried over to Order, the first row would show
    // 3 and not 1.
    mTable->SetSort("Name", false);
    // Order is the column the sort falls back to, so asking to remove it changes nothing.
    mTable->RemoveColumn("Order");
    EXPECT_TRUE(mTable->HasColumn("Order"));
    mTable->RemoveColumn("Name");
    EXPECT_FALSE(mTable->HasColumn("Name"));
    // "Order" in the direction a click on "Name" starts with.
    EXPECT_EQ(mTable->GetSortColumn(), "Order");
    EXPECT_TRUE(mTable->IsAscending());
    EXPECT_EQ(mTable->GetCell(0, "Order").mText, "1");
}

TEST_F(QKDynamicTableTest, ARenamedSortColumnKeepsTheSortUnderItsNewName) {
    mTable->SetSort("Name", false);
    mTable->RenameColumnAndSort("Name", "Who");
    EXPECT_EQ(mTable->GetSortColumn(), "Who");
    // The direction must survive the renaming as well; descending is used because ascending could
    // also come from a fresh start.
    EXPECT_FALSE(mTable->IsAscending());
    EXPECT_EQ(mTable->GetController().headerData(mTable->ToLogical(1), Qt::Horizontal,
                                                 Qt::DisplayRole),
              QVariant(QStringLiteral("Who")));
}

TEST_F(QKDynamicTableTest, ImagesAndPillsShowOnlyForWhatTheCellsHold) {
    const QKDynamicController& controller = mTable->GetController();
    // Only ANN has a colour. BOB's is empty and gives no picture at all, and the colour's text is
    // never shown as words.
    EXPECT_FALSE(controller.data(Index(0, "Color"), Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_TRUE(controller.data(Index(1, "Color"), Qt::DecorationRole).isNull());
    EXPECT_TRUE(controller.data(Index(0, "Color"), Qt::DisplayRole).isNull());
    // A number outside the image list shows nothing; none shows the empty image.
    EXPECT_TRUE(controller.data(Index(0, "Mark"), Qt::DecorationRole).value<QPixmap>().isNull());
    // There are three rows, so row 5 does not exist and must give an empty value.
    EXPECT_TRUE(controller.data(Index(5, "Name"), Qt::DisplayRole).isNull());
    // Pictures are numbered from 1 to 10; the numbers just outside, 11 and -1, give a null one.
    for (int image = 1; image <= 10; ++image)
        EXPECT_FALSE(QKDynamicController::GetImage(image).isNull()) << image;
    EXPECT_TRUE(QKDynamicController::GetImage(11).isNull());
    EXPECT_TRUE(QKDynamicController::GetImage(-1).isNull());
    // The mask drops the vertical part of the alignment, so only left, middle or right is
    // compared.
    EXPECT_EQ(controller.data(Index(0, "Order"), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
}

TEST_F(QKDynamicTableTest, ReturnCommitsAndEditsTheNextRowButNotPastTheLast) {
    // Selecting a Role cell opens its editor, once events have been processed.
    mTable->SelectCell(1, mTable->GetColumnIndex("Role"));
    QCoreApplication::processEvents();
    QComboBox* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->count(), 2);
    // BOB has no role yet, so this is a real change and will be committed.
    editor->setCurrentText("Support");
    QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mDelegate->mCommitted, (std::vector<std::string>{"Role=Support"}));
    EXPECT_EQ(mTable->GetSelectedRow(), 2);
    // This is the editor of CAL's row, opened by the move down from row 1.
    editor = Editor();
    ASSERT_NE(editor, nullptr);
    // Only the letter case changes: nothing is committed; and the last row stays.
    editor->setCurrentText("SUPPORT");
    QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mDelegate->mCommitted.size(), 1U);
    EXPECT_EQ(mTable->GetSelectedRow(), 2);
}

TEST_F(QKDynamicTableTest, EscapeCancelsAnEdit) {
    mTable->SelectCell(0, mTable->GetColumnIndex("Role"));
    QCoreApplication::processEvents();
    QComboBox* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // ANN's role is Lead, so Return would have committed this text. An empty record therefore
    // shows that Escape dropped it.
    editor->setCurrentText("Support");
    QTest::keyClick(editor->lineEdit(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mDelegate->mCommitted.empty());
}

TEST_F(QKDynamicTableTest, ACommittedChoiceSelectsItsCellAgainAndReopensIt) {
    // Starts on another row, so that the selection's move to row 0 can be seen.
    mTable->SelectRow(2);
    const int role = mTable->ToLogical(mTable->GetColumnIndex("Role"));
    // Called directly, without the Return key, so the edit stays on its row instead of going on to
    // the next. The column is a logical one.
    mTable->CommitEdit(0, role, "Support");
    QCoreApplication::processEvents();
    EXPECT_EQ(mDelegate->mCommitted, (std::vector<std::string>{"Role=Support"}));
    EXPECT_EQ(mTable->GetSelectedRow(), 0);
    ASSERT_NE(Editor(), nullptr);
    // The cells come in the small system font.
    EXPECT_LT(mView->font().pointSizeF(), QApplication::font().pointSizeF());
}

// How many pixels of the cell's area are strongly red.
int RedPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Pure red passes, and so do edges slightly blended with the background. White fails
            // on its green and blue, black on its red.
            if (colour.red() > 180 && colour.green() < 90 && colour.blue() < 90)
                ++count;
        }
    return count;
}

TEST_F(QKDynamicTableTest, AStyledCellDrawsItsRunsInTheirLooks) {
    // Item 1 is BOB and cell 1 his name; the check below guards that position.
    QSDynamicTableCell& styled = mDelegate->mItems[1][1];
    ASSERT_EQ(styled.mColumn, "Name");
    styled.mText = "BOB WWWWWW";
    // The runs together spell the cell's plain text: "BOB " in the default look, then "WWWWWW" in
    // full red, as 65535 is the top of a channel. The wide letters give plenty of red to find.
    styled.mAttributedText.Append("BOB ", QSFontDesc());
    styled.mAttributedText.Append("WWWWWW", QSFontDesc::MakeTextColor(QSColor(65535, 0, 0)));
    mTable->RebuildRows();
    const QRect styledArea = mView->visualRect(Index(1, "Name"));
    // CAL's cell has no styles and serves as a control: it must stay without red after the flag is
    // set.
    const QRect plainArea = mView->visualRect(Index(2, "Name"));
    // Unflagged, the styles are not drawn.
    QImage image = mView->viewport()->grab().toImage();
    EXPECT_EQ(RedPixels(image, styledArea), 0);
    mDelegate->mItems[1][1].mFlag = true;
    mTable->RebuildRows();
    image = mView->viewport()->grab().toImage();
    // A low bound and not an exact count, since the number of pixels depends on the font.
    EXPECT_GT(RedPixels(image, styledArea), 5);
    EXPECT_EQ(RedPixels(image, plainArea), 0);
}

// The first and last columns of the strongly red pixels of an area; (-1, -1) when there are none.
std::pair<int, int> RedSpan(const QImage& image, const QRect& area) {
    std::pair<int, int> span(-1, -1);
    // Tests one strip a pixel wide at a time. Red in columns 10 to 14 gives (10, 14): the first
    // hit sets both ends, later ones move only the second.
    for (int x = area.left(); x <= area.right(); ++x)
        if (RedPixels(image, QRect(x, area.top(), 1, area.height())) > 0) {
            if (span.first < 0)
                span.first = x;
            span.second = x;
        }
    return span;
}

TEST_F(QKDynamicTableTest, PicturesAndStyledTextSitWhereTheirColumnsAlignmentPutsThem) {
    // The first row: a red pill, a red mark and a name drawn in red.
    std::vector<QSDynamicTableCell>& first = mDelegate->mItems[0];
    ASSERT_EQ(first[4].mColumn, "Mark");
    // Replaces the number outside the list with a picture that is red, so the span search can find
    // it.
    first[4].mSortValue = 1;
    first[1].mAttributedText.Append("ANN", QSFontDesc::MakeTextColor(QSColor(65535, 0, 0)));
    first[1].mFlag = true;
    mTable->RebuildRows();
    enum Place { kAtLeft, kInMiddle, kAtRight };
    struct Case {
        const char* column;
        int alignment;
        Place place;
    };
    const Case cases[] = {
        {"Color", QSTableTypes::kAlignLeft, kAtLeft},
        {"Color", QSTableTypes::kAlignCentre, kInMiddle},
        {"Color", QSTableTypes::kAlignRight, kAtRight},
        // A picture has no lines to justify.
        {"Color", QSTableTypes::kJustify, kInMiddle},
        {"Mark", QSTableTypes::kAlignCentre, kInMiddle},
        {"Mark", QSTableTypes::kAlignRight, kAtRight},
        {"Name", QSTableTypes::kAlignCentre, kInMiddle},
        {"Name", QSTableTypes::kAlignRight, kAtRight},
        {"Name", QSTableTypes::kJustify, kAtLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " aligned " + std::to_string(c.alignment));
        // A column's alignment comes with the column, so it is removed and added again for each
        // case. Its width of 120 leaves room to tell the three places apart.
        mTable->RemoveColumn(c.column);
        mTable->AddColumn({c.column, c.alignment, 0, 120});
        QCoreApplication::processEvents();
        // Asked for by name after events are processed, because the new column may stand elsewhere
        // than the old one.
        const QRect cell = mView->visualRect(Index(0, c.column));
        ASSERT_GT(cell.width(), 100);
        const auto [left, right] = RedSpan(mView->viewport()->grab().toImage(), cell);
        ASSERT_GE(left, 0) << "nothing red was drawn";
        switch (c.place) {
        case kAtLeft:
            // The allowance covers the margin between the cell's edge and the first red pixel.
            EXPECT_LT(left - cell.left(), 12);
            break;
        case kInMiddle:
            // Compares the middle of the red span with the middle of the cell: in a cell from 0 to
            // 119 the centre is 59, and a span from 50 to 69 has its middle at 59.5.
            EXPECT_NEAR((left + right) / 2.0, cell.center().x(), 3.0);
            break;
        case kAtRight:
            EXPECT_LT(cell.right() - right, 12);
            break;
        }
    }
}

TEST_F(QKDynamicTableTest, TheHeaderMenuComesWithARightClick) {
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    QHeaderView* header = mView->horizontalHeader();
    const QPoint at(5, header->height() / 2);
    // The event takes the same point twice, in the viewport's own coordinates and in those of the
    // screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(header->viewport(), &event);
    ASSERT_EQ(menus->mShown.size(), 1U);
    EXPECT_EQ(menus->mShown[0].items.size(), 5U);
    EXPECT_FALSE(menus->mShown[0].items[0]->mEnabled);
}

// What shows the selected row (the scene's details, the character's) follows a right click
// as it follows a left click and the arrow keys, menu or not.
TEST_F(QKDynamicTableTest, TheRowAClickRightClickOrKeySelectsIsReportedWithItsColumn) {
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    QWidget* cells = mView->viewport();
    const QPoint bob = mView->visualRect(Index(1, "Name")).center();
    QTest::mouseClick(cells, Qt::LeftButton, {}, mView->visualRect(Index(0, "Order")).center());
    // Press, menu event and release are sent one by one to make up a whole right click. Together
    // they may report the row only once, or the count of three below fails.
    QTest::mousePress(cells, Qt::RightButton, {}, bob);
    QContextMenuEvent event(QContextMenuEvent::Mouse, bob, cells->mapToGlobal(bob));
    QCoreApplication::sendEvent(cells, &event);
    QTest::mouseRelease(cells, Qt::RightButton, {}, bob);
    // Down goes on from BOB, which shows that the right click moved the current cell and not only
    // the highlight.
    QTest::keyClick(mView.get(), Qt::Key_Down);
    ASSERT_EQ(mDelegate->mSelected.size(), 3U);
    EXPECT_EQ(mDelegate->mSelected[0], "ANN Order");
    EXPECT_EQ(mDelegate->mSelected[1], "BOB Name") << "the right click";
    EXPECT_EQ(mDelegate->mSelected[2].substr(0, 4), "CAL ") << "the key after it";
}

TEST_F(QKDynamicTableTest, ColumnsMovedAndResizedAreSavedInDisplayOrder) {
    QHeaderView* header = mView->horizontalHeader();
    // Moves by place on screen: Name goes from 1 to 0 and Order to 1. Role stays at 2, which is
    // why its width is looked for at index 2 of the saved columns.
    header->moveSection(1, 0);
    EXPECT_EQ(mDelegate->mSaved.front().mName, "Name");
    header->resizeSection(mTable->ToLogical(mTable->GetColumnIndex("Role")), 120);
    EXPECT_EQ(mTable->GetColumnWidth("Role"), 120);
    EXPECT_EQ(mDelegate->mSaved.at(2).mWidth, 120);
    // No narrower than its title and the sort mark.
    header->resizeSection(mTable->ToLogical(mTable->GetColumnIndex("Role")), 1);
    EXPECT_GT(mTable->GetColumnWidth("Role"), 10);
}

} // namespace
} // namespace qs::test
