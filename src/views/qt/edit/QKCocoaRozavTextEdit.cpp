/*
 * Connects the engine's text edit to a Qt widget, turning Qt events into engine calls and engine
 * redraws into widget updates. Input handlers pass the event to the text and then ask for a
 * repaint; the drawing itself happens in Paint, the one place where the shared painter is begun
 * and ended. Work the engine defers between paints is kept until the next Paint, which Perform
 * requests. Gaining and losing the focus also starts and ends the spelling check. The widget is
 * held by a guarded pointer, so its methods test for null before using it.
 */
#include "views/qt/edit/QKCocoaRozavTextEdit.h"

#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"
#include "core/spelling/QSSpellingParts.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/text/QSRozavText.h"
#include "views/qt/utils/QKGraphicsSwapper.h"
#include "views/qt/view/QKCocoaPaintSurface.h"
#include "views/qt/view/QKViewInput.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

namespace {

// The editing keys a field takes, as the key map names them.
std::optional<int32_t> KeyCodeOf(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QSKeyMap::kEnter;
    // The names differ from Qt's: the key map's kDelete is Backspace, and the Delete key is
    // kFwdDelete.
    case Qt::Key_Backspace:
        return QSKeyMap::kDelete;
    case Qt::Key_Delete:
        return QSKeyMap::kFwdDelete;
    case Qt::Key_Left:
        return QSKeyMap::kLeftArrow;
    case Qt::Key_Right:
        return QSKeyMap::kRightArrow;
    case Qt::Key_Up:
        return QSKeyMap::kUpArrow;
    case Qt::Key_Down:
        return QSKeyMap::kDownArrow;
    case Qt::Key_Home:
        return QSKeyMap::kHome;
    case Qt::Key_End:
        return QSKeyMap::kEnd;
    default:
        // No code means that KeyPress falls back on the characters the event carries.
        return std::nullopt;
    }
}

} // namespace

QKCocoaRozavTextEdit::QKCocoaRozavTextEdit() = default;

QKCocoaRozavTextEdit::~QKCocoaRozavTextEdit() {
    // The text is shared and may outlive this edit, so a pointer back to it must not stay behind.
    // Another edit's registration is left alone.
    if (QSRozavText* text = GetRozavText(); text != nullptr && text->GetDrawPrepMgr() == this)
        text->SetDrawPrepMgr(nullptr);
}

void QKCocoaRozavTextEdit::Paint(bool focused) {
    QSRozavText* text = GetRozavText();
    // Beginning the painter is tested last, so that no early return leaves it active.
    if (!mView || text == nullptr || !mPainter.begin(mView))
        return;
    {
        // The guard and the swapper live in an inner block because both must be gone before the
        // painter ends; the swapper, made last, goes first.
        const auto pass = QSRozavDrawingGuard::Make(text->GetRozavRef());
        QKRozavUtils::QKGraphicsSwapper swapper(text->GetRozavRef(), &mPainter,
                                                QRectF(mView->rect()));
        Draw(swapper.GetGraphics(), focused);
        // Runs after the text is drawn, so the deferred drawing lands on top, and while the
        // painter is still active.
        RunDeferredDraws();
    }
    mPainter.end();
}

void QKCocoaRozavTextEdit::Perform() {
    // The base's idle work comes first, as it may add the deferred draws that are tested below.
    QSRozavTextEdit::Perform();
    // A hidden widget gets no pass: what it would draw is of no use, and would pile up.
    if (!mView || !mView->isVisible())
        ClearDeferredDraws();
    else if (HasDeferredDraws())
        mView->update();
}

bool QKCocoaRozavTextEdit::KeyPress(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        SendEscapeKey();
        return true;
    }
    // The pane's owner moves between its fields; Shift+Tab arrives as a back tab.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        // Shift+Tab is recognised in either form, as a back tab or as Tab with the Shift modifier.
        SendTabKey(event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier));
        return true;
    }
    // Comes before the key lookup, so Ctrl+Left is left to the widget too. Alt is not tested: a
    // character typed with it goes into the text.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    if (const std::optional<int32_t> code = KeyCodeOf(event.key())) {
        HandleKey(QSKey(*code));
    } else {
        const QString typed = event.text();
        // Modifier keys give no text and control characters are not printable; neither may reach
        // the text. Only the first character is judged.
        if (typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        HandleKey(QSKey(typed.toStdString()));
    }
    Redraw();
    return true;
}

void QKCocoaRozavTextEdit::InsertComposedText(const QString& text) {
    if (text.isEmpty())
        return;
    // The whole composed string goes in as one key, in UTF-8, even when it holds several
    // characters.
    HandleKey(QSKey(text.toStdString()));
    Redraw();
}

void QKCocoaRozavTextEdit::MousePress(const QMouseEvent& event, int clickCount) {
    HandleMouseDown(QKViewInput::MouseEvent(event, clickCount));
    Redraw();
}

void QKCocoaRozavTextEdit::MouseMove(const QMouseEvent& event) {
    HandleMouseDragged(QKViewInput::MouseEvent(event, 0));
    Redraw();
}

void QKCocoaRozavTextEdit::MouseRelease(const QMouseEvent& event) {
    HandleMouseUp(QKViewInput::MouseEvent(event, 0));
    Redraw();
}

void QKCocoaRozavTextEdit::FocusIn() {
    ActivatePaintSurface();
    GainFocus();
    StartSpelling();
    Redraw();
}

void QKCocoaRozavTextEdit::FocusOut() {
    // Before the caret goes back to the start: the last pass leaves no word out.
    StopSpelling();
    LoseFocus();
    // The listeners hear of the loss after the edit has dealt with it, with the spelling check
    // already ended.
    SendLoseFocus();
    Redraw();
}

void QKCocoaRozavTextEdit::StartSpelling() {
    // Locked for this call only. If the provider has gone, the edit still takes the focus but its
    // spelling is not checked.
    const std::shared_ptr<QSAutoSpellCheckerProvider> provider = mSpellingProvider.lock();
    const std::shared_ptr<QSRozavText> text = GetRozavTextShared();
    if (!provider || !text || GetSpelling() == nullptr)
        return;
    GetSpelling()->StartCardCheck(*provider, text);
}

void QKCocoaRozavTextEdit::StopSpelling() {
    // The provider is not consulted, so a check can be ended even if the provider went away while
    // it ran.
    if (GetSpelling() != nullptr)
        GetSpelling()->EndCardCheck(GetRozavText());
}

QSGenericRect<int> QKCocoaRozavTextEdit::GetBounds() {
    if (!mView)
        return {};
    // In the widget's own coordinates, hence the zero origin; SetFrame, by contrast, places the
    // widget within its parent.
    return {0, 0, mView->width(), mView->height()};
}

QSGenericRect<int> QKCocoaRozavTextEdit::AdjustTextRect(const QSGenericRect<int>& rect) {
    const QSGenericRect<int> inset = GetInsets();
    // A 200 by 100 rectangle at 0, 0 with insets x 4, y 3, width 2 and height 1 becomes 190 by 93
    // at 4, 3.
    return {rect.x + inset.x, rect.y + inset.y, rect.width - 2 * inset.x - inset.width,
            rect.height - 2 * inset.y - inset.height};
}

bool QKCocoaRozavTextEdit::IsFocused() {
    return mView && mView->hasFocus();
}

void QKCocoaRozavTextEdit::Redraw() {
    if (mView)
        mView->update();
}

void QKCocoaRozavTextEdit::ActivatePaintSurface() {
    if (QSRozavText* text = GetRozavText())
        text->SetPaintSurface(MakePaintSurface(), false);
}

QSUndoable* QKCocoaRozavTextEdit::GetUndoable() {
    return GetRozavText();
}

void QKCocoaRozavTextEdit::AttachToView(void* view, bool attach) {
    // The cast neither checks nor adjusts the pointer, so it must have been made from a QWidget
    // pointer. Null leaves the edit without a widget.
    mView = static_cast<QWidget*>(view);
    if (attach && mView)
        SetBounds(GetBounds());
}

void QKCocoaRozavTextEdit::SetFrame(const QSGenericRect<int>& rect) {
    if (mView)
        mView->setGeometry(rect.x, rect.y, rect.width, rect.height);
}

QSGraphics QKCocoaRozavTextEdit::MakeGraphics() {
    return QSGraphics();
}

QSPaintSurface QKCocoaRozavTextEdit::MakePaintSurface() {
    // The surface is given the address of the member painter, which can draw only while Paint has
    // it begun.
    return QSPaintSurface(
        std::make_unique<QKCocoaPaintSurface>(mView, &mPainter, QSGenericPoint<int>{}, 1.0));
}
