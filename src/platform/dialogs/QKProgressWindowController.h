// The Qt window of an open progress display: a caption, a bar and a Cancel button. It repaints
// whenever it changes, so that it stays current while the main thread is busy with the work it
// shows.
#pragma once

#include "platform/dialogs/QSProgressWindow.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

class QKProgressWindowController : public QSProgressWindowController {
public:
    // The window's Cancel button calls the display's Cancel. The parent may be null.
    QKProgressWindowController(QSProgressWindow& display, QWidget* parent);
    ~QKProgressWindowController() override;

    bool HasWindow() const override { return mWindow != nullptr; }
    void SetCaption(const std::string& caption) override;
    void ShowWindow() override;
    void HideWindow() override;
    void SetCancelHidden(bool hidden) override;
    void SetIndeterminate(bool indeterminate) override;
    // Qt moves an indeterminate bar by itself whenever events are processed.
    void StartAnimation() override {}
    void SetMinAndMax(double minimum, double maximum) override;
    void IncrementBy(double amount) override;
    void SetValue(double value) override;
    // At most every few hundredths of a second, so that a run of short steps stays fast.
    void DeliverEvents() override;

    QDialog* GetWindow() const { return mWindow; }
    std::string GetCaption() const;
    int GetBarValue() const;

    // A maker for QSProgressWindow whose windows have the parent.
    static QSProgressWindow::ControllerMaker Maker(QWidget* parent);

private:
    void Repaint();

    QPointer<QDialog> mWindow;
    QLabel* mCaption;
    QProgressBar* mBar;
    QPushButton* mCancel;
    bool mIndeterminate = false;
    double mMinimum = 0;
    double mMaximum = 0;
    double mValue = 0;
    QElapsedTimer mSinceEvents;
};
