/*
 * Turns clicks, arrow keys and element shortcuts into steps of the paragraph walk in
 * QSReformatDialog, and keeps the list, the label and the enabled state in line with the active
 * script. The script is looked up anew for each action, so none is held between events. When the
 * dialog becomes active, UpdateWindow refills the rows, enables the controls and goes to the
 * paragraph at the selection; when it loses activation, they are disabled. A row's index is also
 * the element's index in the script's list, so both must keep the same order.
 */
#include "completion/qt/QKReformatDialog.h"

#include "core/events/QSKeyEvent.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The constructor registers from this table and the destructor unregisters from it, so a name
// added here is covered in both. Notify needs a look as well: a name it does not test for is
// treated as a newly activated document window.
constexpr const char* kObserved[] = {
    QSNotificationNames::kDocumentWindowActivated,
    QSNotificationNames::kSplitViewPanelActivated,
    QSNotificationNames::kSplitViewPanelDeactivated,
    QSNotificationNames::kDocumentClosed,
};

// The key's character as element shortcuts name it: the digit or letter of the key itself, as
// held modifiers may give no text or a control character.
std::string KeyText(const QKeyEvent& event) {
    const int key = event.key();
    // Qt's codes for these keys are the ASCII digits and capitals. Key_C gives 'a' + 2, so "c",
    // with or without Shift or Control; Shift+1 gives "1", and the modifier itself travels
    // separately in the QSKeyEvent.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return std::string(1, static_cast<char>(key >= Qt::Key_A ? key - Qt::Key_A + 'a' : key));
    const QString text = event.text();
    // Other keys count by the text they type. Enter or Tab, whose text is a control character,
    // gives an empty string, which keyPressEvent ignores.
    return text.isEmpty() || !text.at(0).isPrint() ? std::string() : text.toStdString();
}

// Null both without a text and for a text without a script, so one test is enough for callers. The
// list belongs to the script and is not to be kept beyond the event at hand.
QSElementList* ElementsOf(QSSPText* text) {
    return text && text->GetScript() ? &text->GetScript()->GetElementList() : nullptr;
}

} // namespace

QKReformatDialog& QKReformatDialog::The() {
    // Created with new and not deleted, so no widget is destroyed during static destruction, when
    // the application object may be gone. As a widget it needs the QApplication to exist before
    // the first call.
    static QKReformatDialog* dialog = new QKReformatDialog();
    return *dialog;
}

QKReformatDialog::QKReformatDialog() : QDialog(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Reformat"));
    setModal(false);
    mList = new QListView(this);
    mList->setModel(&mRows);
    mList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mList->setSelectionMode(QAbstractItemView::SingleSelection);
    mNext = new QPushButton(QStringLiteral("Next"), this);
    mBack = new QPushButton(QStringLiteral("Back"), this);
    mDelete = new QPushButton(QStringLiteral("Delete"), this);
    mLabel = new QLabel(this);
    // The keys stay with the dialog, which steps or applies by them.
    for (QWidget* control : {static_cast<QWidget*>(mList), static_cast<QWidget*>(mNext),
                             static_cast<QWidget*>(mBack), static_cast<QWidget*>(mDelete)})
        control->setFocusPolicy(Qt::NoFocus);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mBack);
    buttons->addWidget(mNext);
    buttons->addWidget(mDelete);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mLabel);
    layout->addWidget(mList);
    layout->addLayout(buttons);
    connect(mList, &QListView::clicked, this,
            [this](const QModelIndex& index) { ChooseRow(index); });
    connect(mNext, &QPushButton::clicked, this, [this] {
        Next(false);
        UpdateSelectedElementLabel();
    });
    connect(mBack, &QPushButton::clicked, this, [this] {
        Previous();
        UpdateSelectedElementLabel();
    });
    connect(mDelete, &QPushButton::clicked, this, [this] {
        DeleteParagraph();
        UpdateSelectedElementLabel();
    });
    resize(260, 360);
    // Centres the dialog by its size from the resize above: on a free area of 1920 by 1080 at the
    // origin, the centres (959, 539) and (129, 179) put its corner at (830, 360).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    SetupElementsButtons();
    for (const char* name : kObserved)
        QSNotificationCenter::The().AddObserver(this, name, nullptr);
    // The dialog starts disabled; the WindowActivate event enables it through UpdateWindow.
    EnableWindow(false);
}

QKReformatDialog::~QKReformatDialog() {
    for (const char* name : kObserved)
        QSNotificationCenter::The().RemoveObserver(this, name);
}

// Activation is a request to the window system and may be granted only later. UpdateWindow then
// leaves the controls disabled for now, and runs again when WindowActivate arrives.
void QKReformatDialog::Open() {
    show();
    raise();
    activateWindow();
    if (QSSPText* text = GetScriptText())
        GoToParagraphAt(text->GetSelection().start);
    UpdateWindow();
}

QSGenericRect<int> QKReformatDialog::GetFrame() {
    // The frame includes the title bar and borders, unlike geometry().
    const QRect frame = frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

QSTextDisplay* QKReformatDialog::GetTextDisplay() {
    QKDocumentWindow* window = QKDisplayMgr::GetActiveDocumentWindow();
    return window ? window->GetActiveTextDisplay() : nullptr;
}

// A change of pane keeps the script's elements, so only the label is emptied. A closed document
// may have been the active one, so everything is worked out again, the enabled state included. An
// activated document window brings its own elements.
void QKReformatDialog::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == QSNotificationNames::kSplitViewPanelActivated ||
        name == QSNotificationNames::kSplitViewPanelDeactivated)
        mLabel->clear();
    else if (name == QSNotificationNames::kDocumentClosed)
        UpdateWindow();
    else
        InactiveWindowUpdate();
}

void QKReformatDialog::SetupElementsButtons() {
    QStringList rows;
    // Without a script the list is emptied, so no rows of an earlier script remain.
    if (const QSElementList* elements = ElementsOf(GetScriptText())) {
        for (const QSElement& element : elements->GetElements())
            rows << QString::fromStdString(element.GetShortcut() + " " +
                                           element.GetLocalizedName());
    }
    mRows.setStringList(rows);
    UpdateSelectedElementLabel();
}

void QKReformatDialog::UpdateWindow() {
    SetupElementsButtons();
    // The active window may be missing or of another kind; the cast gives null for both, and the
    // controls stay disabled.
    const bool script = dynamic_cast<QKSPWindow*>(QKDisplayMgr::GetActiveDocumentWindow()) &&
                        GetScriptText() != nullptr;
    // This also runs when a document closes while another window has the keys, so being active is
    // tested here and not assumed.
    const bool enabled = script && isActiveWindow();
    EnableWindow(enabled);
    if (enabled)
        GoToParagraphAt(GetScriptText()->GetSelection().start);
}

void QKReformatDialog::InactiveWindowUpdate() {
    SetupElementsButtons();
    // Has to follow SetupElementsButtons, which fills the label from the selection.
    mLabel->clear();
}

void QKReformatDialog::EnableWindow(bool enabled) {
    for (QWidget* control : {static_cast<QWidget*>(mList), static_cast<QWidget*>(mNext),
                             static_cast<QWidget*>(mBack), static_cast<QWidget*>(mDelete),
                             static_cast<QWidget*>(mLabel)})
        control->setEnabled(enabled);
    if (enabled)
        UpdateSelectedElementLabel();
    else
        mLabel->clear();
}

// The label names the element at the script's selection, not at the stored paragraph. It is right
// after a step because the walk selects the paragraph it shows, so callers must step first and
// update the label second. Without a text the label is left as it was.
void QKReformatDialog::UpdateSelectedElementLabel() {
    QSSPText* text = GetScriptText();
    if (!text)
        return;
    const QSElement element =
        text->Elements().GetElementInRange(qs::textinterface::range::SELECTION);
    mLabel->setText(QString::fromStdString(element.GetLocalizedName()));
}

void QKReformatDialog::ChooseRow(const QModelIndex& index) {
    const QSElementList* elements = ElementsOf(GetScriptText());
    // The rows are a copy taken when the list was last filled, so the index is checked against the
    // script's present count.
    if (!index.isValid() || !elements || index.row() >= elements->GetCount())
        return;
    ApplyElementAt(index.row());
    // ApplyElementAt has already moved on to the next paragraph, so a row left highlighted would
    // seem to belong to that one. The label below is likewise that of the next paragraph.
    mList->clearSelection();
    UpdateSelectedElementLabel();
}

bool QKReformatDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        UpdateWindow();
    else if (event->type() == QEvent::WindowDeactivate)
        EnableWindow(false);
    // QDialog still gets the activation events after the controls have been set.
    return QDialog::event(event);
}

void QKReformatDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        // A key goes through the button's click, so it takes the same path as the mouse, label
        // update included.
        if (mNext->isEnabled())
            mNext->click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (mBack->isEnabled())
            mBack->click();
        return;
    // QDialog closes the dialog on Escape. The other keys are not passed on, so Enter does not
    // press a default button.
    case Qt::Key_Escape:
        QDialog::keyPressEvent(event);
        return;
    default:
        break;
    }
    QSElementList* elements = ElementsOf(GetScriptText());
    const std::string typed = KeyText(*event);
    if (!elements || !mList->isEnabled() || typed.empty())
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QSKeyEvent key(modifiers & Qt::ControlModifier, modifiers & Qt::AltModifier,
                         modifiers & Qt::ShiftModifier, 0, QSKey(typed), std::string(),
                         modifiers & Qt::MetaModifier);
    if (const QSElement* element = elements->FindElementByShortcut(key)) {
        // FindElementByShortcut returns an element of this same list, so IndexOf gives the index
        // that its row has.
        ApplyElementAt(elements->IndexOf(element));
        UpdateSelectedElementLabel();
    }
}

void QKShowReformatDialog() { QKReformatDialog::The().Open(); }
