// The popover of one tracked change: who made it and when, the change itself and the Accept,
// Reject, Previous and Next buttons. It is a child frame laid over the text view's window, not
// a window of its own, so that it sits where it is put on every desktop and never takes the
// keyboard focus from the text.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "script/trackchanges/QSTrackChangesPopoverController.h"

#include <QFrame>
#include <QTimer>

class QKTrackChangesPopoverController;
class QLabel;
class QToolButton;

class QKTrackChangesPopoverViewController : public QFrame {
    Q_OBJECT

public:
    // The delay of a popover asked for by hovering.
    static constexpr int kPopupDelayMilliseconds = 500;
    // The grey of the time: 32896 of 65535 in each component.
    static constexpr int kTimeStampGrey = 32896;
    static constexpr int kWriterPointSize = 12;

    explicit QKTrackChangesPopoverViewController(QKTrackChangesPopoverController& controller);
    ~QKTrackChangesPopoverViewController() override;

    // The change to show next.
    void setData(const QSTrackChangesPopoverData& data);
    const QSGenericRect<int>& rect() const { return mData.rect; }

    void startPopupTimer();
    void clearTimer();
    bool isPopupTimerRunning() const { return mPopupTimer.isActive(); }
    // Fills the popover and shows it beside the change, while the keyboard focus is in the text
    // view or the popover.
    void show();
    void closePopover();

    QLabel* writerField() const { return mWriterField; }
    QLabel* timeStampField() const { return mTimeStampField; }
    QLabel* changesField() const { return mChangesField; }
    QToolButton* acceptButton() const { return mAcceptButton; }
    QToolButton* rejectButton() const { return mRejectButton; }
    QToolButton* previousButton() const { return mPreviousButton; }
    QToolButton* nextButton() const { return mNextButton; }

protected:
    // A key closes the popover and is typed into the text.
    void keyPressEvent(QKeyEvent* event) override;
    // Any menu that opens closes the popover.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void performAcceptClick();
    void performRejectClick();
    void performNavigation(bool previous);
    // Right of the change, or left of it when the window has no room on the right.
    void place();

    QKTrackChangesPopoverController& mController;
    QTimer mPopupTimer;
    QSTrackChangesPopoverData mData;
    QLabel* mWriterField;
    QLabel* mTimeStampField;
    QLabel* mChangesField;
    QToolButton* mAcceptButton;
    QToolButton* mRejectButton;
    QToolButton* mPreviousButton;
    QToolButton* mNextButton;
};
