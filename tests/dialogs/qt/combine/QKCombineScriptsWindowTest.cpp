// The combine scripts window, offscreen: the base text, rows moved by position as one block,
// drops from elsewhere refused, and OK reporting its usage event.
#include "dialogs/qt/combine/QKCombineScriptsWindowController.h"

#include "core/base/QSAnalytics.h"
#include "support/core/EventRecorder.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMimeData>

#include <memory>
#include <string>
#include <vector>

namespace {

// All names go into one folder, so equal names give equal specs and whole lists can be compared.
std::vector<QSFileSpec> Files(std::initializer_list<const char*> names) {
    std::vector<QSFileSpec> files;
    for (const char* name : names)
        files.emplace_back(std::string("/scripts/") + name);
    return files;
}

// Reads the rows through the model as a view would, so the names come without their extension:
// "/scripts/A.qsx" reads "A".
std::vector<std::string> Shown(const QKCombineScriptsTableViewController& model) {
    std::vector<std::string> names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.push_back(model.data(model.index(row)).toString().toStdString());
    return names;
}

// Drags the rows of the model and drops them at the row.
bool Drag(QKCombineScriptsTableViewController& model, std::initializer_list<int> rows, int at) {
    QModelIndexList indexes;
    for (const int row : rows)
        indexes.push_back(model.index(row));
    // mimeData() hands a new object to its caller, who has to delete it.
    const std::unique_ptr<QMimeData> data(model.mimeData(indexes));
    // The invalid parent index means a drop between rows and not onto one. The row counts in the
    // order before the move, and -1 stands for the space past the last row.
    return model.dropMimeData(data.get(), Qt::MoveAction, at, 0, QModelIndex());
}

} // namespace

TEST(QKCombineScriptsWindowTest, TheBaseTextNamesTheBaseWithoutItsExtension) {
    std::vector<QSFileSpec> files = Files({"Act One.qsx"});
    // The base has the extension ".qsxt" and the appended file ".qsx"; both must disappear from
    // what is shown.
    QKCombineScriptsWindowController controller(files, QSFileSpec("/scripts/Pilot.qsxt"));
    EXPECT_EQ(controller.window().findChild<QLabel*>("baseTextField")->text(),
              "Append the following files to a new copy of \"Pilot\"");
    EXPECT_EQ(Shown(controller.tableModel()), std::vector<std::string>{"Act One"});
}

TEST(QKCombineScriptsWindowTest, RowsMoveAsOneBlockByPosition) {
    const struct {
        const char* name;
        std::initializer_list<int> rows;
        // The drop position, counted while the dragged rows are still in place. With {0} and 2, A
        // goes before C, which stands at row 2, and the order becomes B, A, C, D. With {0, 2} and
        // 4, A and C leave their places and land together after D.
        int at;
        std::vector<std::string> order;
    } cases[] = {
        {"first between second and third", {0}, 2, {"B", "A", "C", "D"}},
        {"first past the last", {0}, -1, {"B", "C", "D", "A"}},
        {"two rows as a block", {0, 2}, 4, {"B", "D", "A", "C"}},
        {"last to the top", {3}, 0, {"D", "A", "B", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller works on the caller's vector, so each case needs a fresh one and the
        // vector has to outlive the controller.
        std::vector<QSFileSpec> files = Files({"A.qsx", "B.qsx", "C.qsx", "D.qsx"});
        QKCombineScriptsWindowController controller(files, QSFileSpec("/scripts/Base.qsx"));
        EXPECT_TRUE(Drag(controller.tableModel(), c.rows, c.at));
        EXPECT_EQ(Shown(controller.tableModel()), c.order);
    }

    // A file listed twice stays twice, whichever copy moves.
    std::vector<QSFileSpec> files = Files({"A.qsx", "B.qsx", "A.qsx"});
    QKCombineScriptsWindowController controller(files, QSFileSpec("/scripts/Base.qsx"));
    // Row 2 goes before row 1, so A, B, A becomes A, A, B. A move that looked files up by name
    // could take the first A instead, or lose one of the two.
    EXPECT_TRUE(Drag(controller.tableModel(), {2}, 1));
    // The new order is read from the caller's vector, which shows that the move reaches it and not
    // just the table.
    EXPECT_EQ(files, Files({"A.qsx", "A.qsx", "B.qsx"}));
}

TEST(QKCombineScriptsWindowTest, DropsFromElsewhereAreRefused) {
    std::vector<QSFileSpec> files = Files({"A.qsx", "B.qsx"});
    std::vector<QSFileSpec> others = Files({"X.qsx", "Y.qsx"});
    QKCombineScriptsWindowController controller(files, QSFileSpec("/scripts/Base.qsx"));
    QKCombineScriptsWindowController other(others, QSFileSpec("/scripts/Base.qsx"));

    QMimeData desktop;
    desktop.setUrls({QUrl::fromLocalFile("/home/writer/Z.qsx")});
    // Row 1 exists in both lists, so the row number alone does not show that this drag began in
    // another window. Accepting it would move B here instead of Y there.
    const std::unique_ptr<QMimeData> fromOther(
        other.tableModel().mimeData({other.tableModel().index(1)}));
    QMimeData damaged;
    // This data has the type of the model's own drags but not their content, so checking the type
    // is not enough.
    damaged.setData(QKCombineScriptsTableViewController::kRowsType, "\x01\x02");
    for (const QMimeData* data :
         {static_cast<const QMimeData*>(&desktop), static_cast<const QMimeData*>(fromOther.get()),
          static_cast<const QMimeData*>(&damaged)}) {
        // Both calls are checked because dropMimeData can be called without asking canDropMimeData
        // first, as Drag above does; each has to refuse by itself.
        EXPECT_FALSE(controller.tableModel().canDropMimeData(data, Qt::MoveAction, 0, 0, {}));
        EXPECT_FALSE(controller.tableModel().dropMimeData(data, Qt::MoveAction, 0, 0, {}));
    }
    EXPECT_EQ(files, Files({"A.qsx", "B.qsx"}));
}

TEST(QKCombineScriptsWindowTest, OkAnswersOneAndReportsTheReorderEvenUnchanged) {
    std::vector<std::string> events;
    // Records the names of usage events in the vector, which has to be declared before it.
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    std::vector<QSFileSpec> files = Files({"A.qsx"});
    QKCombineScriptsWindowController controller(files, QSFileSpec("/scripts/Base.qsx"));
    controller.ok();
    // The dialog keeps its result even though it was never shown, so no event loop is needed to
    // read it.
    EXPECT_EQ(controller.window().result(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"Reorder"});
    controller.cancel();
    EXPECT_EQ(controller.window().result(), 0);
}
