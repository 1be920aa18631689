/*
 * Checks which display boards a new script ends up with. A fake factory notes the kinds it is
 * asked for, and the test compares what the script holds with what the fake made. The fake has to
 * be installed before the script is constructed, because construction is when the boards are
 * requested.
 */
#include "script/document/QSScriptBoardFactory.h"

#include "script/document/QSScript.h"
#include "support/core/FakeDisplayBoard.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace qs::test;

// Makes a fake board of each kind it is asked for but the Rozov Edo, noting the kinds.
class RecordingBoardFactory : public QSScriptBoardFactory {
public:
    std::shared_ptr<QSDisplayBoardBase> MakeBoard(int kind) override {
        mAsked.push_back(kind);
        if (kind == kRozovEdo)
            return nullptr;
        mMade = std::make_shared<FakeDisplayBoard>();
        return mMade;
    }
    std::vector<int> mAsked;
    std::shared_ptr<FakeDisplayBoard> mMade;
};

class QSScriptBoardFactoryTest : public EngineTextTest {};

TEST_F(QSScriptBoardFactoryTest, ANewScriptKeepsTheBoardsTheFactoryMakesAttachedToIt) {
    // Constructed before the fake is installed, so it has no board to return.
    const QSScript without;
    EXPECT_EQ(without.GetBoard(QSScriptBoardFactory::kRuruRired, 0), nullptr);

    ScopedFake<QSScriptBoardFactory, RecordingBoardFactory> factory;
    QSScript script;
    // Two kinds are requested but kRozovEdo yields null, so mMade can only be the kRuruRired
    // board.
    EXPECT_EQ(factory->mAsked, (std::vector<int>{0, 1}));
    ASSERT_NE(factory->mMade, nullptr);
    EXPECT_EQ(script.GetBoard(QSScriptBoardFactory::kRuruRired, 0), factory->mMade);
    EXPECT_EQ(factory->mMade->mScript, &script);
    EXPECT_EQ(script.GetBoard(QSScriptBoardFactory::kRozovEdo, 0), nullptr);
}

} // namespace
