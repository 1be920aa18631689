// The track-changes popover on Qt: the controller of one text view shows its popover over the
// view's window, hides it when the text changes, the selection leaves the change or the text
// scrolls 50 or more, and tests the pointer against the change and the funnel toward the
// popover.
#pragma once

#include "core/notify/QSObserver.h"
#include "views/qt/view/QKTrackChangesPopoverFactory.h"

#include <QPointer>

#include <memory>

class QKRozavTextView;
class QKTrackChangesPopoverViewController;
class QSSPText;

class QKTrackChangesPopoverController : public QKTrackChangesPopoverBase {
public:
    // How far the text may scroll, in either coordinate, before the popover closes.
    static constexpr int kClosingScrollDistance = 50;
    // How far beyond the change's side the pointer's funnel ends.
    static constexpr int kApexOffset = 14;

    explicit QKTrackChangesPopoverController(QKRozavTextView& view);
    ~QKTrackChangesPopoverController() override;

    void HidePopover() override;
    bool IsPopoverShown() override;
    void ScrollPositionChanged(const QSGenericPoint<int>& position) override;
    bool ShowPopoverView(const QSTrackChangesPopoverData& data, bool delayed) override;
    bool ShouldCloseForMouse(const QSGenericPoint<int>& point) override;

    QKRozavTextView& textView() const { return mView; }
    // The view's text when it is a script text, else null.
    QSSPText* scriptText() const;
    // Null until a change was first shown, and once its window deleted it.
    QKTrackChangesPopoverViewController* viewController() const;
    bool isPopupTimerRunning() const;

private:
    // Forwards the view's text's scrolls, changes and selections to the controller.
    class NotificationObserver : public QSObserver {
    public:
        explicit NotificationObserver(QKTrackChangesPopoverController& controller);
        ~NotificationObserver() override;
        void Notify(const QSNotification& notification) override;

    private:
        QKTrackChangesPopoverController& mController;
    };

    QKRozavTextView& mView;
    std::unique_ptr<NotificationObserver> mObserver;
    QPointer<QKTrackChangesPopoverViewController> mViewController;
};

// Installed at start-up: every text view made from then on has its popover.
class QKTrackChangesPopoverControllerFactory : public QKTrackChangesPopoverFactory {
public:
    [[nodiscard]] std::unique_ptr<QKTrackChangesPopoverBase>
    MakePopoverController(QKRozavTextView& view) override;
};

void QKInstallTrackChangesPopover();
