#include "core/ui/QSWaitCursor.h"

#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class RecordingHook : public QSWaitCursorImp {
public:
    explicit RecordingHook(std::vector<int32_t>& calls) : mCalls(calls) {}
    void SetWaitCursor(int32_t kind) override { mCalls.push_back(kind); }

private:
    std::vector<int32_t>& mCalls;
};
} // namespace

TEST(QSWaitCursor, CallsTheHookWhenMadeAndWhenItEnds) {
    std::vector<int32_t> calls;
    {
        const ScopedFake<QSWaitCursorImp, RecordingHook> hook(calls);
        {
            QSWaitCursor cursor;
            EXPECT_EQ(calls, std::vector<int32_t>{0});
        }
        EXPECT_EQ(calls, (std::vector<int32_t>{0, 0}));
    }
    // Without a hook the cursor is made and ends without reaching the hook that was removed.
    { QSWaitCursor withoutHook; }
    EXPECT_EQ(calls, (std::vector<int32_t>{0, 0}));
}
