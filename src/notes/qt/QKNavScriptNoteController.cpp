/*
 * Builds the controls of the notes pane and joins them to the inherited controller logic. A user's
 * action arrives as a Qt signal or a delegate call and goes on to the inherited commit, add and
 * remove methods. In the other direction, the overrides here let that logic fill, read and enable
 * the controls without knowing Qt. The controls must therefore all exist before the first Refresh,
 * which ends the constructor.
 */
#include "notes/qt/QKNavScriptNoteController.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "enginetext/text/QSRozavText.h"
#include "navigator/qt/QKFillColorPopup.h"
#include "navigator/window/QSFloatingPalette.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "notes/QSNotesLookups.h"
#include "notes/qt/QKPickNoteColor.h"
#include "script/notes/QSScriptNoteMgr.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QKNavScriptNoteController::QKNavScriptNoteController()
    : mView(new QWidget), mThemeObserver(std::make_unique<QKThemeObserver>(*this)) {
    // Every control below gets mView as its parent, directly or through the layouts, so deleting
    // the view deletes them too.
    mView->setObjectName(QStringLiteral("ScriptNoteViewer"));
    auto* column = new QVBoxLayout(mView);
    auto* fields = new QGridLayout;
    mName = new QLineEdit(mView);
    mName->setPlaceholderText(tr("Title"));
    mColor = new QComboBox(mView);
    mType = new QComboBox(mView);
    fields->addWidget(new QLabel(tr("Title:"), mView), 0, 0);
    fields->addWidget(mName, 0, 1, 1, 3);
    fields->addWidget(new QLabel(tr("Color:"), mView), 1, 0);
    fields->addWidget(mColor, 1, 1);
    fields->addWidget(new QLabel(tr("Type:"), mView), 1, 2);
    fields->addWidget(mType, 1, 3);
    column->addLayout(fields);
    mBody = new QKRTFNSTextView(mView);
    mBody->setPlaceholderStr(tr("Body"));
    column->addWidget(mBody, 1);
    auto* buttons = new QHBoxLayout;
    mInsert = new QPushButton(tr("Insert Script Note"), mView);
    mGeneral = new QPushButton(tr("Insert General Note"), mView);
    mDelete = new QPushButton(tr("Delete"), mView);
    buttons->addWidget(mInsert);
    buttons->addWidget(mGeneral);
    buttons->addStretch(1);
    buttons->addWidget(mDelete);
    column->addLayout(buttons);

    QKFillColorPopup(*mColor);
    mColor->installEventFilter(this);
    mType->installEventFilter(this);
    mBody->setRtfTextViewDelegate(this);

    // editingFinished comes on Return or when the field loses the focus, not from setText, so
    // SetNoteName does not commit the title it has just shown.
    connect(mName, &QLineEdit::editingFinished, this, [this] { CommitName(); });
    // activated is emitted for a user's choice only. With currentIndexChanged, SelectType and
    // SelectColorIndex would commit a value back to the note while merely displaying it.
    connect(mType, qOverload<int>(&QComboBox::activated), this, [this] { CommitType(); });
    connect(mColor, qOverload<int>(&QComboBox::activated), this,
            [this] { ChangeColorFromPopup(); });
    connect(mInsert, &QPushButton::clicked, this, [this] {
        AddNote(true);
        mBody->setFocus();
    });
    connect(mGeneral, &QPushButton::clicked, this, [this] { AddNote(false); });
    connect(mDelete, &QPushButton::clicked, this, [this] { RemoveNote(0); });
    // Virtual calls made from here already reach this class's overrides, which use the control
    // pointers unchecked.
    Refresh();
}

QKNavScriptNoteController::~QKNavScriptNoteController() {
    StopObserving();
    if (mBody != nullptr) {
        // The body is detached before the view is deleted, so that an edit ending during the
        // deletion does not call CommitBody on a controller that is being destroyed.
        mBody->setUndoMgr(nullptr);
        mBody->setRtfTextViewDelegate(nullptr);
    }
    delete mView;
}

bool QKNavScriptNoteController::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == mColor || watched == mType) && event->type() == QEvent::MouseButtonPress)
        static_cast<QWidget*>(watched)->setFocus(Qt::PopupFocusReason);
    // The base filter answers false, so the press still reaches the pop-up and opens it.
    return QObject::eventFilter(watched, event);
}

void QKNavScriptNoteController::SetNoteName(const std::string& name) {
    mName->setText(QString::fromStdString(name));
}

std::string QKNavScriptNoteController::GetNoteName() const {
    return mName != nullptr ? mName->text().toStdString() : std::string();
}

void QKNavScriptNoteController::SelectColorIndex(int index) {
    mColor->setCurrentIndex(index);
}

int QKNavScriptNoteController::GetSelectedColorIndex() const {
    return mColor->currentIndex();
}

void QKNavScriptNoteController::SetBodyText(QSRozavText* body) {
    mBody->setRozavText(body);
}

void QKNavScriptNoteController::SelectType(const std::string& type) {
    // The match is exact and case-sensitive. With the entries Draft and Final, asking for draft
    // gives -1 and the current selection stays.
    const int index = mType->findText(QString::fromStdString(type));
    if (index >= 0)
        mType->setCurrentIndex(index);
}

std::string QKNavScriptNoteController::GetSelectedType() const {
    // The index is -1 when nothing is selected, and the answer is then an empty string.
    return mType->currentIndex() >= 0 ? mType->currentText().toStdString() : std::string();
}

std::shared_ptr<QSRozavText> QKNavScriptNoteController::GetBodyText() const {
    return mBody != nullptr ? mBody->getRozavText() : nullptr;
}

void QKNavScriptNoteController::EnableName(bool enable) {
    mName->setEnabled(enable);
}

void QKNavScriptNoteController::EnableColor(bool enable) {
    mColor->setEnabled(enable);
}

void QKNavScriptNoteController::EnableBody(bool enable) {
    mBody->setEnabled(enable);
}

void QKNavScriptNoteController::EnableType(bool enable) {
    mType->setEnabled(enable);
}

void QKNavScriptNoteController::EnableInsertButton(bool enable) {
    mInsert->setEnabled(enable);
}

void QKNavScriptNoteController::EnableGeneralButton(bool enable) {
    mGeneral->setEnabled(enable);
}

void QKNavScriptNoteController::EnableDeleteButton(bool enable) {
    mDelete->setEnabled(enable);
}

void QKNavScriptNoteController::FocusBody() {
    if (!mBody->isEnabled())
        return;
    // The window is made key first, since a widget in an inactive window receives the keyboard
    // focus only once that window becomes active.
    if (QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow())
        if (QSFloatingPaletteImp* imp = window->GetImp())
            imp->MakeKey();
    mBody->setFocus();
}

void QKNavScriptNoteController::ReloadTypesAndBody() {
    // Clearing drops the selection and the first entry added becomes the current one, so the
    // note's own type has to be selected again after a reload.
    mType->clear();
    if (const std::shared_ptr<QSScriptNoteMgr>& notes = GetNoteMgr())
        for (const std::string& type : notes->GetTypeNames(false))
            mType->addItem(QString::fromStdString(type));
    // Always the last entry: index 2 after two types, index 0 when there is no note manager.
    mType->addItem(QString::fromLatin1(QSScriptNoteMgr::kNewType));
    mBody->setScript(QSNotesLookups::ActiveScript());
}

void QKNavScriptNoteController::ChangeColorFromPopup() {
    // Indexes below the count are named colours and are committed at once. With 8 colours, 0 to 7
    // skip this block and 8 opens the colour panel.
    if (GetSelectedColorIndex() >= QSNamedColor::GetColorCount()) {
        QSColor chosen;
        if (!QKPickNoteColor(GetSelectedColor(), chosen)) {
            // On cancel the pop-up already shows the custom entry, so the note's stored colour is
            // shown again and nothing is committed.
            if (const std::shared_ptr<QSScriptNote>& note = GetCurrentNote())
                SetColor(note->GetColor());
            return;
        }
        // CommitColor takes no argument, so the chosen colour has to be set beforehand.
        SetColor(chosen);
    }
    CommitColor();
}
