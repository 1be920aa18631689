// A Ruru Rired on the fixture's script, showing the script's list of subscriber kind 0, with a
// recording delegate that also notes the order and text-selection notices.
#pragma once

#include "board/ruru/QSBeatDisplayBoard.h"
#include "support/board/BoardFixture.h"

#include <memory>
#include <string>

namespace qs::test {

class TestRuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
    using QSBeatDisplayBoard::GetItemMap;
};

class RuruDelegate : public RecordingBoardDelegate {
public:
    void DidChangeZOrder(QSDisplayBoard&) override { mCalls.push_back("z-order"); }
    void DidSelectItemText(QSDisplayBoard&) override { mCalls.push_back("select text"); }
};

class RuruRiredTest : public BoardTest {
protected:
    RuruRiredTest() {
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        mBoard->AddDelegate(mDelegate);
        mDelegates.push_back(mDelegate);
    }

    std::shared_ptr<TestRuruRired> mBoard = std::make_shared<TestRuruRired>();
    std::shared_ptr<RuruDelegate> mDelegate = std::make_shared<RuruDelegate>();
};

} // namespace qs::test
