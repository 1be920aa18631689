// The progress display of a window with a caption, a bar and an optional Cancel button. The
// platform layer draws the window through a controller; this class decides when it opens and
// what it shows.
#pragma once

#include "core/ui/QSProgressDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class QSProgressWindow;

// The platform's window of one open progress display; destroying it closes the window.
class QSProgressWindowController {
public:
    virtual ~QSProgressWindowController() = default;

    // False when the window could not be loaded.
    virtual bool HasWindow() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Brings the window to the front and keeps its bar moving while the main thread is busy.
    virtual void ShowWindow() = 0;
    // Ends any modal session and orders the window out.
    virtual void HideWindow() = 0;
    virtual void SetCancelHidden(bool hidden) = 0;
    virtual void SetIndeterminate(bool indeterminate) = 0;
    virtual void StartAnimation() = 0;
    virtual void SetMinAndMax(double minimum, double maximum) = 0;
    virtual void IncrementBy(double amount) = 0;
    virtual void SetValue(double value) = 0;
    // Lets the window take the clicks, and draw the changes, that came while the main thread
    // was busy.
    virtual void DeliverEvents() {}
};

class QSProgressWindow : public QSProgressDialog {
public:
    // Makes the controller of a newly opened window; its Cancel button calls Cancel.
    using ControllerMaker =
        std::function<std::unique_ptr<QSProgressWindowController>(QSProgressWindow&)>;

    QSProgressWindow(QSProgressBarKind kind, std::function<void()> cancelAction,
                     ControllerMaker makeController);
    ~QSProgressWindow() override;

    void SetRange(const QSGenericRange<int>& range) override;
    void Increment(int step) override;
    void SetCaption(const std::string& caption) override { SetMessage(caption); }
    void SetPercent(int percent) override;
    void SetMessage(const std::string& message) override;
    // Only the cancel action reports a cancel.
    bool IsCancelled() override { return false; }
    void SetMinAndLength(int minimum, int length) override;
    void Advance(int step) override { Increment(step); }
    void Refresh() override;
    void SetCancelAction(std::function<void()> action) override {
        mCancelAction = std::move(action);
    }

    // The Cancel button: hides the window, then runs the cancel action.
    void Cancel();
    bool IsOpen() const { return mController != nullptr; }

private:
    ControllerMaker mMakeController;
    std::unique_ptr<QSProgressWindowController> mController; // empty until the display opens
    bool mIndeterminate;
    bool mOpensForAnyRange;
    double mMaximum = 0;
    std::function<void()> mCancelAction;
};
