/*
 * Checks how the engine's failures travel through a chain of guard frames kept in the globals. A
 * raise goes to the innermost frame, whose recovery either returns a value, which ends the
 * failure, or raises again for the next frame out. With no frame left, the failure leaves as a C++
 * exception. Several tests end by checking that top_frame is null, since a frame left linked would
 * point into a stack that is gone.
 */
#include "engine/memory/PgEngineFailure.h"
#include "engine/memory/PgEngineMemory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PgEngineFailureTest : public ::testing::Test {
protected:
    PgEngineFailureTest() { PgEngineInitMemory(&mGlobals, 0); }
    ~PgEngineFailureTest() override { PgEngineShutdownMemory(&mGlobals); }

    mem_globals mGlobals;
};

} // namespace

TEST_F(PgEngineFailureTest, ARaiseRunsOnlyTheInnermostRecovery) {
    std::vector<std::string> trace;
    // The bodies that only raise spell out int64_t, because a lambda without a return statement
    // would deduce void and no longer agree with its recovery.
    const int64_t outer = PgEngineGuard(
        &mGlobals,
        [&]() -> int64_t {
            const int64_t inner = PgEngineGuard(
                &mGlobals, [&]() -> int64_t { PgEngineRaise(&mGlobals, -39, nullptr); },
                [&](int64_t error) {
                    trace.push_back("inner " + std::to_string(error));
                    return int64_t(-1);
                });
            // Runs because the inner recovery returned: its -1 becomes the value of the inner
            // guard, and the outer body carries on as after a normal call.
            trace.push_back("outer body goes on");
            return inner;
        },
        [&](int64_t) {
            trace.push_back("outer recovery");
            return int64_t(-2);
        });
    EXPECT_EQ(outer, -1);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner -39", "outer body goes on"}));
    EXPECT_EQ(mGlobals.top_frame, nullptr);
    // Recovering does not clear the error; the value stays until the next frame is pushed or
    // another failure is set.
    EXPECT_EQ(mGlobals.last_error, -39);
}

TEST_F(PgEngineFailureTest, RaisingAgainReachesTheOuterFrameWithTheSameValue) {
    int dummy = 0;
    // Serves as an identity to compare with failed_ref. It is the address of an int and no real
    // block, so nothing may read through it.
    auto* named = reinterpret_cast<mem_reference>(&dummy);
    std::vector<std::string> trace;
    const int64_t result = PgEngineGuard(
        &mGlobals,
        [&]() -> int64_t {
            // Unlike PgEngineGuard, this form raises the same error again after its recovery, so
            // the recovery returns nothing and the line after the call is skipped.
            PgEngineGuardRaise(
                &mGlobals, [&] { PgEngineRaise(&mGlobals, -108, named); },
                [&](int64_t error) { trace.push_back("cleanup " + std::to_string(error)); });
            trace.push_back("not reached");
            return 0;
        },
        [&](int64_t error) {
            trace.push_back("outer " + std::to_string(error));
            return error;
        });
    EXPECT_EQ(result, -108);
    EXPECT_EQ(trace, (std::vector<std::string>{"cleanup -108", "outer -108"}));
    EXPECT_EQ(mGlobals.failed_ref, named);
    EXPECT_EQ(mGlobals.top_frame, nullptr);
}

TEST_F(PgEngineFailureTest, ARaiseInsideRecoveryGoesToTheNextFrame) {
    const int64_t result = PgEngineGuard(
        &mGlobals,
        [&]() -> int64_t {
            // The inner frame must be unlinked before its recovery runs. Otherwise the -34 raised
            // there would come back to the same frame instead of reaching the outer one.
            return PgEngineGuard(
                &mGlobals, [&]() -> int64_t { PgEngineRaise(&mGlobals, -36, nullptr); },
                [&](int64_t) -> int64_t { PgEngineRaise(&mGlobals, -34, nullptr); });
        },
        [&](int64_t error) { return error; });
    EXPECT_EQ(result, -34);
    EXPECT_EQ(mGlobals.top_frame, nullptr);
}

TEST_F(PgEngineFailureTest, ARaiseWithNoFrameLeavesTheEngineAsAnException) {
    mem_reference heard = nullptr;
    // The hook is a plain function pointer, so its lambda can capture nothing and has to report
    // through a static.
    static int64_t heardError;
    mGlobals.failure_hook = [](mem_globals*, int64_t error, mem_reference) { heardError = error; };
    heardError = 0;
    try {
        PgEngineRaise(&mGlobals, -108, heard);
        FAIL() << "the raise returned";
    } catch (const QSException& exception) {
        EXPECT_EQ(exception.GetCode(), -108);
    }
    EXPECT_EQ(heardError, -108);

    mGlobals.failure_hook = nullptr;
    EXPECT_THROW(PgEngineRaise(&mGlobals, 769, nullptr), PgEngineFailure);
}

TEST_F(PgEngineFailureTest, PushingClearsTheErrorButKeepsTheFailedReference) {
    int dummy = 0;
    auto* named = reinterpret_cast<mem_reference>(&dummy);
    PgEngineSetFailureInfo(&mGlobals, -39, named, 7);
    // Only last_error follows this second call: the null reference does not displace the one
    // already named, and the 9 does not displace the 7.
    PgEngineSetFailureInfo(&mGlobals, -36, nullptr, 9);
    EXPECT_EQ(mGlobals.last_error, -36);
    EXPECT_EQ(mGlobals.failed_ref, named);
    EXPECT_EQ(mGlobals.failure_info, 7);

    // The frame lives on this stack, so it must be popped before the test returns.
    pg_failure_frame frame;
    PgEnginePushFailureFrame(&mGlobals, &frame);
    EXPECT_EQ(mGlobals.last_error, 0);
    EXPECT_EQ(mGlobals.failure_info, 0);
    EXPECT_EQ(mGlobals.failed_ref, named);
    PgEnginePopFailureFrame(&mGlobals);
    // Popping an empty chain is a programming error.
    EXPECT_THROW(PgEnginePopFailureFrame(&mGlobals), QSAssert);
}

TEST_F(PgEngineFailureTest, AForeignExceptionStillUnlinksItsFrame) {
    EXPECT_THROW(
        PgEngineGuard(
            &mGlobals, [&] { throw std::runtime_error("not an engine failure"); }, [](int64_t) {}),
        std::runtime_error);
    EXPECT_EQ(mGlobals.top_frame, nullptr);
}

TEST(PgEngineFailure, FileErrorsMapOntoTheEngineSet) {
    // Four codes are folded into a neighbour: -40 into -39, -33 into -34, -61 into -54 and -37
    // into -36. The others map to themselves.
    const struct {
        int64_t status, expected;
    } cases[] = {{0, 0},     {-36, -36}, {-38, -38}, {-39, -39}, {-40, -39}, {-33, -34},
                 {-34, -34}, {-44, -44}, {-45, -45}, {-54, -54}, {-61, -54}, {-37, -36}};
    for (const auto& c : cases)
        EXPECT_EQ(PgEngineMapFileError(c.status), c.expected) << c.status;
}

TEST_F(PgEngineFailureTest, RaiseUnexpectedToleratesOneValue) {
    // The second argument is the error to put up with and the third the one that occurred. Zero
    // counts as no error, so only -39 is raised.
    EXPECT_NO_THROW(PgEngineRaiseUnexpected(&mGlobals, -108, -108));
    EXPECT_NO_THROW(PgEngineRaiseUnexpected(&mGlobals, -108, 0));
    try {
        PgEngineRaiseUnexpected(&mGlobals, -108, -39);
        FAIL();
    } catch (const PgEngineFailure& failure) {
        EXPECT_EQ(failure.GetError(), -39);
    }
}
