/*
 * Drives a progress window against a fake controller, so that opening, moving, cancelling and
 * closing can be checked without a screen. MakeWindow hands the window a factory; when the window
 * decides to open, the factory builds a FakeController, which writes what it is told into a
 * ControllerState owned by the test. Because that state lives outside the controller, it can still
 * be read after the controller has been destroyed. The state must therefore be declared before the
 * window that reports to it.
 */
#include "platform/dialogs/QSProgressWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ControllerState {
    int opened = 0;
    int closed = 0;
    bool visible = false;
    bool cancelHidden = false;
    bool indeterminate = false;
    bool animating = false;
    std::string caption;
    double minimum = 0, maximum = 0, value = 0;
};

class FakeController : public QSProgressWindowController {
public:
    // Construction counts as an opening and destruction as a closing, so the two counters show how
    // many controllers were made and how many are gone.
    explicit FakeController(ControllerState& state) : mState(state) { ++mState.opened; }
    ~FakeController() override { ++mState.closed; }
    bool HasWindow() const override { return true; }
    void SetCaption(const std::string& caption) override { mState.caption = caption; }
    void ShowWindow() override { mState.visible = true; }
    void HideWindow() override { mState.visible = false; }
    void SetCancelHidden(bool hidden) override { mState.cancelHidden = hidden; }
    void SetIndeterminate(bool indeterminate) override { mState.indeterminate = indeterminate; }
    void StartAnimation() override { mState.animating = true; }
    void SetMinAndMax(double minimum, double maximum) override {
        mState.minimum = minimum;
        mState.maximum = maximum;
    }
    // Adds to the value last set, so a bar at 15 moved by 2 reads 17.
    void IncrementBy(double amount) override { mState.value += amount; }
    void SetValue(double value) override { mState.value = value; }

private:
    ControllerState& mState;
};

// The factory keeps a reference to the state, not a copy, so the state has to outlive the returned
// window.
QSProgressWindow MakeWindow(ControllerState& state, QSProgressBarKind kind,
                            std::function<void()> cancel = nullptr) {
    return QSProgressWindow(kind, std::move(cancel), [&state](QSProgressWindow&) {
        return std::make_unique<FakeController>(state);
    });
}

} // namespace

TEST(QSProgressWindow, DisplayThatIsNotDeterminateOpensOnlyForAnEmptyRange) {
    ControllerState state;
    {
        // The inner scope ends the window's life before the closing is counted below.
        QSProgressWindow window = MakeWindow(state, QSProgressBarKind::kBusyForEmptyRange);
        // A range of 0 to 10 has a length, so this kind of bar builds no controller and the
        // caption has nowhere to show.
        window.SetRange({0, 10});
        window.SetCaption("Saving");
        EXPECT_FALSE(window.IsOpen());
        EXPECT_EQ(state.opened, 0);

        window.SetRange({0, 0});
        window.SetCaption("Saving");
        EXPECT_TRUE(state.visible);
        EXPECT_EQ(state.caption, "Saving");
        EXPECT_TRUE(state.indeterminate);
        EXPECT_TRUE(state.animating);
        EXPECT_FALSE(window.IsCancelled());
    }
    EXPECT_EQ(state.closed, 1);
}

TEST(QSProgressWindow, DeterminateBarFollowsPercentIncrementsAndFinish) {
    ControllerState state;
    QSProgressWindow window = MakeWindow(state, QSProgressBarKind::kFilling);
    window.Increment(3); // not open yet: nothing to move
    QSProgressInterface::StartProgress(window, "Printing", {10, 30});
    EXPECT_EQ(state.minimum, 10);
    EXPECT_EQ(state.maximum, 30);
    EXPECT_FALSE(state.indeterminate);
    // Half of the maximum 30 is 15; the percentage is not taken of the span from 10 to 30, which
    // would give 20.
    window.SetPercent(50);
    EXPECT_EQ(state.value, 15);
    window.Advance(2);
    EXPECT_EQ(state.value, 17);
    // Finishing moves the bar from 17 to its maximum, 30.
    window.Finish();
    EXPECT_EQ(state.value, 30);

    window.SetRange({0, 4}); // a second opening replaces the window
    EXPECT_EQ(state.opened, 2);
    EXPECT_EQ(state.closed, 1);
}

TEST(QSProgressWindow, CancelHidesTheWindowAndRunsTheAction) {
    ControllerState state;
    QSProgressWindow plain = MakeWindow(state, QSProgressBarKind::kBusyForEmptyRange);
    plain.SetRange({0, 0});
    EXPECT_TRUE(state.cancelHidden);
    // With no action given the stored function is empty, and calling an empty std::function
    // throws, so Cancel has to pass it over.
    plain.Cancel();

    int cancels = 0;
    // A second state keeps the two windows' records apart.
    ControllerState withAction;
    QSProgressWindow cancellable =
        MakeWindow(withAction, QSProgressBarKind::kBusyForEmptyRange, [&] { ++cancels; });
    cancellable.SetRange({0, 0});
    cancellable.SetMessage("Comparing");
    EXPECT_FALSE(withAction.cancelHidden);
    cancellable.Cancel();
    EXPECT_FALSE(withAction.visible);
    EXPECT_EQ(cancels, 1);
}
