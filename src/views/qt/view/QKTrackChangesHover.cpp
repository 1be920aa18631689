/*
 * Drives the popover from pointer movement, and only while the text tracks changes. Clicks set the
 * controller's hover block and start a timer that lifts it again.
 */
#include "views/qt/view/QKTrackChangesHover.h"

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/text/QSRozavText.h"
#include "views/panes/StSetDrawPrepMgr.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKViewLocks.h"

QKTrackChangesHover::QKTrackChangesHover(QKRozavTextView& view) : mView(view) {
    if (QKTrackChangesPopoverFactory* factory =
            QSAbstractSingleton<QKTrackChangesPopoverFactory>::Instance())
        mController = factory->MakePopoverController(view);
    mClickBlock.setSingleShot(true);
    mClickBlock.setInterval(kClickBlockMilliseconds);
    // Capturing this is sound because the timer is a member and goes away with the object.
    QObject::connect(&mClickBlock, &QTimer::timeout, [this] {
        if (mController)
            mController->SetHoverBlocked(false);
    });
}

QKTrackChangesHover::~QKTrackChangesHover() = default;

void QKTrackChangesHover::mouseMoved(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!mController || !text || !text->Tracking().IsTrackingChanges())
        return;
    // A shown popover that is blocked stays put, and during the click pause none opens either.
    if ((mController->IsPopoverShown() && mController->IsHoverBlocked()) || isClickBlocking())
        return;
    // The text answers points in this view's coordinates only while it draws into the view.
    const QKDisplayLock display(mView);
    const StSetDrawPrepMgr scope(mView.displayPane(), text.get());
    if (text->IsPointInDrawnControl(point, 0)) {
        mController->HidePopover();
        return;
    }
    if (mController->IsPopoverShown() && mController->ShouldCloseForMouse(point))
        mController->HidePopover();
    // Asked again after the possible hiding above, so one movement can close one change's popover
    // and ask for another's.
    if (!mController->IsPopoverShown())
        mController->ShowPopover(*text, point, std::nullopt, std::nullopt, true);
}

void QKTrackChangesHover::mouseClicked() {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!mController || !text || !text->Tracking().IsTrackingChanges())
        return;
    mController->SetHoverBlocked(true);
    // Starting a running timer restarts it: clicks at 0 and 600 ms block until 1600 ms.
    mClickBlock.start();
}
