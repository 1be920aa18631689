/*
 * Places the tag popover beside a text range and takes it away again. Show works out the range's
 * rectangle, hands rectangle and range to the view controller and starts its timer; the frame
 * opens itself when that runs out. The scroll position saved by Show is what TextScrolled measures
 * against.
 */
#include "tags/qt/QKTagEditController.h"

#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "spelling/qt/QKSpellingController.h"
#include "tags/qt/QKTagDisplayMgr.h"
#include "tags/qt/QKTagEditViewController.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/script/QSScriptDisplay.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

QKTagEditController::QKTagEditController(QKTagDisplayMgr& displayMgr)
    : QSTagEditController(displayMgr),
      mViewController(new QKTagEditViewController(*this, displayMgr.GetWindowWidget())) {}

QKTagEditController::~QKTagEditController() {
    // The window, as the frame's parent, may have deleted it already; the QPointer is null then
    // and the delete does nothing.
    delete mViewController.data();
}

QKTagDisplayMgr& QKTagEditController::GetQKDisplayMgr() const {
    return static_cast<QKTagDisplayMgr&>(GetDisplayMgr());
}

bool QKTagEditController::IsSpellingWindowVisible() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<const QKSpellingController*>(window) != nullptr)
            return true;
    }
    return false;
}

bool QKTagEditController::Show(const QSResolvedRange& range) {
    if (!CanTag() || mViewController == nullptr)
        return false;
    QSScript* script = GetDisplayMgr().GetScript();
    // The null arm makes the conditional a temporary shared_ptr, which this reference keeps alive
    // until the method returns.
    const std::shared_ptr<QSSPText>& text = script != nullptr ? script->GetSPText() : nullptr;
    auto* pane = dynamic_cast<QKRozavTextPP*>(GetDisplayMgr().GetScriptDisplay());
    QWidget* view = pane != nullptr ? pane->GetView() : nullptr;
    QWidget* window = GetQKDisplayMgr().GetWindowWidget();
    if (!text || view == nullptr || window == nullptr)
        return false;
    mSavedScrollPosition = text->GetScroller().GetScrollPosition();
    QSGenericRect<int> bounds = text->Geometry().GetTextRect(QSRangeSpec(range), true, true);
    bounds.width += 7;
    // The popover is a child of the window, so the text view's coordinates are mapped to the
    // window's.
    const QPoint origin = view->mapTo(window, QPoint(bounds.x, bounds.y));
    mViewController->setRect(QRect(origin, QSize(bounds.width, bounds.height)));
    mViewController->setSelection(range);
    mViewController->startPopupTimer();
    return true;
}

void QKTagEditController::Hide() {
    if (mViewController == nullptr)
        return;
    // closePopover does nothing for a hidden frame, so a pending opening has to be stopped through
    // the timer.
    mViewController->closePopover();
    mViewController->clearTimer();
}

bool QKTagEditController::IsShown() {
    return mViewController != nullptr && mViewController->isShown();
}

void QKTagEditController::RefreshTables() {
    if (!IsShown())
        return;
    // The overlapping tags are fetched first, because both the table rows and the frame's height
    // are made from them.
    mViewController->populateOverlappingDefs();
    mViewController->reloadTables();
    mViewController->extendOrRetractPopoverSize();
}

void QKTagEditController::TextScrolled(const QSGenericPoint<int>& position) {
    // Distance counts from the opening, so small scrolls add up: 49 points on both axes keep the
    // popover, 50 on either hides it.
    if (std::abs(position.y - mSavedScrollPosition.y) < kScrollTolerance &&
        std::abs(position.x - mSavedScrollPosition.x) < kScrollTolerance)
        return;
    Hide();
}
