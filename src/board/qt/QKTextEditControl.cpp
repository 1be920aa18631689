/*
 * Edits one attribute of a card in place, as a line edit filled from a value object and an
 * optional control spec. Taking the focus selects the card and loads the unshortened text; the
 * first keystroke opens a transaction and an undo recording. Return, Tab or losing the focus
 * commits: the undo is prepared, the value written and the recording closed, in that order. A
 * notification from the value reloads the field. mIsIdle links these steps: it decides between
 * shortened and full text and keeps a commit that moves the focus from running twice. Until it has
 * the focus, the field hands mouse events to its card.
 */
#include "board/qt/QKTextEditControl.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/qt/QKItemBox.h"
#include "board/undo/QSBeatTitleUndo.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/lists/QSAttributeValue.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKStyleBridge.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <exception>

namespace {

// The bytes of "…", which a shortened text ends in.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Whether the board's undo delegate leaves the board's undo to the field.
bool BoardAllowsUndo(const std::shared_ptr<QSDisplayBoard>& board) {
    // A missing board, undo manager or delegate counts as consent; a refusal has to come from a
    // delegate.
    if (!board)
        return true;
    QSUndoMgr* manager = board->GetUndoMgr();
    QSUndoMgrDelegate* delegate = manager != nullptr ? manager->GetDelegate() : nullptr;
    return delegate == nullptr || delegate->AllowsUndo(*manager, board.get());
}

bool IsUndoOrRedo(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo);
}

} // namespace

QKTextEditControl::QKTextEditControl(const QSGenericRect<int>& rect, const std::string& keyName,
                                     const std::shared_ptr<QSValueBase>& value,
                                     const std::shared_ptr<QSItem>& item, QWidget* parent)
    : QLineEdit(parent), mAttributeKeyName(keyName), mAttributeValue(value), mItem(item) {
    setGeometry(rect.x, rect.y, rect.width, rect.height);
    setFrame(false);
    // The field takes the focus only when its card asks for it.
    setFocusPolicy(Qt::NoFocus);
    retrieveValue();
    const QSAttributeControlSpec* spec = controlSpec();
    setReadOnly(spec != nullptr && !spec->IsEditable());
    if (value)
        mObserver = std::make_unique<QSAttributeValueChangeNotificationHandler<QKTextEditControl>>(
            this, *value);
    if (spec != nullptr)
        setPlaceholderText(QString::fromUtf8(spec->mPlaceholder.CStr()));
    // Asked once, here; event() uses the stored answer for the undo keys.
    mAllowsUndo = BoardAllowsUndo(item ? item->GetDisplayBoard() : nullptr);
    setColors();
    // textEdited, unlike textChanged, is not emitted by setText, so loading a value through
    // retrieveValue does not open an undo recording.
    connect(this, &QLineEdit::textEdited, this, [this] { textDidChange(); });
}

QKTextEditControl::~QKTextEditControl() = default;

QKItemBox* QKTextEditControl::card() const {
    // Null when the parent is some other widget or there is none, so callers test the result.
    return qobject_cast<QKItemBox*>(parentWidget());
}

const QSAttributeControlSpec* QKTextEditControl::controlSpec() const {
    const std::shared_ptr<QSItem> shown = item();
    return shown ? shown->FindControlSpec(mAttributeKeyName) : nullptr;
}

bool QKTextEditControl::isEditable() const {
    const QSAttributeControlSpec* spec = controlSpec();
    // A field without a spec counts as editable, while wantsFirstFocus answers false and
    // editControlID answers 0 for it.
    return spec == nullptr || spec->IsEditable();
}

bool QKTextEditControl::wantsFirstFocus() const {
    const QSAttributeControlSpec* spec = controlSpec();
    return spec != nullptr && spec->mWantsFirstFocus;
}

int32_t QKTextEditControl::editControlID() const {
    const QSAttributeControlSpec* spec = controlSpec();
    // Keeps the low 32 bits: an id of 0x100000005 gives 5.
    return spec != nullptr ? static_cast<int32_t>(spec->mEditControlID & 0xFFFFFFFFu) : 0;
}

std::string QKTextEditControl::itemControlValue() const {
    const std::shared_ptr<QSValueBase> value = attributeValue();
    return value ? value->ToString() : std::string();
}

void QKTextEditControl::setItemControlValue(const std::string& text) {
    if (const std::shared_ptr<QSValueBase> value = attributeValue())
        value->FromString(text);
}

void QKTextEditControl::retrieveValue() {
    // The text passes through up to three stages: the value's own text, the formatter's version of
    // it, and, while the field is idle, a cut to the width in the spec.
    std::string shown = itemControlValue();
    const QSAttributeControlSpec* spec = controlSpec();
    if (spec != nullptr && spec->mFormatter) {
        try {
            shown = spec->mFormatter(mAttributeValue);
        } catch (const std::exception&) {
            // A value the formatter cannot read shows as its own text.
        }
    }
    if (spec != nullptr && spec->mTruncateWhenIdle && mIsIdle) {
        const int width = spec->mRect.width;
        // A width under 2 leaves no room for text, so nothing is shown. If no offscreen graphics
        // can be made to measure with, the text stays whole.
        if (width < 2) {
            shown.clear();
        } else if (const std::unique_ptr<QSGraphics> offscreen = QSGraphics::CreateOffscreen(
                       {0, 0, width, std::max(1, spec->mRect.height)})) {
            shown = offscreen->TruncateText(shown, width, spec->mFont, false);
        }
    }
    // Stored even when nothing was cut; applyValue compares against it to tell whether a shortened
    // text was edited.
    mTruncatedValue = shown;
    const QString text = QString::fromStdString(shown);
    // setText moves the cursor to the end and clears the selection and the line edit's own undo
    // history, so an unchanged text is left alone.
    if (text != this->text())
        setText(text);
}

void QKTextEditControl::applyValue() {
    QKItemBox* box = card();
    const std::shared_ptr<QSValueBase> value = attributeValue();
    const std::shared_ptr<QSItem> shown = item();
    if (box == nullptr || !value || !shown)
        return;
    std::string edited = text().toStdString();
    std::string old = value->ToString();
    // A field that shows its text shortened is compared with what it showed.
    if (edited.size() >= kEllipsis.size() && edited.find(kEllipsis) != std::string::npos)
        old = mTruncatedValue;
    // For example, a value "The long road home" shown as "The long…" and left untouched equals
    // mTruncatedValue, so the full text is put back into edited and no undo is prepared.
    if (edited == old) {
        // An untouched shortened text never overwrites the full one.
        edited = value->ToString();
    } else if (const std::shared_ptr<QSDisplayBoard> board = shown->GetDisplayBoard()) {
        // The undo values carry the addresses of these locals, so prepareUndoForItemControl has to
        // be called before the block ends. It also has to come before setItemControlValue below,
        // while the value still holds its old text.
        const QSUUID subscriber = box->GetBoardSubscriberId();
        const QSUUID id = box->GetID();
        board->SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                            reinterpret_cast<std::intptr_t>(&subscriber));
        board->SetUndoValue(QSBeatTitleUndo::kItem, reinterpret_cast<std::intptr_t>(&id));
        board->SetUndoValue(QSBeatTitleUndo::kValue, reinterpret_cast<std::intptr_t>(value.get()));
        board->SetUndoValue(QSBeatTitleUndo::kReadText, 0);
        prepareUndoForItemControl();
    }
    // The focus is already gone when focusOutEvent runs, so a commit from there leaves the stored
    // selection as it was; a commit by key can record it.
    if (shown->GetEditState() == editControlID() && hasFocus())
        shown->SetEditSelection(getSelectionRange());
    setItemControlValue(edited);
}

void QKTextEditControl::commitValue(bool returnPressed, bool tabPressed, bool backtabPressed) {
    TrackAnalyticsEvent(QSUsageEvents::kEventEditBeatTitle, QSUsageEvents::kCategoryRuruRired, "");
    // Set before the card is told, because a card that moves the focus on triggers focusOutEvent,
    // which would otherwise commit a second time.
    mIsIdle = true;
    applyValue();
    if (QKItemBox* box = card())
        box->controlEndedEditing(*this, returnPressed || tabPressed, backtabPressed);
    // The transaction sends its commands together, and the edit becomes one undo step.
    EndRecording();
    // The field is idle again, so this brings back the shortened or formatted text.
    retrieveValue();
}

void QKTextEditControl::EndRecording() {
    // The transaction closes before the undo recorder, and the board reference goes last because
    // the undo recorder was built on that board. Resetting empty members does nothing, so
    // commitValue and focusOutEvent may both call this.
    mTxRecorder.reset();
    mUndoRecorder.reset();
    mRecordingBoard.reset();
}

void QKTextEditControl::textDidChange() {
    QKItemBox* box = card();
    QSScript* script = box != nullptr ? box->GetScript() : nullptr;
    if (script == nullptr)
        return;
    const std::shared_ptr<QSItem> shown = item();
    std::shared_ptr<QSDisplayBoard> board = shown ? shown->GetDisplayBoard() : nullptr;
    // The first edit opens the recording and later ones join it until EndRecording. The board is
    // held strongly meanwhile, since the recorder gets it by reference.
    if (board && !mUndoRecorder) {
        mRecordingBoard = std::move(board);
        mTxRecorder.emplace();
        mUndoRecorder.emplace(static_cast<QSUndoable&>(*mRecordingBoard),
                              QSBeatTitleUndo::kReadText, false);
    }
    // Posted for each edit, even when the item has no board to record into.
    const std::shared_ptr<QSSPText>& text = script->GetSPText();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                 text ? text->AsSubject() : nullptr);
}

void QKTextEditControl::updateDisplay() {
    if (const std::shared_ptr<QSItem> shown = item())
        shown->InvalidateLayout();
    if (QKItemBox* box = card()) {
        box->UpdateControls();
        retrieveValue();
    }
}

void QKTextEditControl::prepareUndoForItemControl() {
    // The board records into its script's history.
    QKItemBox* box = card();
    const std::shared_ptr<QSItem> shown = item();
    const std::shared_ptr<QSDisplayBoard> board = shown ? shown->GetDisplayBoard() : nullptr;
    if (box != nullptr && box->GetScript() != nullptr && board)
        box->PrepareUndoForItemControl(*this, board.get());
}

bool QKTextEditControl::respondToWillSave() const {
    // Reports an edit in progress; it does not commit it.
    return !mIsIdle;
}

void QKTextEditControl::setSelectionToEnd() {
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
}

void QKTextEditControl::setSelectionRange(const QSGenericRange<int>& range) {
    if (!range.IsValid())
        return;
    const int length = static_cast<int>(text().size());
    // The start is clamped first, so that it can serve as the lower bound for the end. In a text
    // of five characters, a range from 3 to 9 becomes 3 to 5 and selects two.
    const int start = std::clamp(range.start, 0, length);
    const int end = std::clamp(range.end, start, length);
    setSelection(start, end - start);
}

void QKTextEditControl::setSelectionFromPoint(const QPoint& point) {
    setCursorPosition(cursorPositionAt(point));
}

QSGenericRange<int> QKTextEditControl::getSelectionRange() const {
    // Without a selection the caret is returned as an empty range, which setSelectionRange turns
    // back into a caret position.
    if (!hasSelectedText())
        return {cursorPosition(), cursorPosition()};
    return {selectionStart(), selectionEnd()};
}

void QKTextEditControl::setColors() {
    // Starts from the current palette, so the roles not set here keep their colours.
    QPalette colors = palette();
    if (const std::shared_ptr<QSItem> shown = item())
        colors.setColor(QPalette::Base, QKToQColor(shown->GetBackgroundColor()));
    colors.setColor(QPalette::Text, Qt::black);
    setPalette(colors);
}

void QKTextEditControl::adjustSelectionColor() {
    const std::shared_ptr<QSItem> shown = item();
    if (!shown || shown->mListItem == nullptr)
        return;
    const auto* color = shown->mListItem->GetAttributeValue(QSListItemKeys::kColor);
    if (color == nullptr)
        return;
    const QColor card = QKToQColor(color->GetValue());
    const QColor selected = palette().color(QPalette::Active, QPalette::Highlight).toRgb();
    QPalette colors = palette();
    colors.setColor(QPalette::Highlight, QColor::fromRgbF(card.redF() * selected.redF(),
                                                          card.greenF() * selected.greenF(),
                                                          card.blueF() * selected.blueF(),
                                                          card.alphaF() * selected.alphaF()));
    setPalette(colors);
}

void QKTextEditControl::Notify(const QSNotification&) {
    updateDisplay();
}

bool QKTextEditControl::event(QEvent* event) {
    // A line edit claims its undo keys by accepting ShortcutOverride, which keeps the window's
    // shortcut from firing. Both events are refused here so that the keys can reach the document.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The document's Undo and Redo serve when the board's undo is not the field's.
        if (!mAllowsUndo && IsUndoOrRedo(*key)) {
            event->ignore();
            return false;
        }
    }
    // Caught in event() because QWidget::event turns Tab into a focus change before keyPressEvent
    // would see it. A read-only field skips this and keeps the usual handling.
    if (event->type() == QEvent::KeyPress && !isReadOnly()) {
        // Tab, back-tab and Return commit and move between the card's fields, never between the
        // window's widgets.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift with Tab can arrive as Key_Backtab or as Key_Tab with the modifier. Both count as
        // backtab, and tab excludes them, so one press sets a single flag.
        const bool backtab = key->key() == Qt::Key_Backtab ||
                             (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        const bool tab = !backtab && key->key() == Qt::Key_Tab;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (tab || backtab || enter) {
            commitValue(enter, tab, backtab);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void QKTextEditControl::focusInEvent(QFocusEvent* event) {
    const std::shared_ptr<QSItem> shown = item();
    // A card another writer holds takes no edit.
    if (!shown || !shown->IsEnabled()) {
        // mIsIdle is not cleared on this path, so the focus-out that follows does not commit an
        // idle field.
        clearFocus();
        return;
    }
    // A card that is already selected is left as it is, so a selection of several cards survives
    // the start of an edit.
    if (!shown->IsSelected())
        if (const std::shared_ptr<QSDisplayBoard> board = shown->GetDisplayBoard())
            board->SelectOnlyItem(board->FindListItem(shown->GetID()));
    adjustSelectionColor();
    if (QKItemBox* box = card(); box != nullptr && controlSpec() != nullptr)
        box->controlBeganEditing(editControlID());
    // Cleared before retrieveValue, which would otherwise load the shortened text for editing. The
    // base class runs last and so works on the final text.
    mIsIdle = false;
    retrieveValue();
    QLineEdit::focusInEvent(event);
}

void QKTextEditControl::focusOutEvent(QFocusEvent* event) {
    // The reason for the loss is not examined, so switching to another window commits as well.
    QLineEdit::focusOutEvent(event);
    // A field left by a click elsewhere commits without moving on.
    if (!mIsIdle)
        commitValue(false, false, false);
    EndRecording();
}

std::unique_ptr<QMenu> QKTextEditControl::makeContextMenu() {
    // The standard menu's Cut, Copy and Paste, under the texts Qt's own menu gives them.
    auto menu = std::make_unique<QMenu>();
    // Text hidden by the echo mode must not reach the clipboard, so Cut and Copy need normal echo
    // as well as a selection. Paste depends on the field being writable, not on what the clipboard
    // holds.
    const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
    QAction* cutAction = menu->addAction(QCoreApplication::translate("QLineEdit", "Cu&t"), this,
                                         &QLineEdit::cut);
    cutAction->setShortcut(QKeySequence::Cut);
    cutAction->setEnabled(selected && !isReadOnly());
    QAction* copyAction = menu->addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this,
                                          &QLineEdit::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(selected);
    QAction* pasteAction = menu->addAction(QCoreApplication::translate("QLineEdit", "&Paste"),
                                           this, &QLineEdit::paste);
    pasteAction->setShortcut(QKeySequence::Paste);
    pasteAction->setEnabled(!isReadOnly());
    return menu;
}

void QKTextEditControl::contextMenuEvent(QContextMenuEvent* event) {
    if (!isEditable()) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    // exec returns once the menu has closed, and the temporary pointer deletes the menu after
    // that.
    makeContextMenu()->exec(event->globalPos());
}

bool QKTextEditControl::PassToCard(QMouseEvent& event) {
    QWidget* box = parentWidget();
    // With the focus, the field handles the mouse itself for caret and selection; before that the
    // card decides what a press or drag means.
    if (hasFocus() || box == nullptr)
        return false;
    // The position is translated into the card's coordinates: with the field at (10, 5) in its
    // card, a press at (2, 3) arrives as (12, 8).
    QMouseEvent forwarded(event.type(), box->mapFromGlobal(event.globalPosition()),
                          event.globalPosition(), event.button(), event.buttons(),
                          event.modifiers());
    QCoreApplication::sendEvent(box, &forwarded);
    // Accepting the original stops Qt from passing it on to the parent, which has just received
    // the copy and would get the same press twice.
    event.accept();
    return true;
}

void QKTextEditControl::mousePressEvent(QMouseEvent* event) {
    if (!PassToCard(*event))
        QLineEdit::mousePressEvent(event);
}

void QKTextEditControl::mouseMoveEvent(QMouseEvent* event) {
    if (!PassToCard(*event))
        QLineEdit::mouseMoveEvent(event);
}

void QKTextEditControl::mouseReleaseEvent(QMouseEvent* event) {
    if (!PassToCard(*event))
        QLineEdit::mouseReleaseEvent(event);
}

void QKTextEditControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!PassToCard(*event))
        QLineEdit::mouseDoubleClickEvent(event);
}

void QKTextEditControl::paintEvent(QPaintEvent* event) {
    // Once the item is gone there is nothing to show, so the field paints nothing.
    if (!item())
        return;
    // Taken anew at each paint, so a changed card background shows the next time the field is
    // drawn.
    setColors();
    QLineEdit::paintEvent(event);
}
