/*
 * Decides when the tracked change popover of one text view appears and goes. ShowPopoverView
 * creates the popover on first use, then shows it at once or starts its delay timer. A nested
 * observer listens for scrolling, edits and selection changes, and passes on those of the view's
 * own text, which may hide the popover. ShouldCloseForMouse supplies the geometry with which the
 * base class judges the pointer. A factory, installed as a singleton, makes one controller per
 * view.
 */
#include "revisions/qt/QKTrackChangesPopoverController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "revisions/qt/QKTrackChangesPopoverViewController.h"
#include "script/text/QSSPText.h"
#include "views/qt/view/QKRozavTextView.h"

#include <cstdlib>

namespace {

// Each name here needs its own branch in Notify, or it arrives and is ignored.
constexpr const char* kObservedNames[] = {QSNotificationNames::kScrollPositionChanged,
                                          QSNotificationNames::kTextChanged,
                                          QSNotificationNames::kSelectionChanged};

} // namespace

QKTrackChangesPopoverController::NotificationObserver::NotificationObserver(
    QKTrackChangesPopoverController& controller)
    : mController(controller) {
    for (const char* name : kObservedNames)
        QSNotificationCenter::The().AddObserver(this, name, nullptr);
}

QKTrackChangesPopoverController::NotificationObserver::~NotificationObserver() {
    QSNotificationCenter::The().RemoveObserver(this, "");
}

void QKTrackChangesPopoverController::NotificationObserver::Notify(
    const QSNotification& notification) {
    // Fetched afresh for each notification instead of being kept, and checked because the view may
    // have no text.
    const std::shared_ptr<QSRozavText> text = mController.textView().rozavText();
    // Only the view's own text: another document's edits leave this popover alone.
    if (!text || notification.GetSubject() != text->AsSubject())
        return;
    // Held as a std::string so that the comparisons below are by content, not by pointer.
    const std::string name = notification.GetName();
    if (name == QSNotificationNames::kScrollPositionChanged)
        mController.ScrollPositionChanged(text->GetScroller().GetScrollPosition());
    else if (name == QSNotificationNames::kTextChanged)
        mController.HidePopover();
    else if (name == QSNotificationNames::kSelectionChanged)
        mController.SelectionChanged(text->GetSelection());
}

QKTrackChangesPopoverController::QKTrackChangesPopoverController(QKRozavTextView& view)
    : mView(view), mObserver(std::make_unique<NotificationObserver>(*this)) {}

QKTrackChangesPopoverController::~QKTrackChangesPopoverController() {
    // The observer goes first, so no notification can reach the controller while the popover is
    // being deleted. If no popover was ever made, the delete does nothing.
    mObserver.reset();
    delete mViewController.data();
}

// Null when the view has no text or its text is not a script.
QSSPText* QKTrackChangesPopoverController::scriptText() const {
    return dynamic_cast<QSSPText*>(mView.rozavText().get());
}

QKTrackChangesPopoverViewController* QKTrackChangesPopoverController::viewController() const {
    return mViewController;
}

bool QKTrackChangesPopoverController::isPopupTimerRunning() const {
    return mViewController && mViewController->isPopupTimerRunning();
}

void QKTrackChangesPopoverController::HidePopover() {
    // Hovering is released in every case, even when there is no popover to close.
    SetHoverBlocked(false);
    if (!mViewController)
        return;
    // A popover still waiting for its delay only loses its timer.
    if (!IsPopoverShown() || mViewController->isPopupTimerRunning()) {
        mViewController->clearTimer();
        return;
    }
    mViewController->closePopover();
}

bool QKTrackChangesPopoverController::IsPopoverShown() {
    return mViewController && mViewController->isVisible();
}

void QKTrackChangesPopoverController::ScrollPositionChanged(const QSGenericPoint<int>& position) {
    const QSGenericPoint<int>& shown = GetScrollPosition();
    // The popover stays only while both axes are within the distance; moving by exactly that
    // distance on one axis is enough to hide it.
    if (std::abs(position.x - shown.x) < kClosingScrollDistance &&
        std::abs(position.y - shown.y) < kClosingScrollDistance)
        return;
    HidePopover();
}

bool QKTrackChangesPopoverController::ShowPopoverView(const QSTrackChangesPopoverData& data,
                                                      bool delayed) {
    // Made when first needed: most views never show a tracked change.
    if (!mViewController)
        mViewController = new QKTrackChangesPopoverViewController(*this);
    // Set before showing or starting the timer, since the popover object is reused and would
    // otherwise still hold the previous change.
    mViewController->setData(data);
    if (delayed) {
        mViewController->startPopupTimer();
    } else {
        mViewController->show();
        // Blocks hovering only for a popover shown at once; a delayed one has merely started its
        // timer. HidePopover lifts the block.
        SetHoverBlocked(true);
    }
    return true;
}

bool QKTrackChangesPopoverController::ShouldCloseForMouse(const QSGenericPoint<int>& point) {
    if (!mViewController)
        return true;
    const QSGenericRect<int>& rect = mViewController->rect();
    // The popover's left edge, in the view's coordinates.
    const int popoverLeft = mView.mapFromGlobal(mViewController->mapToGlobal(QPoint(0, 0))).x();
    // The apex lies on the side where the popover stands: for a rect at x 100, a popover at 160
    // puts it past the right edge, one at 40 before the left edge. Its height is the top of a
    // popover centred on the rect: y 200, height 20 and a popover 80 high give 200 + 10 - 40 =
    // 170.
    const QSGenericPoint<int> apex(popoverLeft > rect.x ? rect.GetRight() + kApexOffset
                                                        : rect.x - kApexOffset,
                                   rect.y + rect.height / 2 - mViewController->height() / 2);
    return ShouldCloseForPointer(point, rect, apex);
}

std::unique_ptr<QKTrackChangesPopoverBase>
QKTrackChangesPopoverControllerFactory::MakePopoverController(QKRozavTextView& view) {
    return std::make_unique<QKTrackChangesPopoverController>(view);
}

// Code that knows only the QKTrackChangesPopoverFactory interface gets Qt controllers once this
// has run. The singleton takes over ownership of the factory.
void QKInstallTrackChangesPopover() {
    QSAbstractSingleton<QKTrackChangesPopoverFactory>::Install(
        std::make_unique<QKTrackChangesPopoverControllerFactory>());
}
