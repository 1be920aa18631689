/*
 * Checks that the align command is enabled only on a beat board with a selection, and that Execute
 * passes the work to that board. Update both returns the state and writes it to the user interface
 * element.
 */
#include "board/ruru/QSAlignSelectedItemsToGridCommand.h"

#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/FakeDisplayBoard.h"

#include <gtest/gtest.h>

namespace {

class FakeBeatBoard : public QSBeatDisplayBoard {
public:
    // Returned by reference, so a test changes the selection by pushing to mSelected.
    const std::deque<QSUUID>& GetSelectedItemIDs() override { return mSelected; }
    void AlignSelectedItemsToGrid() override { ++mAligned; }
    bool IsEmpty() override { return true; }
    bool HasDisplayData(const QSUUID&) override { return false; }
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}

    std::deque<QSUUID> mSelected;
    int mAligned = 0;
};

} // namespace

TEST(QSAlignSelectedItemsToGridCommand, EnabledOnABeatBoardWithASelection) {
    auto flag = std::make_shared<FakeCommandUIObject>();
    // Starts enabled, so that the false below shows Update wrote it.
    flag->mEnabled = true;
    QSCommandUIObject element(flag);
    auto beats = std::make_shared<FakeBeatBoard>();
    QSAlignSelectedItemsToGridCommand command(beats.get());
    EXPECT_FALSE(command.Update(element));
    EXPECT_FALSE(flag->mEnabled);

    beats->mSelected.push_back(QSUUIDTools::Generate());
    EXPECT_TRUE(command.Update(element));
    EXPECT_TRUE(flag->mEnabled);
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(beats->mAligned, 1);

    // A selection is not enough: this board is no beat board.
    auto other = std::make_shared<FakeDisplayBoard>();
    other->mSelected.push_back(QSUUIDTools::Generate());
    EXPECT_FALSE(QSAlignSelectedItemsToGridCommand(other.get()).Update(element));
    EXPECT_FALSE(QSAlignSelectedItemsToGridCommand(nullptr).Update(element));
    // With no board, Execute still reports success.
    EXPECT_TRUE(QSAlignSelectedItemsToGridCommand(nullptr).Execute());
}
