#include "views/qt/view/QKRozavTextView.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/prefs/QSPreference.h"
#include "core/textstreams/QSLogStream.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/qt/QKStyleBridge.h"
#include "views/qt/utils/QKCursorRects.h"
#include "views/qt/utils/QKGraphicsSwapper.h"
#include "views/qt/utils/QKImageResizeCursors.h"
#include "views/qt/utils/QKRozavCaretView.h"
#include "views/qt/utils/QKRozavViewObserver.h"
#include "views/qt/utils/QKViewGeometry.h"
#include "views/qt/view/QKAccessibleTextEvents.h"
#include "views/qt/view/QKCocoaPaintSurface.h"
#include "views/qt/view/QKDragAndDrop.h"
#include "views/qt/view/QKInputMethod.h"
#include "views/qt/view/QKKeyEntry.h"
#include "views/qt/view/QKMouseEntry.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKTextInput.h"
#include "views/qt/view/QKTrackChangesHover.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/zoom/QSScalingMenuCommand.h"
#include "views/zoom/QSZoomLadder.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <cmath>
#include <optional>

namespace {

// Where the image shows the text's caret when the engine's idea of it is true; null when none.
// An inactive text keeps its caret marked shown when it went inactive outside a drawing pass,
// yet no drawing shows that caret again: the image must not keep it either.
QRect ShownCaret(QSRozavText& text) {
    pg_device_rect caret;
    if (!text.IsTextActive() || !PgEngineIsCaretShown(text.GetRozavRef()) ||
        !PgEngineGetCaretRect(text.GetRozavRef(), &caret))
        return {};
    return QRectF(QPointF(caret.left, caret.top), QPointF(caret.right, caret.bottom))
        .toAlignedRect();
}

// For one drawing pass over part of the view: the engine draws only the lines and pages that
// meet it, since the rest of the image stays as it is.
class DrawingLimit {
public:
    DrawingLimit(mem_reference record, const QRect& part) : mRecord(record) {
        PgEngineLimitDrawing(record, {part.top(), part.left(), part.top() + part.height(),
                                      part.left() + part.width()});
    }
    ~DrawingLimit() { PgEngineLimitDrawing(mRecord, rectangle{}); }
    DrawingLimit(const DrawingLimit&) = delete;
    DrawingLimit& operator=(const DrawingLimit&) = delete;

private:
    mem_reference mRecord;
};

} // namespace

QRect QKRozavTextView::shownHighlight(QSRozavText& text) {
    rectangle bounds;
    if (!PgEngineGetHighlightBounds(text.GetRozavRef(), &bounds))
        return {};
    // The outline and the rounding of a scaled view reach a little past the bounds.
    constexpr int kOutline = 2;
    return QRectF(QPointF(bounds.left, bounds.top), QPointF(bounds.right, bounds.bottom))
        .toAlignedRect()
        .adjusted(-kOutline, -kOutline, kOutline, kOutline);
}

QKRozavTextView::QKRozavTextView(QWidget* parent)
    : QWidget(parent), mTextInput(std::make_unique<QKTextInput>(*this)),
      mKeyEntry(std::make_unique<QKKeyEntry>(*this, *mTextInput)),
      mMouseEntry(std::make_unique<QKMouseEntry>(*this)),
      mDragAndDrop(std::make_unique<QKDragAndDrop>(*this)),
      qkCaretView(new QKRozavCaretView(this)) {
    // The image holds every pixel of the view: Qt need not clear what it covers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    new QKCursorRects(this, [this](QKCursorRects& rects) { resetCursorRects(rects); });
    MakeGraphicsRef();
    createDisplayPane();
    mTrackChangesHover = std::make_unique<QKTrackChangesHover>(*this);
    connect(this, &QKRozavTextView::shownTextChanged, this, [this] {
        if (mAccessibleEvents)
            mAccessibleEvents->Post();
    });
}

// The popover and then the pane go first: the pane detaches its text from this view's surface.
QKRozavTextView::~QKRozavTextView() {
    mAccessibleEvents.reset();
    mTrackChangesHover.reset();
    mDisplayPane.reset();
    while (mFocusDepth > 0)
        unlockFocus();
}

std::unique_ptr<QKRozavTextPP> QKRozavTextView::createDisplayPaneImp() {
    return std::make_unique<QKRozavTextPP>(this);
}

void QKRozavTextView::createDisplayPane() {
    // Virtual calls in the base's constructor reach this class; derived views call it again.
    mDisplayPane.reset();
    mDisplayPane = createDisplayPaneImp();
}

void QKRozavTextView::setTheRozavText(const std::weak_ptr<QSRozavText>& text) {
    const std::shared_ptr<QSRozavText> bound = text.lock();
    if (!bound) {
        if (const std::shared_ptr<QSRozavText> shown = rozavText()) {
            if (shown->GetDrawPrepMgr() == mDisplayPane.get())
                shown->SetDrawPrepMgr(nullptr);
        }
        mDisplayPane->Connect({});
        mObserver.reset();
        mAccessibleEvents.reset();
        return;
    }
    mDisplayPane->Connect(bound);
    mObserver = std::make_unique<QKRozavUtils::QKRozavViewObserver>(this, bound);
    mAccessibleEvents = std::make_unique<QKAccessibleTextEvents>(this, bound);
    // The cursors and targets of the text shown before are no longer this text's.
    if (QKCursorRects* rects = QKCursorRects::Of(this))
        rects->Invalidate();
    MakeGraphicsRef();
    mDisplayPane->ActivatePaintSurface();
}

std::shared_ptr<QSRozavText> QKRozavTextView::rozavText() const {
    return mDisplayPane ? mDisplayPane->Lock() : nullptr;
}

void QKRozavTextView::hideCursorUntilMouseMoves() {
    setCursor(Qt::BlankCursor);
}

QSPaintSurface QKRozavTextView::paintSurface() {
    // The text takes the pane's scroll position from its surface: a surface without it would
    // scroll the text back to the top whenever the pane puts it in again.
    const QSGenericPoint<int> scroll =
        mDisplayPane ? mDisplayPane->GetScrollPosition() : QSGenericPoint<int>{};
    return QSPaintSurface(std::make_unique<QKCocoaPaintSurface>(this, &mPainter, scroll, 1.0));
}

bool QKRozavTextView::lockFocusIfCanDraw() {
    if (mImage.isNull())
        return false;
    if (mFocusDepth == 0 && !mPainter.begin(&mImage))
        return false;
    ++mFocusDepth;
    return true;
}

void QKRozavTextView::unlockFocus() {
    if (mFocusDepth == 0 || --mFocusDepth > 0)
        return;
    mPainter.end();
    // The engine draws into the image only within a drawing pass, and a pass shows what it
    // drew: what a lock's edits changed was asked to be drawn again, and only that is copied.
}

void QKRozavTextView::setNeedsDisplayInRect(const QRect& rect) {
    const QRect inside = rect & this->rect();
    if (inside.isEmpty())
        return;
    mNeedsDisplay += inside;
    update(inside);
}

void QKRozavTextView::setNeedsDisplay() {
    if (const std::shared_ptr<QSRozavText> text = rozavText())
        text->Drawing().TakeRepaint();
    setNeedsDisplayInRect(rect());
}

void QKRozavTextView::noteTextChanged() {
    if (mTextChangePending)
        return;
    mTextChangePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mTextChangePending = false;
            emit shownTextChanged();
        },
        Qt::QueuedConnection);
}

void QKRozavTextView::MakeGraphicsRef() {
    const QSize size = this->size();
    if (size.width() <= 0 || size.height() <= 0) {
        mImage = QImage();
        mNeedsDisplay = QRegion();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (mFocusDepth > 0)
        mPainter.end();
    // Opaque, in the window's own format: the paint event copies it into the window's backing
    // store line by line, where an image with alpha would be blended pixel by pixel.
    mImage = QImage(QSize(static_cast<int>(std::lround(size.width() * ratio)),
                          static_cast<int>(std::lround(size.height() * ratio))),
                    QImage::Format_RGB32);
    mImage.setDevicePixelRatio(ratio);
    mImage.fill(palette().color(QPalette::Base));
    if (mFocusDepth > 0)
        mPainter.begin(&mImage);
    mNeedsDisplay = QRegion(rect());
    update();
}

void QKRozavTextView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MakeGraphicsRef();
    if (mDisplayPane)
        mDisplayPane->ActivatePaintSurface();
}

void QKRozavTextView::paintEvent(QPaintEvent* event) {
    if (mImage.isNull())
        return;
    syncCaret();
    const QRegion redraw = mNeedsDisplay & event->region();
    if (!redraw.isEmpty()) {
        mNeedsDisplay -= redraw;
        const std::shared_ptr<QSRozavText> text = rozavText();
        for (const QRect& dirty : redraw) {
            if (text)
                DrawText(*text, dirty);
        }
    }
    QPainter widget(this);
    const qreal ratio = mImage.devicePixelRatio();
    for (const QRect& exposed : event->region()) {
        const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                            exposed.height() * ratio);
        widget.drawImage(QRectF(exposed), mImage, source);
    }
    DrawFocusRing(widget);
}

void QKRozavTextView::DrawFocusRing(QPainter& widget) {
    // The ring is drawn on the widget, never into the image, so it goes with the focus.
    if (!mSharesWindow || !isActiveWindow() || window()->focusWidget() != this)
        return;
    constexpr qreal kRingWidth = 2;
    widget.save();
    widget.setPen(QPen(palette().color(QPalette::Highlight), kRingWidth));
    widget.setBrush(Qt::NoBrush);
    const qreal inset = kRingWidth / 2;
    widget.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    widget.restore();
}

void QKRozavTextView::setSharesWindow(bool shares) {
    if (shares == mSharesWindow)
        return;
    mSharesWindow = shares;
    update();
}

bool QKRozavTextView::updateCommand(QSCommandUIObject& command) {
    if (command.GetTag() == kThesaurusCommand) {
        command.SetEnabled(hasSelectedWord());
        return true;
    }
    return updateFormatCommand(command) || mDisplayPane->UpdateCommand(command);
}

void QKRozavTextView::DrawText(QSRozavText& text, const QRect& dirty) {
    // The paint event shows the image itself: no further update is asked for.
    if (mImage.isNull() || (mFocusDepth == 0 && !mPainter.begin(&mImage)))
        return;
    ++mFocusDepth;
    mPainter.save();
    mPainter.setClipRect(dirty);
    // The caret is drawn by inverting its pixels: a shown caret the fill paints over must count
    // as hidden while the text is drawn, or the engine's own hiding would ink it in again.
    // A view without the focus is drawn without the caret, and leaves the engine believing
    // what the image of the focused pane of the text shows.
    const bool focused = mDisplayPane->IsFocused();
    std::optional<PgEngineCaretSuppression> otherPanesCaret;
    if (!focused)
        otherPanesCaret.emplace(text.GetRozavRef());
    const bool caretPaintedOver =
        focused &&
        PgEngineForgetCaretWithin(text.GetRozavRef(), {double(dirty.left()), double(dirty.top()),
                                                       double(dirty.left() + dirty.width()),
                                                       double(dirty.top() + dirty.height())});
    mPainter.fillRect(dirty, mDrawBackground ? QKToQColor(text.GetBackgroundColor())
                                             : palette().color(QPalette::Base));
    {
        const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
        const QSDrawPrepGuard scope(text.GetDrawPrepMgr(), true);
        QKRozavUtils::QKGraphicsSwapper swapper(text.GetRozavRef(), &mPainter, QRectF(dirty));
        const QSPaintSurface remembered = text.GetPaintSurface();
        const bool replaced = !remembered.IsValid() && !isActiveWindow();
        if (replaced) {
            QSLog("Drawing with an invalid paint surface.");
            text.SetPaintSurface(QSPaintSurface(), false);
        }
        {
            const DrawingLimit limit(text.GetRozavRef(), dirty);
            text.DrawInGraphics(swapper.GetGraphics());
        }
        // The fill took that part of the caret off the image; inverted again within the clip,
        // it is whole again, and the image shows what the engine believes.
        if (caretPaintedOver)
            PgEngineDrawCaret(text.GetRozavRef(), kPgCursorShow);
        // What waited for this pass, the caret's blink among it.
        mDisplayPane->RunDeferredDraws();
        mCaretOnImage = CaretForImage(text);
        mSelectionOnImage = shownHighlight(text);
        if (replaced)
            text.SetPaintSurface(remembered, false);
        mDisplayPane->DrawGuideLine(mPainter);
    }
    mPainter.restore();
    if (--mFocusDepth == 0)
        mPainter.end();
}

QRect QKRozavTextView::CaretForImage(QSRozavText& text) const {
    return mDisplayPane->IsFocused() ? ShownCaret(text) : QRect();
}

void QKRozavTextView::drawDeferred() {
    // A caret out of step with the image is drawn again first, so that the blink starts from
    // the truth.
    if (syncCaret())
        repaint();
    DrawInPass([this](QSRozavText&) { mDisplayPane->RunDeferredDraws(); });
}

void QKRozavTextView::DrawInPass(const std::function<void(QSRozavText&)>& draw) {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text || !lockFocusIfCanDraw())
        return;
    {
        const auto pass = QSRozavDrawingGuard::Make(text->GetRozavRef());
        const QSDrawPrepGuard scope(text->GetDrawPrepMgr(), true);
        QKRozavUtils::QKGraphicsSwapper swapper(text->GetRozavRef(), &mPainter, QRectF(rect()));
        draw(*text);
        mCaretOnImage = CaretForImage(*text);
        mSelectionOnImage |= shownHighlight(*text);
    }
    unlockFocus();
    // The pass may have drawn anywhere in the view.
    update();
}

bool QKRozavTextView::syncCaret() {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text)
        return false;
    const QRect caret = CaretForImage(*text);
    if (caret == mCaretOnImage)
        return false;
    // Mostly the line drawn again for a key holds both places already: no pass is added.
    for (const QRect& place : {mCaretOnImage, caret}) {
        if (!QRegion(place).subtracted(mNeedsDisplay).isEmpty())
            setNeedsDisplayInRect(place);
    }
    return true;
}

void QKRozavTextView::resetCursorRects(QKCursorRects& rects) {
    rects.Add(rect(), mDragAndDrop->IsDragging() ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (const std::shared_ptr<QSRozavText> text = rozavText())
        QKRozavUtils::AddResizeCursorsToView(this, *text);
}

void QKRozavTextView::keyPressEvent(QKeyEvent* event) {
    mKeyEntry->KeyDown(*event);
}

void QKRozavTextView::keyReleaseEvent(QKeyEvent* event) {
    mKeyEntry->KeyUp(*event);
}

void QKRozavTextView::insertTab() {
    mKeyEntry->DoCommand(QKResponderCommand::kInsertTab, nullptr);
}

void QKRozavTextView::insertNewline() {
    mKeyEntry->DoCommand(QKResponderCommand::kInsertNewline, nullptr);
}

void QKRozavTextView::inputMethodEvent(QInputMethodEvent* event) {
    QKInputMethod::Deliver(*this, *mTextInput, *event);
    event->accept();
}

QVariant QKRozavTextView::inputMethodQuery(Qt::InputMethodQuery query) const {
    return QKInputMethod::Query(const_cast<QKRozavTextView&>(*this), *mTextInput, query);
}

bool QKRozavTextView::isMouseDownPending() const {
    return mMouseEntry->IsMouseDownPending();
}

QObject* QKRozavTextView::viewController() const {
    for (const QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (QObject* controller = QKResponderChain::GetController(widget))
            return controller;
    }
    return nullptr;
}

void QKRozavTextView::mousePressEvent(QMouseEvent* event) {
    mTrackChangesHover->mouseClicked();
    mMouseEntry->Press(*event);
}

void QKRozavTextView::mouseDoubleClickEvent(QMouseEvent* event) {
    mMouseEntry->Press(*event);
}

void QKRozavTextView::mouseMoveEvent(QMouseEvent* event) {
    mMouseEntry->Move(*event);
    if (event->buttons() == Qt::NoButton) {
        const QPointF point = event->position();
        mTrackChangesHover->mouseMoved({static_cast<int>(point.x()), static_cast<int>(point.y())});
    }
}

QKTrackChangesPopoverBase* QKRozavTextView::trackChangesPopoverController() const {
    return mTrackChangesHover->controller();
}

void QKRozavTextView::mouseReleaseEvent(QMouseEvent* event) {
    mMouseEntry->Release(*event);
}

void QKRozavTextView::dragEnterEvent(QDragEnterEvent* event) {
    mDragAndDrop->Enter(*event);
}

void QKRozavTextView::dragMoveEvent(QDragMoveEvent* event) {
    mDragAndDrop->Move(*event);
}

void QKRozavTextView::dragLeaveEvent(QDragLeaveEvent*) {
    mDragAndDrop->Leave();
}

void QKRozavTextView::dropEvent(QDropEvent* event) {
    mDragAndDrop->Drop(*event);
}

void QKRozavTextView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (mSharesWindow)
        update();
    // A menu that closes gives the focus back: nothing changed for the text.
    if (event->reason() != Qt::PopupFocusReason)
        SetTextActive(true);
}

bool QKRozavTextView::HoldsTheFocusForAWhile(const QWidget* widget) {
    return widget != nullptr && (widget->window()->windowType() == Qt::Popup ||
                                 !QKResponderChain::AcceptsFirstResponder(*widget));
}

void QKRozavTextView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (mSharesWindow)
        update();
    mMouseEntry->EndPress();
    // A menu or a list that pops up, the menu bar walked by keys and a placard take the focus
    // only for a while: the view stays the window's first responder.
    if (event->reason() == Qt::PopupFocusReason ||
        HoldsTheFocusForAWhile(QApplication::focusWidget()))
        return;
    mDisplayPane->SaveSelection();
    SetTextActive(false);
}

void QKRozavTextView::SetTextActive(bool active) {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text)
        return;
    // The caret shows, or goes, at once.
    DrawInPass([active](QSRozavText& shown) { shown.SetActive(active); });
    if (text->IsTextActive() != active)
        text->SetActive(active);
    setNeedsDisplay();
}

void QKRozavTextView::magnifyWithEvent(double magnification) {
    bool disabled = false;
    QSPreference().GetBool(QSPreferenceKeys::kTrackpadMagnificationDisabled, disabled);
    QKRozavTextPP* pane = displayPane();
    if (disabled || pane == nullptr || magnification == 0)
        return;
    const int current = pane->GetScaling();
    const int scaling =
        magnification > 0 ? QSZoomNextScaling(current) : QSZoomPreviousScaling(current);
    if (scaling == current)
        return;
    // The controller focuses the pane and fits the view and its scrollers to the new scale.
    QObject* controller = viewController();
    if (controller != nullptr && QKResponderChain::RespondsToAction(controller, "setZoom")) {
        QMetaObject::invokeMethod(controller, "setZoom", Q_ARG(int, scaling));
    } else {
        pane->Focus();
        QSScalingMenuCommand(*pane, scaling).Execute();
    }
    update();
}

bool QKRozavTextView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::UngrabMouse:
    case QEvent::WindowDeactivate:
        mMouseEntry->EndPress();
        break;
    case QEvent::KeyPress: {
        // Tab and Shift+Tab are the script's keys, never a move of the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            syncCaret();
            return true;
        }
        break;
    }
    case QEvent::NativeGesture: {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture)
            break;
        magnifyWithEvent(gesture->value());
        event->accept();
        return true;
    }
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (mKeyEntry->ShortcutOverride(*key)) {
            key->accept();
            return true;
        }
        key->ignore();
        return true;
    }
    default:
        break;
    }
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        syncCaret();
        break;
    default:
        break;
    }
    return handled;
}

void QKRozavTextView::wheelEvent(QWheelEvent* event) {
    // The unit codes of the text's scrolling: 2 scrolls up (or left), 1 down (or right).
    constexpr int kNotch = 120;
    constexpr int kUnitBack = 2;
    constexpr int kUnitForward = 1;
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text)
        return;
    event->accept();
    // The engine draws the scroll as it makes it, into the image.
    const bool locked = lockFocusIfCanDraw();
    const QPoint pixels = event->pixelDelta();
    if (!pixels.isNull()) {
        const QSGenericPoint<int> position = text->GetScroller().GetScrollPosition();
        if (pixels.y() != 0)
            mDisplayPane->ScrollToCoordinate(true, std::max(0, position.y - pixels.y()));
        if (pixels.x() != 0)
            mDisplayPane->ScrollToCoordinate(false, std::max(0, position.x - pixels.x()));
    } else {
        mWheelRest += event->angleDelta();
        for (bool vertical : {true, false}) {
            int& rest = vertical ? mWheelRest.ry() : mWheelRest.rx();
            while (rest >= kNotch || rest <= -kNotch) {
                mDisplayPane->ScrollByUnit(rest > 0 ? kUnitBack : kUnitForward, vertical);
                rest += rest > 0 ? -kNotch : kNotch;
            }
        }
    }
    if (locked)
        unlockFocus();
}
