#include "views/qt/view/QKRozavTextPP.h"

#include "core/app/QSApp.h"
#include "core/commands/QSCommand.h"
#include "core/events/QSClock.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSMouseEvent.h"
#include "core/events/QSPlatformInput.h"
#include "core/geometry/QSRoundToInt.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/textstreams/QSLogStream.h"
#include "editing/keys/QSKeyHandlerFactory.h"
#include "editing/keys/QSNavigationKeyHandlerFactory.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/typing/QSRozavMouseListener.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSTextEvent.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/panes/StSetDrawPrepMgr.h"
#include "views/qt/utils/QKViewGeometry.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKScriptContextMenu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>

#include <cstdlib>

namespace {

using namespace QSNotificationNames;

// What the view's controller follows: the text's content and its selection.
constexpr int kShownReasons =
    QSRozavTextInvalidation::kTextChangedReason | QSRozavTextInvalidation::kSelectionReason;
// The button the core numbers 1 is the right one, which opens the context menu.
constexpr int kContextMenuButton = 1;
// The function keys the pane answers itself, by the core's key codes.
constexpr int32_t kFunctionKey1 = 0x2000D;
constexpr int32_t kFunctionKey4 = 0x20010;
// The virtual key codes of the modifier keys themselves.
constexpr uint16_t kCommandKeyCode = 55;
constexpr uint16_t kShiftKeyCode = 56;
constexpr uint16_t kOptionKeyCode = 58;
constexpr uint16_t kControlKeyCode = 59;

uint32_t FlagsOfModifierKey(uint16_t platformKeyCode) {
    switch (platformKeyCode) {
    case kCommandKeyCode:
        return QSPlatformInput::kCommandFlag;
    case kOptionKeyCode:
        return QSPlatformInput::kOptionFlag;
    case kShiftKeyCode:
        return QSPlatformInput::kShiftFlag;
    case kControlKeyCode:
        return QSPlatformInput::kControlFlag;
    default:
        return 0;
    }
}

} // namespace

QKRozavTextPP::QKRozavTextPP(QKRozavTextView* view) : mView(view) { Init(); }

QKRozavTextView* QKRozavTextPP::GetView() const {
    return mView;
}

QKRozavTextPP::~QKRozavTextPP() {
    ReleaseEventTarget();
    if (const std::shared_ptr<QSRozavText> text = Lock()) {
        if (text->GetDrawPrepMgr() == this) {
            text->SetPaintSurface(QSPaintSurface(), false);
            text->SetDrawPrepMgr(nullptr);
        }
    }
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QKRozavTextPP::Init() {
    SetKeyHandlerFactory(
        std::make_unique<QSKeyHandlerFactory>(std::make_unique<QSNavigationKeyHandlerFactory>()));
    mGuideLine = -1;
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSDisplayPane* subject = this;
    center.AddObserver(this, kAppearanceChanged, subject);
    center.AddObserver(this, kPaneDeactivated, subject);
    center.AddObserver(this, kPaneActivated, subject);
    // Every text's: the pane may get its text only later.
    center.AddObserver(this, QSShowLinkMessage::kName, nullptr);
}

void QKRozavTextPP::Connect(std::weak_ptr<QSRozavText> text) {
    ReleaseEventTarget();
    const std::shared_ptr<QSRozavText> alive = text.lock();
    QSSocket<QSRozavText>::Connect(alive ? std::move(text) : std::weak_ptr<QSRozavText>());
    SetMouseListener(alive ? std::make_shared<QSRozavMouseListener>(alive) : nullptr);
}

void QKRozavTextPP::Rebind(std::weak_ptr<QSRozavText> text) {
    Init();
    Connect(std::move(text));
}

void QKRozavTextPP::Notify(const QSNotification& notification) {
    if (notification.GetName() == kAppearanceChanged)
        SyncSelectionFromText();
    else if (notification.GetName() == QSShowLinkMessage::kName)
        ShowLinks(notification);
    else {
        if (notification.GetName() == kTextChanged)
            FollowOtherPanesEdit(notification);
        QSTextDisplay::Notify(notification);
    }
}

void QKRozavTextPP::FollowOtherPanesEdit(const QSNotification& notification) {
    // The text's event target is told what changed and draws it, and the engine's changed
    // lines are where that pane shows them: a second pane of the text, scrolled its own way,
    // draws itself whole at its next paint. What the engine gathered stays the target's.
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text || !mView || notification.GetSubject() != text->AsSubject() ||
        text->Drawing().GetEventTarget() == this)
        return;
    mView->setNeedsDisplayInRect(mView->rect());
    // It shows the text at the scroll position the edit leaves, and keeps that as its own once
    // the edit is done: the text does not jump when this pane takes it over.
    QMetaObject::invokeMethod(
        mView.data(),
        [view = mView] {
            QKRozavTextPP* pane = view ? view->displayPane() : nullptr;
            const std::shared_ptr<QSRozavText> shown = pane ? pane->Lock() : nullptr;
            if (!shown || shown->Drawing().GetEventTarget() == pane)
                return;
            const QSGenericPoint<int> position = shown->GetScroller().GetScrollPosition();
            if (position == pane->mScrollPosition)
                return;
            pane->mScrollPosition = position;
            pane->DidScroll();
        },
        Qt::QueuedConnection);
}

void QKRozavTextPP::ShowLinks(const QSNotification& notification) {
    const std::shared_ptr<QSRozavText> text = Lock();
    auto* script = dynamic_cast<QSSPText*>(text.get());
    const auto* message = dynamic_cast<const QSShowLinkMessage*>(notification.GetMessage());
    if (script == nullptr || message == nullptr || message->GetLink() == nullptr || !mView ||
        notification.GetSubject() != text->AsSubject())
        return;
    QSSPParagraphRun* shown = nullptr;
    script->GetTextData().GetParagraphDataMgr().VisitParagraphRuns(
        qs::textinterface::range::DOCUMENT, [&](QSSPParagraphRun& run) {
            for (const auto& [id, link] : run.GetLinks())
                if (&link == message->GetLink())
                    shown = &run;
            return shown != nullptr ? kVisitStop : kVisitContinue;
        });
    if (shown != nullptr)
        mView->showLinksForParagraphRun(*shown);
}

bool QKRozavTextPP::IsFocused() { return mView && mView->window()->focusWidget() == mView; }

QSTextInterface* QKRozavTextPP::GetTextInterface() { return Lock().get(); }

QSGenericRect<int> QKRozavTextPP::GetBounds() {
    return mView ? QKViewGeometry::FromQRect(mView->rect()) : QSGenericRect<int>{};
}

void QKRozavTextPP::Redraw() {
    if (mView)
        mView->setNeedsDisplay();
}

void QKRozavTextPP::SetScrollPosition(const QSGenericPoint<int>& position) {
    if (position == mScrollPosition)
        return;
    Redraw();
    mScrollPosition = position;
    DidScroll();
    QSNotificationCenter::The().PostNotification(kScrollPositionChanged,
                                                      static_cast<QSDisplayPane*>(this));
}

QSScrollable* QKRozavTextPP::GetScrollable() {
    const std::shared_ptr<QSRozavText> text = Lock();
    return text ? &text->GetScroller() : nullptr;
}

QSUndoable* QKRozavTextPP::GetUndoable() { return Lock().get(); }

QSPaintSurface QKRozavTextPP::GetPaintSurface() {
    return mView ? mView->paintSurface() : QSPaintSurface();
}

void QKRozavTextPP::ActivatePaintSurface() {
    if (const std::shared_ptr<QSRozavText> text = Lock()) {
        text->SetPaintSurface(GetPaintSurface(), false);
        text->Drawing().SetEventTarget(this);
    }
}

void QKRozavTextPP::ReleaseEventTarget() {
    if (const std::shared_ptr<QSRozavText> text = Lock()) {
        if (text->Drawing().GetEventTarget() == this)
            text->Drawing().SetEventTarget(nullptr);
    }
}

void QKRozavTextPP::HandleTextEvent(const QSTextEvent& event) {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text || !mView)
        return;
    // Inside a drawing pass the engine draws what changes itself.
    if (!PgEngineIsActive(text->GetRozavRef()))
        RedrawChanges();
    else if ((event.GetReasons() & kShownReasons) != 0)
        mView->noteTextChanged();
}

void QKRozavTextPP::Perform() {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text || !mView || !mView->isActiveWindow() || !IsFocused())
        return;
    if (!text->IsTextActive())
        return;
    // The idle work queues the blink with this pane, whichever display prepares the text's
    // drawing otherwise, and the pane draws it from its queue.
    const StSetDrawPrepMgr preparing(this, text.get());
    {
        const StSuspendTextDrawing suspended(*text, false);
        QSTextPane::Perform();
    }
    // The image keeps what was drawn, so the blink queued by the idle work is drawn into it at
    // once. A pass over the caret would only show it again and start its blink afresh, and
    // drawing the whole view twice a second is wasted on a long script.
    mView->drawDeferred();
}

void QKRozavTextPP::MouseDragged(const QSMouseEvent& event) {
    HandleMouseDragged(event);
    SyncScrollPosition();
}

void QKRozavTextPP::PrepareDraw() {
    if (mView && !mView->lockFocusIfCanDraw() && mView->window()->isVisible())
        QSLog("Unable to lock focus when preparing to draw.");
    QSTextDisplay::PrepareDraw();
}

void QKRozavTextPP::FinishDraw() {
    if (mView && mView->isFocusView())
        mView->unlockFocus();
    else if (mView && mView->window()->isVisible())
        QSLog("View was not focused after drawing.");
    QSTextDisplay::FinishDraw();
}

void QKRozavTextPP::OnFirstDraw() {
    if (mView)
        mView->lockFocusIfCanDraw();
}

void QKRozavTextPP::OnLastDraw() {
    if (mView && mView->isFocusView())
        mView->unlockFocus();
}

bool QKRozavTextPP::MouseDown(const QSMouseEvent& event) {
    if (!Lock())
        return false;
    // Wayland and X11 may report the activation after the press: a press counts as made in an
    // active application, and focuses its pane first.
    Focus();
    if (event.GetButton() == kContextMenuButton) {
        OpenContextMenu(event.GetLocation());
        return true;
    }
    HandleMouseDown(event);
    RedrawChanges();
    return true;
}

void QKRozavTextPP::OpenContextMenu(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text || !mView)
        return;
    auto menu = std::make_shared<QKScriptContextMenu>(point, point, mView);
    const std::weak_ptr<QSRozavText> weak = text;
    // The click's selection is made in a drawing pass of the view, and the menu shown once the
    // click has been handled: the menu's own event loop must not run inside the press.
    DeferDraw([weak, menu](QSDrawPrepMgr&) {
        if (weak.expired())
            return;
        menu->SelectAtClick();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, menu] {
                if (!weak.expired())
                    menu->Show();
            },
            Qt::QueuedConnection);
    });
    mView->drawDeferred();
}

void QKRozavTextPP::MouseUp(const QSMouseEvent& event) {
    if (!Lock() || event.GetButton() == kContextMenuButton)
        return;
    HandleMouseUp(event);
}

bool QKRozavTextPP::HandleKeyEvent(const QSKey& key, uint32_t modifierFlags) {
    if (!Lock())
        return false;
    ActivatePaintSurface();
    const bool locked = mView && mView->lockFocusIfCanDraw();
    const bool handled = RunKey(key, modifierFlags);
    if (locked)
        mView->unlockFocus();
    return handled;
}

bool QKRozavTextPP::InsertKey(const QSKey& key) {
    if (!Lock())
        return false;
    ActivatePaintSurface();
    return RunKey(key, FlagsOfModifierKey(key.GetPlatformKeyCode()));
}

bool QKRozavTextPP::RunKey(const QSKey& key, uint32_t flags) {
    QSKeyEvent event((flags & QSPlatformInput::kCommandFlag) != 0,
                     (flags & QSPlatformInput::kOptionFlag) != 0,
                     (flags & QSPlatformInput::kShiftFlag) != 0, QSClock(), key, std::string(),
                     (flags & QSPlatformInput::kControlFlag) != 0);
    if (mView)
        mView->hideCursorUntilMouseMoves();
    const bool handled = HandleKey(event);
    const bool function = HandleFunctionKey(event);
    RedrawChanges();
    return handled || function;
}

bool QKRozavTextPP::HandleFunctionKey(QSKeyEvent& event) {
    const int32_t code = event.GetKey().GetKeyCode();
    if (event.WasEaten() || !event.GetKey().IsFunctionKey() || code < kFunctionKey1 ||
        code > kFunctionKey4)
        return false;
    if (code == kFunctionKey1) {
        QSApp* app = QSApp::Instance();
        return app != nullptr && app->PerformCommandWithID(kQSUndoCommand, true);
    }
    // F2, F3 and F4 cut, copy and paste in the pane.
    return ExecuteCommand(kQSCutCommand + (code - kFunctionKey1 - 1));
}

void QKRozavTextPP::SetCaretState(int16_t state) {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text)
        return;
    ActivatePaintSurface();
    const bool locked = mView && mView->lockFocusIfCanDraw();
    PgEngineDrawCaret(text->GetRozavRef(), state);
    if (locked)
        mView->unlockFocus();
}

void QKRozavTextPP::RedrawChanges() {
    // The engine draws only inside a drawing pass over the view's image: what the edit changed
    // is drawn through it at the next paint. That is the lines the engine gathered, and a
    // selection's highlight where the image shows it and where it is now; the whole view for a
    // change of look or scroll, or a change the engine gathered nothing for. The caret's old
    // and new places are the view's own to draw again.
    // While the text's drawing is held back, the engine has not yet gathered what the edits
    // changed: whoever resumes it asks again.
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text || !mView || text->IsDrawingSuspended())
        return;
    const QSRozavTextInvalidation::Repaint repaint = text->Drawing().TakeRepaint();
    if ((repaint.reasons & kShownReasons) != 0)
        mView->noteTextChanged();
    const bool lines = repaint.lines.width > 0 && repaint.lines.height > 0;
    const bool whole =
        (repaint.reasons & (QSRozavTextInvalidation::kAppearanceReason |
                            QSRozavTextInvalidation::kScrollReason)) != 0 ||
        ((repaint.reasons & QSRozavTextInvalidation::kTextChangedReason) != 0 && !lines);
    if (whole) {
        mView->setNeedsDisplay();
        return;
    }
    if (lines)
        mView->setNeedsDisplayInRect(QKViewGeometry::ToQRect(repaint.lines));
    RedrawSelection();
}

void QKRozavTextPP::RedrawSelection() {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text || !mView)
        return;
    mView->setNeedsDisplayInRect(mView->selectionOnImage());
    mView->setNeedsDisplayInRect(QKRozavTextView::shownHighlight(*text));
}

void QKRozavTextPP::DrawGuideLine(QPainter& painter) {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (mGuideLine == -1 || !text || !mView)
        return;
    const int x = mGuideLine - GetBaseScaling() * text->Pages().GetPageAreaBounds().x / 1000;
    painter.save();
    painter.setPen(Qt::gray);
    painter.drawLine(x, mView->height(), x, 0);
    painter.restore();
}

void QKRozavTextPP::SaveSelection() {
    const std::shared_ptr<QSRozavText> text = Lock();
    RecordSelection(text ? text->GetRange(qs::textinterface::range::SELECTION)
                         : QSResolvedRange{2147483647, 0});
}

void QKRozavTextPP::Update() {
    SyncSelectionFromText();
    SyncScrollPosition();
    if (mView && mView->window()->isVisible()) {
        const QSDrawPrepGuard scope(this, true);
    }
}

void QKRozavTextPP::BoundsChangedWithoutRedraw() {
    if (const std::shared_ptr<QSRozavText> text = Lock()) {
        const StSuspendTextDrawing suspended(*text, false);
        QSTextDisplay::BoundsChanged();
    }
}

QSGenericRect<int> QKRozavTextPP::GetScreenBounds() {
    if (!mView)
        return {};
    const QPoint origin = mView->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), mView->width(), mView->height()};
}

void QKRozavTextPP::ScrollByUnit(int unitCode, bool vertical) {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text)
        return;
    text->GetScroller().ScrollByUnits(vertical ? 0 : unitCode, vertical ? unitCode : 0);
    SyncScrollPosition();
}

void QKRozavTextPP::ScrollToCoordinate(bool vertical, int value) {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text)
        return;
    QSGenericPoint<int> position = text->GetScroller().GetScrollPosition();
    (vertical ? position.y : position.x) = value;
    text->GetScroller().SetScrollPosition(position);
    SyncScrollPosition();
}

void QKRozavTextPP::Focus() {
    if (!mView)
        return;
    QWidget* window = mView->window();
    window->activateWindow();
    window->raise();
    mView->setFocus(Qt::OtherFocusReason);
}

int QKRozavTextPP::GetScaling() {
    const std::shared_ptr<QSRozavText> text = Lock();
    return text ? text->GetScaling() : 0;
}

// A script's zoom is built on the scaling the engine draws at, which takes in the screen's
// resolution; a plain engine text answers its one scaling.
int QKRozavTextPP::GetBaseScaling() {
    const std::shared_ptr<QSRozavText> text = Lock();
    return text ? text->GetEffectiveScaling() : 0;
}

QSParagraphDesc QKRozavTextPP::GetParagraphDesc(const QSRangeSpec& range) {
    const std::shared_ptr<QSRozavText> text = Lock();
    return text ? text->GetParagraphSpec(range) : QSParagraphDesc();
}

void QKRozavTextPP::SetParagraphDesc(const QSParagraphDesc& desc, const QSRangeSpec& range) {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text)
        return;
    text->SetParagraphSpec(desc, range);
    QSNotificationCenter::The().PostNotification(kTextChanged, text->AsSubject());
    RedrawChanges();
}

QSGenericRect<int> QKCentredPageRect(const QSGenericRect<int>& pageArea, int scaling,
                                     int viewWidth) {
    const double scale = scaling / 1000.0;
    const int left = QSRoundToInt(pageArea.x * scale);
    const int top = QSRoundToInt(pageArea.y * scale);
    const int right = QSRoundToInt((pageArea.x + pageArea.width) * scale);
    const int bottom = QSRoundToInt((pageArea.y + pageArea.height) * scale);
    const int width = std::abs(right - left);
    const int height = std::abs(bottom - top);
    const int x = viewWidth / 2 - width / 2;
    return {x < 0 ? 0 : x, std::min(top, bottom), width, height};
}

QSGenericRect<int> QKRozavTextPP::GetPageRect() {
    const std::shared_ptr<QSRozavText> text = Lock();
    if (!text)
        return {};
    return QKCentredPageRect(text->Pages().GetPageAreaBounds(), GetBaseScaling(),
                             mView ? mView->width() : 0);
}

std::vector<QSTabstop> QKRozavTextPP::GetTabStops(const QSRangeSpec& range) {
    const std::shared_ptr<QSRozavText> text = Lock();
    return text ? text->Formats().GetTabStops(range) : std::vector<QSTabstop>();
}

void QKRozavTextPP::SetTabStop(const QSTabstop& tab, const QSRangeSpec& range) {
    if (const std::shared_ptr<QSRozavText> text = Lock())
        text->Formats().SetTabStop(tab, range);
}

double QKRozavTextPP::GetDefaultTabSpacing(const QSRangeSpec& range) {
    const std::shared_ptr<QSRozavText> text = Lock();
    return text ? text->Formats().GetDefaultTabSpacing(range) : 0;
}

void QKRozavTextPP::ShowGuide(int x) {
    mGuideLine = x;
    if (mView)
        mView->display();
}

void QKRozavTextPP::HideGuide() {
    mGuideLine = -1;
    if (mView)
        mView->display();
}

bool QKRozavTextPP::IsSelectionShown() {
    const std::shared_ptr<QSRozavText> text = Lock();
    return text && text->IsTextActive();
}

bool QKRozavTextPP::IsReadOnly() {
    const std::shared_ptr<QSRozavText> text = Lock();
    return text && text->IsReadOnly();
}
