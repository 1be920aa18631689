// The completion window on Qt, offscreen: its height for few and many entries, stepping with the
// arrows, hot letters, entries set again, and the focus that stays in the script.
#include "completion/qt/QKRavuzArazWindow.h"
#include "core/events/QSKeyEvent.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/events/QSKeyMap.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "windows/display/QSDisplayMgr.h"
#include "support/script/completion/NullRavuzArazMgr.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Keeps the window's picks.
class PickingMgr : public NullRavuzArazMgr {
public:
    // Records how an entry was chosen instead of acting on it, so the length of mPicks also tells
    // how many choices were made.
    void ChooseListItem(bool byKeyboard) override { mPicks.push_back(byKeyboard); }
    std::vector<bool> mPicks;
};

// The platform side of a script document, which owns it.
class ScriptPlatformDocument : public QSNullPlatformDocument {
public:
    ScriptPlatformDocument() { SetDocument(std::make_shared<QSSPDocument>(this)); }
    // The cast holds because the constructor sets a QSSPDocument and nothing here replaces it.
    QSScript& Script() { return static_cast<QSSPDocument&>(*GetDocument()).GetScript(); }
};

// Answers the one document it holds as the active one.
class ActiveDocument : public QSDisplayMgr {
public:
    QSDisplayPane* GetActivePane() const override { return nullptr; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    QSTextDisplay* GetScriptTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return mDocument; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    // Follows mDocument, so setting that one pointer switches a test between an active script and
    // none.
    bool IsScriptWindowActive() const override { return mDocument != nullptr; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

    // Not owned: the test keeps the document alive for as long as it is set here.
    QSDocument* mDocument = nullptr;
};

std::vector<QSRavuzArazListItem> Items(int count) {
    std::vector<QSRavuzArazListItem> items;
    for (int n = 0; n < count; ++n)
        items.emplace_back("NAME " + std::to_string(n));
    return items;
}

class QKRavuzArazWindowTest : public ::testing::Test {
protected:
    // Gives the number of rows the window makes room for, not the number of entries. A second
    // window without entries gives the height of everything around the rows, once its own
    // VisibleRows(0) rows are taken off. What the filled window has beyond that, divided by the
    // row height, is the answer: five rows' worth of extra height gives 5.
    int ContentRows(int entries) {
        mWindow.SetItems(Items(entries));
        const int row = mWindow.GetTable()->verticalHeader()->defaultSectionSize();
        const int empty = [&] {
            QKRavuzArazWindow other(mMgr);
            return other.ComputeSize().height() - row * QSRavuzArazWindow::VisibleRows(0);
        }();
        return (mWindow.ComputeSize().height() - empty) / row;
    }

    FakePreferences mPreferences;
    PickingMgr mMgr;
    // Built with a reference to mMgr, so it has to be declared after it.
    QKRavuzArazWindow mWindow{mMgr};
};

} // namespace

// The cases stand on both sides of each limit: 1 and 2 entries are padded to three rows, 5 and 18
// get just what they need, and the nineteenth gets no room of its own.
TEST_F(QKRavuzArazWindowTest, FewEntriesShowThreeRowsAndManyAtMostEighteen) {
    const struct Case {
        int entries;
        int rows;
    } cases[] = {{1, 3}, {2, 3}, {5, 5}, {18, 18}, {19, 18}};
    for (const Case& c : cases)
        EXPECT_EQ(ContentRows(c.entries), c.rows) << c.entries;
}

// The row wraps at both ends, and the table's own selection has to follow the window's row, with
// one row selected at a time.
TEST_F(QKRavuzArazWindowTest, ArrowsStepThroughTheRowsAndWrap) {
    mWindow.SetItems(Items(3));
    mWindow.SelectFirst();
    mWindow.HandleNavigationKey(QSKey(QSKeyMap::kUpArrow));
    EXPECT_EQ(mWindow.GetSelectedRow(), 2) << "up from the first row is the last";
    mWindow.HandleNavigationKey(QSKey(QSKeyMap::kDownArrow));
    EXPECT_EQ(mWindow.GetSelectedRow(), 0) << "down from the last row is the first";
    EXPECT_EQ(mWindow.GetTable()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(mWindow.GetTable()->selectionModel()->selectedRows().front().row(), 0);
    mWindow.HandleNavigationKey(QSKey(QSKeyMap::kEnter));
    // Enter reaches the manager as one pick with false, where a hot letter passes true. The single
    // element also shows that the arrows chose nothing.
    EXPECT_EQ(mMgr.mPicks, std::vector<bool>{false});
}

// A reload resets the model, so resets are counted. The spy starts after the first SetItems, which
// therefore does not count; a fifth entry makes the list a different one and resets it once.
TEST_F(QKRavuzArazWindowTest, TheSameEntriesAgainAreNotReloaded) {
    mWindow.SetItems(Items(4));
    QSignalSpy resets(mWindow.GetTable()->model(), &QAbstractItemModel::modelReset);
    std::vector<QSRavuzArazListItem> again = Items(4);
    again[1].SetName("name 1");
    mWindow.SetItems(again);
    EXPECT_EQ(resets.count(), 0) << "names equal but for case are the same entries";
    mWindow.SetItems(Items(5));
    EXPECT_EQ(resets.count(), 1);
}

// The letter is matched in either case, selects its row and chooses the entry at once, without
// Enter.
TEST_F(QKRavuzArazWindowTest, AHotLetterShowsInBracketsAndEitherCaseChoosesIt) {
    mWindow.SetItems(
        {QSRavuzArazListItem("Scene Heading", 'S'), QSRavuzArazListItem("Action", 'A')});
    // Row 1 is the second entry, and column 1 holds the entry's text.
    const QModelIndex text = mWindow.GetTable()->model()->index(1, 1);
    EXPECT_EQ(text.data().toString().toStdString(), "[A] Action");
    mWindow.Show("Elements", true);
    for (const char* letter : {"a", "A"}) {
        mMgr.mPicks.clear();
        // Back to row 0 before each letter, or the second round would find row 1 selected already
        // and prove nothing.
        mWindow.SelectFirst();
        const QSKeyEvent key{QSKey(std::string(letter))};
        EXPECT_TRUE(mWindow.HandleKeyEvent(key)) << letter;
        EXPECT_EQ(mWindow.GetSelectedRow(), 1);
        EXPECT_EQ(mMgr.mPicks, std::vector<bool>{true});
    }
    // A letter no entry has is reported as not handled, which leaves it to the caller.
    EXPECT_FALSE(mWindow.HandleKeyEvent(QSKeyEvent(QSKey(std::string("x")))));
    mWindow.Hide();
}

// The writer goes on typing while the list is up, so showing it must not move the focus. The
// window flag keeps the platform from activating the window, and the table's policy keeps a click
// or Tab from focusing the table inside it.
TEST_F(QKRavuzArazWindowTest, ShowingTheWindowLeavesTheFocusInTheScript) {
    QWidget script;
    auto* layout = new QVBoxLayout(&script);
    auto* view = new QLineEdit(&script);
    layout->addWidget(view);
    script.show();
    script.activateWindow();
    view->setFocus();
    // Showing, activating and focusing take effect through events, so these are worked off before
    // the focus is read. The later comparison is with whatever had the focus here.
    QApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    mWindow.SetItems(Items(2));
    mWindow.Show("Characters", true);
    QApplication::processEvents();
    EXPECT_TRUE(mWindow.GetWidget()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_TRUE(mWindow.GetWidget()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(mWindow.GetTable()->focusPolicy(), Qt::NoFocus);
    mWindow.Hide();
    EXPECT_FALSE(mWindow.GetWidget()->isVisible());
}

TEST_F(QKRavuzArazWindowTest, AStoredNarrowWindowWrapsItsEntriesAndGrows) {
    mWindow.SetItems({QSRavuzArazListItem("A NAME LONG ENOUGH TO WRAP IN A NARROW WINDOW ONCE")});
    // Set before Show, which is when the window takes up the stored place. One pixel is narrower
    // than any usable window, so the width has to be raised to a minimum and the entry wrapped
    // within it.
    mMgr.mWindowRect = QSGenericRect<int>(0, 0, 1, 1);
    mWindow.Show("", false);
    const int row = mWindow.GetTable()->verticalHeader()->defaultSectionSize();
    const QSize size = mWindow.ComputeSize();
    EXPECT_GT(size.width(), 1) << "never narrower than the title allows";
    EXPECT_GT(size.height(), 2 * row) << "the entry wraps onto more lines";
    mWindow.Hide();
}

// The alternates of a dialogue, laid out as wide as its column: each row takes the lines its
// entry wraps onto beside the number, and the window is tall enough for all of them.
TEST_F(QKRavuzArazWindowTest, AFixedWidthNumberedListShowsEveryWrappedRowWhole) {
    mWindow.SetKind(QSRavuzArazWindow::kAlternatesList);
    mWindow.SetItems({QSRavuzArazListItem("The road's flooded past the chapel and the bridge, "
                                          "and nobody has come up the hill since noon."),
                      QSRavuzArazListItem(""), QSRavuzArazListItem("Bridge is out.")});
    // The width of 260 is kept exactly, while the height of 10 is far too small for three rows and
    // has to give way to what they need.
    mMgr.mWindowRect = QSGenericRect<int>(0, 0, 260, 10);
    mWindow.Show("Current Alts", false);
    // Lays the window out now, so that the viewport's height below is the final one and not left
    // from before.
    mWindow.GetWidget()->layout()->activate();
    QTableView* table = mWindow.GetTable();
    EXPECT_GT(table->rowHeight(0), table->rowHeight(2)) << "the long entry wraps";
    // An empty entry still takes one full line, the same as a short one.
    EXPECT_EQ(table->rowHeight(1), table->rowHeight(2));
    const int rows = table->rowHeight(0) + table->rowHeight(1) + table->rowHeight(2);
    // The rows together fit the viewport, so none is cut off or has to be scrolled to.
    EXPECT_LE(rows, table->viewport()->height());
    EXPECT_EQ(mWindow.GetWidget()->width(), 260);
    mWindow.Hide();
}

// Two things are needed for a larger font: a numbered kind and an active script. A scaling of 1500
// is one and a half times, so 13.0 becomes 19.5; a plain list over the same script, or the
// alternates with no script, stay at 13.0.
TEST_F(QKRavuzArazWindowTest, TheNumberedKindsScaleTheirFontAsTheActiveScriptIsShown) {
    ScopedFake<QSDisplayMgr, ActiveDocument> displays;
    ScriptPlatformDocument script;
    script.Script().GetSPText()->SetScaling(1500);
    const struct Case {
        const char* name;
        int32_t kind;
        bool active;
        double size;
    } cases[] = {
        {"a plain list", QSRavuzArazWindow::kPlainList, true, 13.0},
        {"the alternates over a script at 150 %", 4, true, 19.5},
        {"the alternates without a script", 4, false, 13.0},
    };
    mWindow.SetItems(Items(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before SetKind and Show, so that the size is worked out from this case's script.
        displays->mDocument = c.active ? script.GetDocument() : nullptr;
        EXPECT_EQ(mWindow.GetActiveScriptText(),
                  c.active ? script.Script().GetSPText().get() : nullptr);
        mWindow.SetKind(c.kind);
        EXPECT_DOUBLE_EQ(mWindow.GetFontSize(), c.size);
        mWindow.Show("Alternates", true);
        // A pixel size is a whole number, so the size is rounded to the nearest: 19.5 + 0.5 gives
        // 20, and 13.5 is cut to 13.
        EXPECT_EQ(mWindow.GetTable()->font().pixelSize(), static_cast<int>(c.size + 0.5));
        // The row height has to grow with the font, or the enlarged lines would be clipped.
        EXPECT_GE(mWindow.GetTable()->verticalHeader()->defaultSectionSize(),
                  QFontMetrics(mWindow.GetTable()->font()).lineSpacing());
        mWindow.Hide();
    }
}
