// The cast-list table's model: its cells, the rows a drag carries and where a drop moves them.
#include "characters/qt/QKCastListTableViewController.h"

#include "characters/QSCastListPane.h"

#include <QDataStream>
#include <QIODevice>
#include <QIcon>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Keeps the list's order, which is what the drop cases check.
Names NamesOf(const QSCastList& cast) {
    Names names;
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        names.push_back(member->GetName());
    return names;
}

// The flags may be fewer than the names, or left out; a name without a flag is silent.
QSCastList Cast(const Names& names, const std::vector<bool>& speaking = {}) {
    QSCastList cast;
    for (size_t n = 0; n < names.size(); ++n)
        cast.Append(
            QSCastMember(names[n], QSAttributedString(), n < speaking.size() && speaking[n]));
    return cast;
}

// Builds the bytes of a drag as the table expects them: each row as a 32-bit number, highest byte
// first. Row 3 becomes 00 00 00 03. The caller owns the result.
std::unique_ptr<QMimeData> Rows(const std::vector<qint32>& rows) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    for (const qint32 row : rows)
        out << row;
    auto data = std::make_unique<QMimeData>();
    data->setData(QKCastListTableViewController::kDragType, bytes);
    return data;
}

// Notes each rename as old>new and changes nothing, so a test can tell the table's own behaviour
// from what a real pane would do in answer.
class RecordingPane : public QSCastListPane {
public:
    void RenameInCurrentScene(const std::string& oldName, const std::string& newName) override {
        mRenames.push_back(oldName + ">" + newName);
    }
    Names mRenames;
};

QImage Picture(const QVariant& icon) {
    // QIcon cannot be compared, so the icon is drawn at a fixed size and the images are compared
    // instead.
    return icon.value<QIcon>().pixmap(16, 16).toImage();
}

TEST(QKCastListTableViewControllerTest, CellsShowNamesAndWhetherEachSpeaks) {
    QKCastListTableViewController table;
    table.SetData(Cast({"ANNA", "BO"}, {true, false}), nullptr);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Character");
    EXPECT_EQ(table.data(table.index(0, 0), Qt::DisplayRole).toString(), "ANNA");
    const QImage speaking = Picture(table.data(table.index(0, 1), Qt::DecorationRole));
    const QImage silent = Picture(table.data(table.index(1, 1), Qt::DecorationRole));
    EXPECT_FALSE(speaking.isNull());
    EXPECT_NE(speaking, silent);
    // Drawing the silent icon a second time gives the same image, so the difference found above
    // comes from the icons and not from the drawing.
    EXPECT_EQ(Picture(table.data(table.index(1, 1), Qt::DecorationRole)), silent);
    EXPECT_EQ(table.NameAtRow(1), "BO");
    EXPECT_EQ(table.FindRowWithName("BO"), 1);
    // The search minds case, and an empty name finds no row.
    EXPECT_EQ(table.FindRowWithName("Bo"), -1);
    EXPECT_EQ(table.FindRowWithName(""), -1);
}

TEST(QKCastListTableViewControllerTest, ADropMovesTheFirstDraggedRowInFrontOfItsRow) {
    struct Case {
        const char* name;
        std::vector<qint32> dragged;
        int dropRow;
        Names expected;
    };
    // The drop row is counted while the dragged row is still in place. Moving row 0 to 4 takes A
    // out first, so it goes in at 3, the end. Row 1 dropped at 2 goes back in at 1 and nothing
    // changes. A drop row of -1 means after the last row.
    const std::vector<Case> cases = {
        {"row 3 above row 0", {3}, 0, {"D", "A", "B", "C"}},
        {"row 0 below the last", {0}, 4, {"B", "C", "D", "A"}},
        {"row 1 above the next row", {1}, 2, {"A", "B", "C", "D"}},
        {"a row past the end", {7}, 0, {"A", "B", "C", "D"}},
        {"two rows, only the first moves", {2, 3}, 0, {"C", "A", "B", "D"}},
        {"below every row", {0}, -1, {"B", "C", "D", "A"}},
        {"no rows", {}, 0, {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QKCastListTableViewController table;
        table.SetData(Cast({"A", "B", "C", "D"}), nullptr);
        int drops = 0;
        table.SetDropHandler([&](int, int) { ++drops; });
        const std::unique_ptr<QMimeData> data = Rows(c.dragged);
        // The answer is true even when no row moves, as with row 7 of 4 or an empty list: the data
        // was of the right kind.
        ASSERT_TRUE(table.dropMimeData(data.get(), Qt::MoveAction, c.dropRow, 0, QModelIndex()));
        EXPECT_EQ(NamesOf(table.GetCastList()), c.expected);
        // The dialog hears of every drop, also of one that moved nothing.
        EXPECT_EQ(drops, 1);
    }
}

TEST(QKCastListTableViewControllerTest, OnlyItsOwnRowsDropBetweenRows) {
    QKCastListTableViewController table;
    table.SetData(Cast({"A", "B", "C"}), nullptr);
    const std::unique_ptr<QMimeData> rows = Rows({0});
    // An invalid parent index with a row number is Qt's way to say between rows; a valid parent
    // with row -1, as used next, means onto that row.
    EXPECT_TRUE(table.canDropMimeData(rows.get(), Qt::MoveAction, 1, 0, QModelIndex()));
    // Onto a row, as a copy, foreign data.
    EXPECT_FALSE(table.canDropMimeData(rows.get(), Qt::MoveAction, -1, -1, table.index(1, 0)));
    EXPECT_FALSE(table.dropMimeData(rows.get(), Qt::MoveAction, -1, -1, table.index(1, 0)));
    EXPECT_FALSE(table.canDropMimeData(rows.get(), Qt::CopyAction, 1, 0, QModelIndex()));
    QMimeData text;
    text.setText("A");
    EXPECT_FALSE(table.canDropMimeData(&text, Qt::MoveAction, 1, 0, QModelIndex()));
    // Bytes that are no whole rows move nothing.
    QMimeData odd;
    // The length is given because the bytes start with zero; without it QByteArray would stop
    // there and be empty. Three bytes are one short of a row number.
    odd.setData(QKCastListTableViewController::kDragType, QByteArray("\x00\x00\x01", 3));
    EXPECT_TRUE(table.dropMimeData(&odd, Qt::MoveAction, 0, 0, QModelIndex()));
    EXPECT_EQ(NamesOf(table.GetCastList()), (Names{"A", "B", "C"}));

    // A drag carries its rows in order, each once.
    const std::unique_ptr<QMimeData> dragged(
        table.mimeData({table.index(2, 0), table.index(0, 1), table.index(2, 1)}));
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->data(QKCastListTableViewController::kDragType),
              QByteArray("\x00\x00\x00\x00\x00\x00\x00\x02", 8));
    EXPECT_TRUE(table.flags(table.index(0, 0)) & Qt::ItemIsDragEnabled);

    QKCastListTableViewNoDragController fixed;
    fixed.SetData(Cast({"A", "B"}), nullptr);
    // With no data to carry, Qt starts no drag from this table.
    EXPECT_EQ(fixed.mimeData({fixed.index(0, 0)}), nullptr);
    EXPECT_FALSE(fixed.flags(fixed.index(0, 0)) & Qt::ItemIsDragEnabled);
    // The same data was accepted by the first table above, so the refusal comes from this class
    // and not from the data.
    EXPECT_FALSE(fixed.canDropMimeData(rows.get(), Qt::MoveAction, 1, 0, QModelIndex()));
}

TEST(QKCastListTableViewControllerTest, ANameEditGoesToThePaneOnly) {
    QKCastListTableViewController table;
    table.SetData(Cast({"ANNA", "BO"}), nullptr);
    // There is no pane yet to take a rename, so the name cell is not editable and setData refuses
    // as well.
    EXPECT_FALSE(table.flags(table.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(table.setData(table.index(0, 0), QString("ANNIE"), Qt::EditRole));

    RecordingPane pane;
    // The list stays the same and a pane is added, which is what makes the name column editable.
    // The speaking column stays fixed.
    table.SetData(table.GetCastList(), &pane);
    EXPECT_TRUE(table.flags(table.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(table.flags(table.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(table.setData(table.index(1, 0), QString("Bob"), Qt::EditRole));
    // A moved cell cleared by the view is no edit.
    EXPECT_FALSE(table.setData(table.index(0, 0), QVariant(), Qt::EditRole));
    // One entry shows that neither the edit tried without a pane nor the cleared cell reached the
    // pane.
    EXPECT_EQ(pane.mRenames, (Names{"BO>Bob"}));
    // The pane hands the table its new list; the edit leaves the table's own as it was.
    EXPECT_EQ(NamesOf(table.GetCastList()), (Names{"ANNA", "BO"}));
}

} // namespace
