/*
 * Checks the tokens that a command acquires from its target's delegate before it runs, and the
 * bytes they write. A token asks the delegate once, becomes its current token if allowed, and
 * gives itself back on destruction. The counting delegate records requests and releases and can be
 * told to refuse or to throw at either point. The later tests fix the written form: name, then the
 * subscriber ID for subscriber tokens, then the arguments in order.
 */
#include "core/commands/QSObjectDelegateToken.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSCommandDelegate.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/text/QSSPTextCommandDelegate.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

class CountingDelegate;

// Stands for a script text or a board: it has a command delegate and a subscriber ID.
struct FakeTarget {
    // Not owned; the delegate must outlive the tokens of this target. Null means that the target
    // has no delegate to ask.
    CountingDelegate* mDelegate = nullptr;
    QSUUID mId = QSUUIDTools::FromString("0f8c2b1e-4a5d-4c3b-9e2f-7a6b5c4d3e2f");

    // Defined further down, because turning a CountingDelegate pointer into its base needs the
    // complete class.
    QSCommandDelegate<FakeTarget>* GetCommandDelegate() const;
    QSUUID GetSubscriberID() const { return mId; }
};

class CountingDelegate : public QSCommandDelegate<FakeTarget> {
public:
    bool RequestToken(FakeTarget* target, QSBaseToken& token) override {
        ++mRequests;
        return QSCommandDelegate::RequestToken(target, token);
    }
    void ReleaseToken(FakeTarget* target, QSBaseToken& token) override {
        ++mReleases;
        // The base gives up the token before the exception is thrown, so a failing release still
        // leaves no current token behind.
        QSCommandDelegate::ReleaseToken(target, token);
        if (mFailRelease)
            throw std::runtime_error("peer gone");
    }
    // The decision that a request depends on: it can refuse by answering false or fail by
    // throwing, and the tests expect different results from the two.
    bool AllowTokenRequest(FakeTarget*) override {
        if (mFail)
            throw std::runtime_error("peer gone");
        return mAllow;
    }

    bool mAllow = true;
    bool mFail = false;
    bool mFailRelease = false;
    int mRequests = 0;
    int mReleases = 0;
};

QSCommandDelegate<FakeTarget>* FakeTarget::GetCommandDelegate() const {
    return mDelegate;
}

// Returns exactly the bytes that the token writes. The stream's scope ends before they are copied,
// so anything its destructor might still write is included.
template <typename Token> std::vector<std::uint8_t> WireBytes(const Token& token) {
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        token.Write(stream);
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(memory.GetData());
    return std::vector<std::uint8_t>(data, data + memory.GetLength());
}

// The local and collaboration delegates of script texts supply the decision.
static_assert(std::is_abstract_v<QSSPTextCommandDelegate>);

} // namespace

TEST(QSObjectDelegateToken, TargetWithoutDelegateIsGrantedWithoutAsking) {
    FakeTarget target;
    QSObjectDelegateToken<FakeTarget, int> token(&target, "Cmd", false, 1);
    EXPECT_TRUE(token.TryAcquire());
    // Acquiring succeeds although nothing was granted, so callers must go by the answer of
    // TryAcquire and not by IsGranted.
    EXPECT_FALSE(token.IsGranted());
}

TEST(QSObjectDelegateToken, DelegateIsAskedOnceAndGetsTheTokenBack) {
    CountingDelegate delegate;
    FakeTarget target{&delegate};
    {
        QSObjectDelegateToken<FakeTarget, int> token(&target, "Cmd", false, 1);
        EXPECT_TRUE(token.TryAcquire());
        // A token that was granted answers again from its own state; the request count stays at 1.
        EXPECT_TRUE(token.TryAcquire());
        EXPECT_EQ(delegate.mRequests, 1);
        EXPECT_EQ(delegate.GetCurrentToken(), &token);
        EXPECT_EQ(delegate.mReleases, 0);
    }
    EXPECT_EQ(delegate.mReleases, 1);
    EXPECT_EQ(delegate.GetCurrentToken(), nullptr);

    delegate.mAllow = false;
    {
        QSObjectTokenBase<FakeTarget> refused(&target, "Cmd", false);
        EXPECT_FALSE(refused.TryAcquire());
        EXPECT_EQ(delegate.GetCurrentToken(), nullptr);
    }
    EXPECT_EQ(delegate.mReleases, 1); // a refused token gives nothing back
}

TEST(QSObjectDelegateToken, HoldingTokenStaysCurrentThroughNestedCommands) {
    CountingDelegate delegate;
    FakeTarget target{&delegate};
    // The true makes this a holding token: while it lives, later requests are allowed but do not
    // replace it as the current one.
    QSObjectTokenBase<FakeTarget> outer(&target, "Group", true);
    ASSERT_TRUE(outer.TryAcquire());
    EXPECT_TRUE(delegate.IsHoldingCurrent());
    {
        QSObjectTokenBase<FakeTarget> nested(&target, "Move", false);
        ASSERT_TRUE(nested.TryAcquire());
        EXPECT_EQ(delegate.GetCurrentToken(), &outer);
    }
    // The nested token has been destroyed by now, and its release must not clear a current token
    // that is not its own.
    EXPECT_EQ(delegate.GetCurrentToken(), &outer);

    // Without the hold, each request takes over the current place.
    CountingDelegate plain;
    FakeTarget other{&plain};
    QSObjectTokenBase<FakeTarget> first(&other, "A", false);
    QSObjectTokenBase<FakeTarget> second(&other, "B", false);
    first.TryAcquire();
    second.TryAcquire();
    EXPECT_EQ(plain.GetCurrentToken(), &second);
}

TEST(QSObjectDelegateToken, DelegateThatFailsToDecideKeepsTheCurrentTokenItHad) {
    CountingDelegate delegate;
    FakeTarget target{&delegate};
    QSObjectTokenBase<FakeTarget> granted(&target, "Typing", false);
    ASSERT_TRUE(granted.TryAcquire());
    delegate.mFail = true;
    {
        QSObjectTokenBase<FakeTarget> failed(&target, "Cut", false);
        // An exception from the decision reaches the caller, unlike one from a release, which
        // happens in a destructor.
        EXPECT_THROW(failed.TryAcquire(), std::runtime_error);
        EXPECT_FALSE(failed.IsGranted());
    }
    // The failed token came and went without touching the current one: it neither took the place
    // nor cleared it.
    EXPECT_EQ(delegate.GetCurrentToken(), &granted);

    delegate.mFail = false;
    QSObjectTokenBase<FakeTarget> next(&target, "Paste", false);
    EXPECT_TRUE(next.TryAcquire());
    // The earlier token is still alive but does not hold, so the new one takes its place.
    EXPECT_EQ(delegate.GetCurrentToken(), &next);
}

TEST(QSObjectDelegateToken, FailingReleaseIsReportedAndNeverLeavesTheDestructor) {
    CountingDelegate delegate;
    FakeTarget target{&delegate};
    delegate.mFailRelease = true;
    // Capturing starts before the block because the message is written when the token is destroyed
    // at its end.
    testing::internal::CaptureStderr();
    {
        QSObjectDelegateToken<FakeTarget, int> token(&target, "Cut", false, 1);
        ASSERT_TRUE(token.TryAcquire());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "peer gone\n");
    EXPECT_EQ(delegate.mReleases, 1);
    EXPECT_EQ(delegate.GetCurrentToken(), nullptr);
}

TEST(QSObjectDelegateToken, DestructionCompletesBeforeReleasing) {
    CountingDelegate delegate;
    FakeTarget target{&delegate};
    std::vector<std::string> order;
    {
        QSObjectDelegateToken<FakeTarget, std::string> token(&target, "Cmd", false, "x");
        token.TryAcquire();
        token.SetCompletionHandler([&](QSBaseToken&) {
            // The handler runs while the release count is still 0, so it can still work under the
            // granted token.
            order.push_back(delegate.mReleases == 0 ? "handler before release" : "late");
        });
    }
    EXPECT_EQ(order, std::vector<std::string>{"handler before release"});
    EXPECT_EQ(delegate.mReleases, 1);

    // The token without arguments releases first and completes in its base.
    order.clear();
    {
        QSObjectTokenBase<FakeTarget> token(&target, "Cmd", false);
        token.TryAcquire();
        token.SetCompletionHandler([&](QSBaseToken&) {
            // The count is 2 here: one release from the first block and one from this token, which
            // has already happened when its handler runs.
            order.push_back(delegate.mReleases == 2 ? "after release" : "early");
        });
    }
    EXPECT_EQ(order, std::vector<std::string>{"after release"});
}

TEST(QSObjectDelegateToken, WireFormByteForByte) {
    FakeTarget target;
    const std::string ab = "ab";
    QSObjectDelegateToken<FakeTarget, int, const std::string&> token(&target, "Cmd", false, 5, ab);
    // The name is a four-byte length, high byte first, and its characters: 0 0 0 3, then Cmd. The
    // int 5 takes four bytes, and the string again a length, 2, and its text, 17 bytes in total.
    // The token's flag is not written.
    EXPECT_EQ(WireBytes(token), (std::vector<std::uint8_t>{0, 0, 0, 3, 'C', 'm', 'd', 0, 0, 0, 5, 0,
                                                           0, 0, 2, 'a', 'b'}));

    QSObjectDelegateToken<FakeTarget, bool, short, unsigned char, QSGenericRange<int>> small(
        &target, "S", false, true, static_cast<short>(-2), static_cast<unsigned char>(0xAB),
        QSGenericRange<int>(1, 2));
    // In order: length 1 and S, true as 0 1, -2 as FF FE in two's complement, and the unsigned
    // char as one byte.
    std::vector<std::uint8_t> expected{0, 0, 0, 1, 'S', 0, 1, 0xFF, 0xFE, 0xAB}; // bool is an int16
    // The range bytes come from the stream's own writer, so this test requires the token to use it
    // without fixing the layout of a range.
    QSMemObject rangeBytes(0, 256);
    {
        QSOStream stream(&rangeBytes);
        stream.WriteRange(QSGenericRange<int>(1, 2));
    }
    const auto* r = reinterpret_cast<const std::uint8_t*>(rangeBytes.GetData());
    expected.insert(expected.end(), r, r + rangeBytes.GetLength());
    EXPECT_EQ(WireBytes(small), expected);
}

TEST(QSObjectDelegateToken, SubscriberTokenPutsTheTargetIdAfterTheName) {
    FakeTarget board;
    QSSubscriberDelegateToken<FakeTarget, int> token(&board, "Align", false, 7);
    // The ID is written as text with a length in front; 0x24 is 36, the characters of a UUID with
    // its hyphens.
    std::vector<std::uint8_t> expected{0, 0, 0, 5, 'A', 'l', 'i', 'g', 'n', 0, 0, 0, 0x24};
    const std::string id = "0f8c2b1e-4a5d-4c3b-9e2f-7a6b5c4d3e2f";
    expected.insert(expected.end(), id.begin(), id.end());
    for (std::uint8_t b : {0, 0, 0, 7})
        expected.push_back(b);
    EXPECT_EQ(WireBytes(token), expected);
}

TEST(QSObjectDelegateToken, RoundTripThroughBytes) {
    FakeTarget board;
    const std::vector<QSUUID> items{QSUUIDTools::Generate(), QSUUIDTools::Generate()};
    QSSubscriberDelegateToken<FakeTarget, double, std::u16string, QSGenericPoint<int>> token(
        &board, "Drag Items", true, 2.5, u"Sz\u00e9ne", QSGenericPoint<int>(3, -4));
    // Appended after construction, this becomes the fourth parameter and is written after the
    // three given above.
    token.AppendParam(std::make_unique<QSTokenParam<std::vector<QSUUID>>>(items));

    QSMemObject memory(0, 256);
    {
        QSOStream out(&memory);
        token.Write(out);
    }
    // Writing left the position at the end, so reading has to start over from 0.
    memory.SetPosition(0);
    QSIStream in(&memory);
    std::string name, subscriber;
    double amount = 0;
    std::u16string text;
    QSGenericPoint<int> point;
    std::vector<QSUUID> readItems;
    // Nothing in the bytes tells the types apart, so the reads must follow the order of writing
    // exactly: name, subscriber ID, then the arguments.
    in.ReadString(name).ReadString(subscriber).ReadDouble(amount).ReadU16String(text);
    in.ReadPoint(point).ReadUUIDList(readItems);
    EXPECT_EQ(name, "Drag Items");
    EXPECT_EQ(subscriber, QSUUIDTools::ToString(board.mId));
    EXPECT_EQ(amount, 2.5);
    EXPECT_EQ(text, u"Sz\u00e9ne");
    EXPECT_EQ(point, QSGenericPoint<int>(3, -4));
    EXPECT_EQ(readItems, items);
    // Reaching the end shows that the token wrote nothing beyond what was read back.
    EXPECT_TRUE(memory.AtEnd());
    EXPECT_EQ(token.GetParams().size(), 4u);
}

TEST(QSObjectDelegateToken, AHeldTokenTakesNewArgumentsWithinThoseItHolds) {
    FakeTarget target;
    QSObjectDelegateToken<FakeTarget, int> token(&target, "Cmd", false, 5);
    token.ReplaceParam(0, std::make_unique<QSTokenParam<int>>(7));
    // The cast is unchecked, so it has to name the type that the parameter was created with.
    EXPECT_EQ(*static_cast<const int*>(token.GetParam(0).GetValue()), 7);
    EXPECT_EQ(WireBytes(token),
              (std::vector<std::uint8_t>{0, 0, 0, 3, 'C', 'm', 'd', 0, 0, 0, 7}));
    // With one parameter, index 0 is valid and 1 is the first outside. Replacing does not grow the
    // list; AppendParam does that.
    for (const std::size_t index : {std::size_t{1}, std::size_t{100}}) {
        EXPECT_THROW(token.GetParam(index), std::runtime_error);
        EXPECT_THROW(token.ReplaceParam(index, std::make_unique<QSTokenParam<int>>(1)),
                     std::runtime_error);
    }
}
