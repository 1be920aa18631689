/*
 * Builds, fills and closes the popover that edits one script note, with the controller that joins
 * it to the notes code. The controller makes the view in Init and keeps a guarded pointer to it,
 * while the view holds the controller weakly and locks it when needed, so either may go first.
 * Showing fills the widgets from the note, places the frame and starts an application-wide event
 * filter. Edits reach the note when a field ends editing, before a type or colour change, and on
 * closing, which ends by telling the dialogs manager.
 */
#include "notes/qt/QKScriptNoteDialogController.h"

#include "core/documents/QSWriter.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSNamedColor.h"
#include "core/prefs/QSThemes.h"
#include "enginetext/text/QSRozavText.h"
#include "navigator/qt/QKFillColorPopup.h"
#include "notes/QSNotesLookups.h"
#include "notes/qt/QKPickNoteColor.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRun.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/text/QSSPText.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Scales a 16-bit grey level to Qt's 8 bits, rounding down: 32896 * 255 / 65535 gives 128, and
// 42148 gives 164.
QColor Grey(int level) {
    const int value = level * 255 / 65535;
    return QColor(value, value, value);
}

// Three roles are set because labels, buttons and combo boxes draw their text with different ones.
// Starting from the widget's own palette keeps its other colours.
void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

QToolButton* MakeButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// --- The view.

QKScriptNoteDialogView::QKScriptNoteDialogView(
    std::weak_ptr<QKScriptNoteDialogController> controller)
    : mController(std::move(controller)) {
    setObjectName(QStringLiteral("ScriptNoteDialog"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFixedSize(kWidth, kHeight);
    // Read while the view is being built, before the popover can take the focus or the selection
    // can move; cancelOperation puts it back. Without a script text it stays the empty range at 0.
    if (const auto owner = Controller())
        if (QSSPText* text = owner->GetSPText())
            mSelectionBeforeShown = text->GetSelection();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    auto* top = new QHBoxLayout;
    mTitle = new QLineEdit(this);
    mTitle->setFrame(false);
    QPalette titlePalette = mTitle->palette();
    titlePalette.setColor(QPalette::PlaceholderText, Grey(kPlaceholderGrey));
    mTitle->setPalette(titlePalette);
    mTitle->setPlaceholderText(tr("Title"));
    mColor = new QComboBox(this);
    mMenuButton = MakeButton(this, QStringLiteral("☰"), tr("Note menu"));
    auto* menu = new QMenu(mMenuButton);
    menu->addAction(tr(kDeleteItem), this, [this] {
        if (const auto controller = Controller())
            controller->DeleteScriptNote();
    });
    mMenuButton->setMenu(menu);
    mMenuButton->setPopupMode(QToolButton::InstantPopup);
    top->addWidget(mTitle, 1);
    top->addWidget(mColor);
    top->addWidget(mMenuButton);
    column->addLayout(top);

    mBody = new QKRTFNSTextView(this);
    mBody->setPlaceholderStr(tr("Body"));
    mBody->setRtfTextViewDelegate(this);
    column->addWidget(mBody, 1);

    auto* bottom = new QHBoxLayout;
    mType = new QComboBox(this);
    mPrevious = MakeButton(this, QStringLiteral("‹"), tr("Previous note"));
    mNext = MakeButton(this, QStringLiteral("›"), tr("Next note"));
    mWriter = new QLabel(this);
    mTimeStamp = new QLabel(this);
    mLock = new QLabel(this);
    QFont lockFont = mLock->font();
    lockFont.setPointSize(10);
    lockFont.setBold(true);
    lockFont.setItalic(true);
    mLock->setFont(lockFont);
    for (QLabel* label : {mWriter, mTimeStamp, mLock})
        SetTextColor(*label, Grey(kInfoGrey));
    bottom->addWidget(mType);
    bottom->addWidget(mWriter);
    bottom->addWidget(mLock);
    bottom->addStretch(1);
    bottom->addWidget(mTimeStamp);
    bottom->addWidget(mPrevious);
    bottom->addWidget(mNext);
    column->addLayout(bottom);
    setTabOrder(mTitle, mBody);

    // Return in the title moves to the body, as Tab does.
    connect(mTitle, &QLineEdit::returnPressed, this, [this] {
        // Moving the focus also makes the line edit report the end of editing, so this save may be
        // followed by a second one; saveScriptNoteTitle skips a title the note already has.
        saveScriptNoteTitle();
        setEditorToFirstResponder(true);
        mBody->moveCursor(QTextCursor::End);
    });
    connect(mTitle, &QLineEdit::editingFinished, this, [this] { saveScriptNoteTitle(); });
    // The activated signal comes from the writer's choice and not from setCurrentIndex, so the
    // refresh methods and the controller's Select methods can move both combo boxes without
    // changing the note.
    connect(mType, qOverload<int>(&QComboBox::activated), this, [this] { changeScriptNoteType(); });
    connect(mColor, qOverload<int>(&QComboBox::activated), this,
            [this] { changeScriptNoteColor(); });
    connect(mPrevious, &QToolButton::clicked, this, [this] {
        mPrevious->setEnabled(false);
        if (const auto controller = Controller())
            controller->PreviousScriptNote();
    });
    connect(mNext, &QToolButton::clicked, this, [this] {
        mNext->setEnabled(false);
        if (const auto controller = Controller())
            controller->NextScriptNote();
    });
    hide();
}

QKScriptNoteDialogView::~QKScriptNoteDialogView() {
    qApp->removeEventFilter(this);
    // The body is a child widget, deleted in the base class destructor when this class's part of
    // the object is already gone. Its undo manager and delegate are cleared here so that a body
    // ending its editing during teardown cannot call back into that part.
    mBody->setUndoMgr(nullptr);
    mBody->setRtfTextViewDelegate(nullptr);
}

// For a marker at x 100, y 300, 10 wide and 20 high in a window of 800 by 600, right() is 109, so
// x is 110; the centre is 310 and y is 310 - 84 = 226. With the marker at x 700 the right side
// would end at 990, so x becomes 700 - 280 = 420.
QRect QKScriptNoteDialogView::PlaceBeside(const QRect& marker, const QSize& window) {
    int x = marker.right() + 1;
    if (x + kWidth > window.width())
        x = marker.left() - kWidth;
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow. In
    // a window 250 wide the popover starts at 0 and runs over the right edge.
    x = std::clamp(x, 0, std::max(0, window.width() - kWidth));
    const int centre = marker.top() + marker.height() / 2;
    const int y = std::clamp(centre - kHeight / 2, 0, std::max(0, window.height() - kHeight));
    return QRect(x, y, kWidth, kHeight);
}

void QKScriptNoteDialogView::showAsPopover(QKRozavTextView& view, bool isNew, bool isEditable) {
    const auto controller = Controller();
    if (!controller || !controller->GetScriptNote())
        return;
    // A plain hide, not closePopover: nothing is saved and the dialogs manager hears nothing,
    // since the same note is about to be shown again.
    if (isVisible())
        hide();
    mView = &view;
    QWidget* window = view.window();
    // The popover is a child of the script's window, not a window of its own, so its position is
    // in that window's coordinates. setParent hides a widget, which is one reason show comes
    // later.
    if (parentWidget() != window)
        setParent(window, Qt::Widget);
    // The widgets are filled and placed before show, so the popover does not appear with old
    // content or in an old place. Placing needs both mView and the parent set above.
    refreshDialog();
    updatePopoverPosition();
    // closePopover leaves this flag set; without the reset a popover shown a second time could not
    // be closed.
    mClosing = false;
    qApp->installEventFilter(this);
    show();
    raise();
    enableControls(isNew || isEditable);
    if (isNew) {
        setEditorToFirstResponder(true);
    } else {
        // With the focus on the frame itself, Escape arrives straight at keyPressEvent, and a note
        // opened for reading has no field in editing.
        setFocus();
    }
}

void QKScriptNoteDialogView::updatePopoverPosition() {
    const auto controller = Controller();
    const std::shared_ptr<QSScriptNote> note = controller ? controller->GetScriptNote() : nullptr;
    const std::shared_ptr<QSScriptNoteMgr> notes =
        controller ? controller->GetScriptNoteMgr() : nullptr;
    QWidget* window = parentWidget();
    if (!note || !notes || !mView || window == nullptr)
        return;
    // The note's rectangle is in the script view's coordinates and mapTo turns it into the
    // window's, which works because showAsPopover made the view's own window the parent. An empty
    // rectangle counts as one pixel, so a marker of no width at x 50 puts the popover at 51.
    const QSGenericRect<int> rect = notes->GetNoteRect(*note);
    const QPoint topLeft = mView->mapTo(window, QPoint(rect.x, rect.y));
    const QRect marker(topLeft, QSize(std::max(1, rect.width), std::max(1, rect.height)));
    setGeometry(PlaceBeside(marker, window->size()));
}

// The flag makes closing happen once per showing: saving or hiding can end the editing in a field
// or shift the focus, and a close that comes back from there returns at once.
void QKScriptNoteDialogView::closePopover() {
    if (mClosing)
        return;
    mClosing = true;
    qApp->removeEventFilter(this);
    // Held for the call: the dialogs manager lets the controller go when it hears of it.
    const auto controller = Controller();
    // The fields are saved while the controller still has its note and before the manager is told,
    // because after that call the controller may be released.
    if (controller && controller->GetScriptNote()) {
        saveScriptNoteBody();
        saveScriptNoteTitle();
    }
    hide();
    // When the controller held here is the last reference, its destructor runs as this method
    // returns. It deletes the view with deleteLater, so this object outlives the call.
    if (controller && controller->GetDialogsMgr() != nullptr)
        controller->GetDialogsMgr()->DialogClosed(*controller);
}

void QKScriptNoteDialogView::refreshDialog() {
    const auto controller = Controller();
    const std::shared_ptr<QSScriptNote> note = controller ? controller->GetScriptNote() : nullptr;
    if (!note)
        return;
    refreshThemeColors();
    // A field with the focus keeps what the writer is typing; a refresh caused by some other
    // change would otherwise overwrite text not yet saved.
    if (!mTitle->hasFocus())
        mTitle->setText(QString::fromStdString(controller->GetTitle()));
    mBody->setScript(QSNotesLookups::ActiveScript());
    if (!mBody->hasFocus())
        mBody->setRozavText(note->GetBody());
    refreshType();
    refreshColors();
    mTimeStamp->setText(QString::fromStdString(note->GetModifiedText()));
    refreshWriter();
    const QColor tint = QKToQColor(controller->GetDisplayColor());
    for (QWidget* widget : std::initializer_list<QWidget*>{mMenuButton, mPrevious, mNext, mType})
        SetTextColor(*widget, tint);
}

// The colour goes into the Window role, which is painted because the constructor turned on
// autoFillBackground.
void QKScriptNoteDialogView::refreshThemeColors() {
    // White by day; at night the colour of the page the popover stands on.
    const QColor background =
        QSAppPrefs::The().IsNightMode()
            ? QKToQColor(QSThemes::The().GetColor(nullptr, QSThemes::kPageColor))
            : QColor(Qt::white);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
}

void QKScriptNoteDialogView::refreshType() {
    const auto controller = Controller();
    const std::shared_ptr<QSScriptNote> note = controller ? controller->GetScriptNote() : nullptr;
    const std::shared_ptr<QSScriptNoteMgr> notes =
        controller ? controller->GetScriptNoteMgr() : nullptr;
    if (!note || !notes)
        return;
    mType->clear();
    // A type missing from the manager's list leaves the first entry selected.
    int selected = 0;
    for (const std::string& type : notes->GetTypeNames(true)) {
        if (type == note->GetType())
            selected = mType->count();
        mType->addItem(QString::fromStdString(type));
    }
    mType->setCurrentIndex(selected);
    // The separator takes an index too: with three types at 0 to 2 it is 3 and the new-type entry
    // is 4. changeScriptNoteType knows that entry by its text, not by its index.
    mType->insertSeparator(mType->count());
    mType->addItem(QString::fromLatin1(QSScriptNoteMgr::kNewType));
}

void QKScriptNoteDialogView::refreshColors() {
    const auto controller = Controller();
    const std::shared_ptr<QSScriptNote> note = controller ? controller->GetScriptNote() : nullptr;
    if (!note)
        return;
    mColor->clear();
    QKFillColorPopup(*mColor);
    // Clearing the list lost the selection, so the controller is asked to select the note's colour
    // again.
    controller->RefreshColorSelection(note->GetColor());
}

void QKScriptNoteDialogView::refreshWriter() {
    const auto controller = Controller();
    if (!controller)
        return;
    const QSWriter writer = controller->GetWriter();
    const std::string lock = controller->GetLockText();
    // A lock text wins over the writer: the name and time are shown when there is no lock and the
    // writer has both an ID and a name. With a lock its text replaces both, and with neither the
    // writer and lock labels are hidden.
    if (!writer.GetID().empty() && !writer.GetName().empty() && lock.empty()) {
        mLock->hide();
        mWriter->setText(QString::fromStdString(writer.GetName()));
        mWriter->show();
        mTimeStamp->show();
        return;
    }
    mWriter->hide();
    if (!lock.empty()) {
        mTimeStamp->hide();
        mLock->setText(QString::fromStdString(lock));
        mLock->show();
    } else {
        mLock->hide();
    }
}

// Previous and Next are left out, so showing a note as read-only does not take them away. The menu
// button is in the list, so such a note cannot be deleted from here.
void QKScriptNoteDialogView::enableControls(bool enable) {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mTitle, mMenuButton, mBody, mColor, mType})
        widget->setEnabled(enable);
}

void QKScriptNoteDialogView::setEditorToFirstResponder(bool body) {
    if (body)
        mBody->setFocus();
    else
        mTitle->setFocus();
}

// Escape does not discard edits: it ends in closePopover, which saves the title and body like any
// other close.
void QKScriptNoteDialogView::cancelOperation() {
    if (const auto controller = Controller()) {
        const std::shared_ptr<QSScriptNote> note = controller->GetScriptNote();
        QSSPText* text = controller->GetSPText();
        QSScriptNoteRunsMgr* runs =
            text != nullptr ? text->ScriptNotes().GetScriptNoteRunsMgr() : nullptr;
        const auto run = runs != nullptr && note ? runs->GetRun(note->GetId()) : nullptr;
        // A run from 40 to 40 covers no text, so the old selection returns; one from 40 to 52
        // leaves the selection alone. A run can be found only through the script text, so text is
        // not null here.
        if (run && run->GetRange().end <= run->GetRange().start)
            text->Selection().SetSelection(
                QSRangeSpec(mSelectionBeforeShown.start, mSelectionBeforeShown.end), true);
    }
    QSNotesLookups::RefreshActiveTextDisplay();
    closePopover();
}

void QKScriptNoteDialogView::saveScriptNoteTitle() {
    const auto controller = Controller();
    if (!controller || !QSNotesLookups::HasActiveDocument())
        return;
    const std::string typed = mTitle->text().toStdString();
    // Writing only a changed title means that opening and closing a note does not set its title.
    // The body has no such test here and goes to SaveBody each time.
    if (typed != controller->GetTitle())
        controller->SetTitle(typed);
}

void QKScriptNoteDialogView::saveScriptNoteBody() {
    const auto controller = Controller();
    if (!controller || !QSNotesLookups::HasActiveDocument())
        return;
    controller->SaveBody(mBody->getRozavText());
}

void QKScriptNoteDialogView::changeScriptNoteType() {
    const auto controller = Controller();
    if (!controller)
        return;
    // The choice is read before the saves, since a refresh caused by saving would rebuild the list
    // and select the note's old type again.
    const std::string type = mType->currentText().toStdString();
    saveScriptNoteBody();
    saveScriptNoteTitle();
    // The manager's prompt for a new name must not close the popover.
    mHeldOpen = type == QSScriptNoteMgr::kNewType;
    controller->ChangeType(type);
    mHeldOpen = false;
}

void QKScriptNoteDialogView::changeScriptNoteColor() {
    const auto controller = Controller();
    const std::shared_ptr<QSScriptNote> note = controller ? controller->GetScriptNote() : nullptr;
    if (!note)
        return;
    const QSColor current = note->GetColor();
    const int index = mColor->currentIndex();
    // The entries below the colour count are the named colours, and an index at or past it is the
    // custom entry. With a count of 8, index 7 is the last named colour.
    const bool custom = index >= QSNamedColor::GetColorCount();
    const QSColor picked = custom ? QSColor::kInvalid : QSNamedColor::GetColorAtIndex(index);
    saveScriptNoteBody();
    saveScriptNoteTitle();
    // This comes after the saves, so picking the same colour again still stores the text typed so
    // far.
    if (!custom && picked == current)
        return;
    if (custom) {
        // The colour panel takes the activation from the window, which would otherwise close the
        // popover under it.
        mHeldOpen = true;
        QSColor chosen;
        if (QKPickNoteColor(current, chosen)) {
            controller->ChangeColor(chosen);
            refreshDialog();
        }
        // Also needed after a cancel: the combo box still stands on the custom entry and must go
        // back to the note's colour.
        controller->RefreshColorSelection(note->GetColor());
        mHeldOpen = false;
        return;
    }
    controller->ChangeColor(picked);
    refreshDialog();
}

void QKScriptNoteDialogView::closeForOutside() {
    if (!mHeldOpen && isVisible())
        closePopover();
}

// Installed on the application, so it sees events for every widget. It passes them to the base
// class and does not consume them, so a press that closes the popover still acts on what it hit.
bool QKScriptNoteDialogView::eventFilter(QObject* watched, QEvent* event) {
    if (!isVisible() || mHeldOpen)
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // A press reaches the window's QWindow first and the widget under it after, and a press
        // that widget leaves goes on up to its parents, the window last (the body's right press
        // does): only the point it landed on says whether it was outside. The pop-ups of its
        // own combo boxes and menus are windows of their own.
        auto* widget = qobject_cast<QWidget*>(watched);
        const QPoint at =
            mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // With the popover 280 wide, a press at x -5 or x 280 in its own coordinates is outside
        // and one at 279 is inside. The comparison of windows leaves out presses in the popover's
        // own drop-down lists.
        if (widget != nullptr && widget->window() == window() && !rect().contains(at))
            closeForOutside();
    } else if (event->type() == QEvent::WindowDeactivate && watched == window()) {
        // A pop-up menu, such as the body's context menu, may take the activation while it is
        // up; the popover stays for the menu to act on.
        const QWidget* active = QApplication::activeWindow();
        if (active == nullptr || active->windowType() != Qt::Popup)
            closeForOutside();
    }
    return QFrame::eventFilter(watched, event);
}

void QKScriptNoteDialogView::keyPressEvent(QKeyEvent* event) {
    // Key presses that a child widget ignores come up to the frame, so Escape can work from inside
    // a field as well.
    if (event->key() == Qt::Key_Escape) {
        cancelOperation();
        return;
    }
    QFrame::keyPressEvent(event);
}

// --- The controller.

QKScriptNoteDialogController::~QKScriptNoteDialogController() {
    RemoveObservers();
    // The view is hidden without closePopover, as its weak pointer to the controller can no longer
    // be locked and nothing could be saved. Deletion is deferred because this destructor can run
    // inside one of the view's own calls. The pointer is null if the script window has already
    // deleted the popover as its child.
    if (mView) {
        mView->hide();
        mView->deleteLater();
    }
}

void QKScriptNoteDialogController::Init(std::weak_ptr<QSScriptNote> note,
                                        std::weak_ptr<QSScriptNoteMgr> noteMgr,
                                        QSScriptNoteDialogsMgr* dialogsMgr) {
    // The base class gets the note and manager first, because the view's constructor already asks
    // the controller for its script text.
    QSScriptNoteDialogController::Init(std::move(note), std::move(noteMgr), dialogsMgr);
    // weak_from_this works only when a shared_ptr owns the controller, as it does when the factory
    // makes it. The view has no parent until it is first shown.
    mView = new QKScriptNoteDialogView(weak_from_this());
}

void QKScriptNoteDialogController::ShowAsPopover(bool, bool isNew, bool isEditable) {
    // The cast gives null both for no active display and for one of another kind.
    auto* pane = dynamic_cast<QKRozavTextPP*>(QSNotesLookups::ActiveTextDisplay());
    QKRozavTextView* view = pane != nullptr ? pane->GetView() : nullptr;
    if (view == nullptr || !mView)
        return;
    mView->showAsPopover(*view, isNew, isEditable);
}

bool QKScriptNoteDialogController::IsShowingPopover() const {
    return mView && mView->isShowingPopover();
}

void QKScriptNoteDialogController::UpdatePopoverPosition() {
    if (IsShowingPopover())
        mView->updatePopoverPosition();
}

void QKScriptNoteDialogController::EnableControls() {
    if (mView)
        mView->enableControls(true);
}

void QKScriptNoteDialogController::ClosePopover(bool, bool) {
    // The observers go first, so that the saves made while closing do not come back here as change
    // notices. They go even when no popover is showing.
    RemoveObservers();
    // Closing may release this controller, so nothing after this call may touch its members.
    if (IsShowingPopover())
        mView->closePopover();
}

void QKScriptNoteDialogController::RefreshDialog() {
    if (!mView)
        return;
    mView->refreshDialog();
}

void QKScriptNoteDialogController::RefreshTypeSelection() {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    if (note)
        SelectType(QSScriptNoteMgr::GetTypeDisplayName(note->GetType()));
}

void QKScriptNoteDialogController::SetEditorFocus(bool body) {
    if (mView)
        mView->setEditorToFirstResponder(body);
}

void QKScriptNoteDialogController::SelectType(const std::string& type) {
    if (!mView)
        return;
    // findText gives -1 for a type not in the list, and the selection then stays as it was.
    const int index = mView->typePopup()->findText(QString::fromStdString(type));
    if (index >= 0)
        mView->typePopup()->setCurrentIndex(index);
}

std::string QKScriptNoteDialogController::GetSelectedType() const {
    return mView ? mView->typePopup()->currentText().toStdString() : std::string();
}

void QKScriptNoteDialogController::SelectColorIndex(int index) {
    if (mView)
        mView->colorPopup()->setCurrentIndex(index);
}

int QKScriptNoteDialogController::GetSelectedColorIndex() const {
    // -1 is also what the combo box gives when nothing is selected, so callers cannot tell that
    // from a missing view.
    return mView ? mView->colorPopup()->currentIndex() : -1;
}

std::shared_ptr<QSScriptNoteDialogController> QKScriptNoteDialogFactory::CreateDialogController() {
    return std::make_shared<QKScriptNoteDialogController>();
}
