/*
 * Checks window numbering, the byte form of a saved window state, its restoring, and the window
 * that does nothing. A state goes from a window through Write into a memory object and returns
 * through Read. Restoring changes the window only if the state is valid.
 */
#include "core/ui/QSWindow.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/FakeWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<unsigned char> Bytes(const QSMemObject& data) {
    return std::vector<unsigned char>(data.GetData(), data.GetData() + data.GetLength());
}

} // namespace

TEST(QSWindow, EveryWindowTakesTheNextId) {
    FakeWindow first;
    QSNullWindow second;
    // Compares two neighbours and not fixed numbers, since windows made by earlier tests in the
    // same run have taken ids too.
    EXPECT_EQ(second.GetWindowId(), first.GetWindowId() + 1);
    EXPECT_GE(first.GetWindowId(), 1);
}

TEST(QSWindow, StateStreamFormAndRoundTrip) {
    FakeWindow window;
    // The frame is left, top, width and height, but the stream holds edges: 10 + 300 = 310 is
    // written as 1, 54 (256 + 54).
    window.mFrame = {10, 20, 300, 400};
    window.mState = kQSWindowMinimised;
    QSMemObject data(0, 256);
    {
        QSOStream out(&data);
        window.Write(out);
    }
    // The leading length of 22 counts what follows it: 16 bytes of frame, 4 of state and 2 of
    // visibility.
    const std::vector<unsigned char> expected = {
        0, 0, 0, 22,               // object length
        0, 0, 0, 10, 0, 0, 0, 20,  // left, top
        0, 0, 1, 54, 0, 0, 1, 164, // right 310, bottom 420
        0, 0, 0, 2,                // minimised
        0, 1,                      // visible
    };
    EXPECT_EQ(Bytes(data), expected);

    FakeWindow restored;
    // Reading uses the same object that was written, so its position has to go back to the start.
    data.SetPosition(0);
    QSIStream in(&data);
    restored.Read(in);
    EXPECT_EQ(restored.mFrame, (QSGenericRect<int>{10, 20, 300, 400}));
    EXPECT_EQ(restored.mState, kQSWindowMinimised);
}

TEST(QSWindow, FieldsMissingAtTheEndKeepTheirValues) {
    // An object holding only the frame, as a shorter writer would leave it.
    QSMemObject data(0, 256);
    {
        QSOStream out(&data);
        // The length of 16 covers just the four edges, so the reader finds no state or visibility
        // and keeps those given to the constructor below.
        out.WriteInt32(16);
        out.WriteRect({5, 6, 7, 8});
    }
    data.SetPosition(0);
    QSIStream in(&data);
    QSWindowState state(kQSWindowNormal, {}, true);
    in.ReadObject(state);
    EXPECT_EQ(state.GetFrame(), (QSGenericRect<int>{5, 6, 7, 8}));
    EXPECT_EQ(state.GetWindowState(), kQSWindowNormal);
    EXPECT_TRUE(state.IsVisible());
}

TEST(QSWindow, RestoringAnInvalidStateLeavesTheWindowAlone) {
    FakeWindow window;
    window.RestoreState(QSWindowState());
    // The frame and the visibility are usable, but without a window state the whole is invalid and
    // not even the frame is applied.
    window.RestoreState(QSWindowState(kQSWindowNoState, {9, 9, 9, 9}, true));
    EXPECT_EQ(window.mChanges, 0);
    EXPECT_EQ(window.mFrame, (QSGenericRect<int>{1, 2, 3, 4}));

    window.RestoreState(QSWindowState(kQSWindowNormal, {9, 9, 9, 9}, false));
    EXPECT_EQ(window.mFrame, (QSGenericRect<int>{9, 9, 9, 9}));
    EXPECT_EQ(window.mChanges, 2);
}

TEST(QSWindow, NullWindowAnswersNothing) {
    QSNullWindow window;
    window.SetTitle("ignored");
    window.Show();
    EXPECT_EQ(window.GetTitle(), "");
    EXPECT_FALSE(window.IsVisible());
    EXPECT_FALSE(window.GetState().IsValid());
    EXPECT_EQ(window.GetWindowState(), kQSWindowNoState);
    EXPECT_EQ(window.GetFrame(), QSGenericRect<int>());
    EXPECT_FALSE(window.GetDefaultState().IsValid());
}
