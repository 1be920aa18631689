/*
 * Looks up names for a typed prefix, lists them in title case and hands the chosen one to the
 * front script's character list. A search fills two lists that run in parallel: mNameList keeps
 * the names as the lookup returned them, mNameArray the title-cased text of the table rows. A
 * table row therefore serves as index into both. Both are refilled before buildTable and
 * enableButtons run, since those two read them. The single shared dialog stays allocated when its
 * window closes, and ShowNamesDatabaseDialog decides whether old results are cleared.
 */
#include "dialogs/qt/namesdatabase/QKNamesDatabaseDialog.h"

#include "completion/QSCharacterNamesDialog.h"
#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/strings/QSStringUtils.h"
#include "core/textstreams/QSLogStream.h"
#include "document/QSSPDocument.h"
#include "script/elements/QSElement.h"
#include "script/text/QSRavuzArazMgr.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The script document of the front window; null without one.
QSSPDocument* CurrentScriptDocument(std::shared_ptr<QSDocument>& held) {
    // The caller's shared pointer keeps the document alive for as long as the returned raw pointer
    // is used. A front document of another kind ends as null through the cast, like no document at
    // all.
    QSApp* app = QSAbstractSingleton<QSApp>::Instance();
    held = app != nullptr ? app->GetCurrentDocument() : nullptr;
    return dynamic_cast<QSSPDocument*>(held.get());
}

// Stands in when the controller is given no lookup function. A failure is logged and becomes an
// empty result, so the window shows a count of 0 instead of letting the exception reach Qt's event
// loop.
std::vector<std::string> LookUpInDatabase(const std::string& prefix) {
    try {
        return QSCharacterNamesDialog::LookUp(prefix);
    } catch (const std::exception& failure) {
        // A database that cannot be read finds nothing.
        QSLog(std::string("The names database could not be read: ") + failure.what());
        return {};
    }
}

std::unique_ptr<QKNamesDatabaseDialog>& SharedDialog() {
    static std::unique_ptr<QKNamesDatabaseDialog> dialog;
    return dialog;
}

} // namespace

// An empty function is replaced here, so doLookUp can call mLookUp without testing it.
QKNamesDatabaseDialogController::QKNamesDatabaseDialogController(LookUpFunction lookUp)
    : QKWindowController(QStringLiteral("NamesDatabaseDialog")),
      mLookUp(lookUp ? std::move(lookUp) : LookUpFunction(&LookUpInDatabase)) {}

void QKNamesDatabaseDialogController::windowDidLoad() {
    QDialog& window = *this->window();
    window.setWindowTitle(tr("Names Database"));
    window.setModal(false);
    mNameTextField = new QLineEdit;
    mNameTextField->setObjectName("nameTextField");
    mLookUpButton = new QPushButton(tr("Look Up"));
    mLookUpButton->setObjectName("lookUpButton");
    mLookUpButton->setDefault(true);
    mAddToRavuzArazButton = new QPushButton(tr("Add to RavuzAraz"));
    mAddToRavuzArazButton->setObjectName("addToRavuzArazButton");
    // Push buttons in a QDialog are auto-default: with focus, this one would take over Return from
    // Look Up.
    mAddToRavuzArazButton->setAutoDefault(false);
    mNumberOfItemsLabel = new QLabel;
    mNumberOfItemsLabel->setObjectName("numberOfItemsLabel");
    mLookUpTable = new QListWidget;
    mLookUpTable->setObjectName("lookUpTable");
    mLookUpTable->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(mLookUpButton, &QPushButton::clicked, this, [this] { doLookUp(); });
    connect(mNameTextField, &QLineEdit::returnPressed, this, [this] { doLookUp(); });
    connect(mAddToRavuzArazButton, &QPushButton::clicked, this, [this] { doAddCharacterButton(); });

    auto* search = new QHBoxLayout;
    search->addWidget(mNameTextField, 1);
    search->addWidget(mLookUpButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(mNumberOfItemsLabel);
    bottom->addStretch();
    bottom->addWidget(mAddToRavuzArazButton);
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(search);
    layout->addWidget(mLookUpTable, 1);
    layout->addLayout(bottom);

    mNumberOfItemsLabel->setText(
        QString::asprintf("%lu", static_cast<unsigned long>(mNameList.size())));
    enableButtons();
    mNameTextField->setFocus();
}

void QKNamesDatabaseDialogController::doLookUp() {
    // Called for its side effect of loading the window; the text field below does not exist before
    // that.
    window();
    mNameList = mLookUp(mNameTextField->text().toStdString());
    mNameArray.clear();
    for (const std::string& name : mNameList) {
        // Title case is applied to a copy, so mNameList keeps the spelling that
        // doAddCharacterButton passes on.
        std::string shown = name;
        QSStringUtils::ToTitle(shown, QSStringUtils::kWordBreak);
        mNameArray.push_back(QString::fromStdString(shown));
    }
    buildTable();
    enableButtons();
}

void QKNamesDatabaseDialogController::doAddCharacterButton() {
    std::shared_ptr<QSDocument> held;
    QSSPDocument* script = CurrentScriptDocument(held);
    if (script == nullptr || script->GetSPText() == nullptr)
        return;
    // A list can have a current row with nothing selected, so both are tested. The size test
    // matters because setNameList can replace the names without rebuilding the table.
    const int row = mLookUpTable->currentRow();
    if (row < 0 || mLookUpTable->selectedItems().isEmpty() ||
        row >= static_cast<int>(mNameList.size()))
        return;
    if (QSRavuzArazMgr* manager = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        manager->LearnParagraph(mNameList[static_cast<size_t>(row)], script->GetSPText(),
                                QSElement::kCharacter);
}

void QKNamesDatabaseDialogController::resetAllFields() {
    window();
    mNameTextField->clear();
    mNameTextField->setFocus();
    mNameArray.clear();
    mNameList.clear();
    buildTable();
    enableButtons();
}

void QKNamesDatabaseDialogController::buildTable() {
    mNumberOfItemsLabel->setText(
        QString::asprintf("%lu", static_cast<unsigned long>(mNameList.size())));
    mLookUpTable->clear();
    mLookUpTable->addItems(mNameArray);
}

// Runs on load, lookup and reset, not when the front document changes; doAddCharacterButton
// therefore checks for a script again.
void QKNamesDatabaseDialogController::enableButtons() {
    std::shared_ptr<QSDocument> held;
    mAddToRavuzArazButton->setEnabled(!mNameArray.isEmpty() &&
                                      CurrentScriptDocument(held) != nullptr);
}

bool QKNamesDatabaseDialogController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        window()->close();
        return true;
    }
    return QKWindowController::eventFilter(watched, event);
}

QKNamesDatabaseDialog::QKNamesDatabaseDialog(QKNamesDatabaseDialogController::LookUpFunction lookUp)
    : mController(std::make_unique<QKNamesDatabaseDialogController>(std::move(lookUp))) {}

// Asking isWindowLoaded first avoids building a window merely to close it.
QKNamesDatabaseDialog::~QKNamesDatabaseDialog() {
    if (mController->isWindowLoaded())
        mController->window()->close();
}

QKNamesDatabaseDialog& QKNamesDatabaseDialog::Shared() {
    std::unique_ptr<QKNamesDatabaseDialog>& dialog = SharedDialog();
    if (!dialog)
        dialog = std::make_unique<QKNamesDatabaseDialog>();
    return *dialog;
}

// References obtained from Shared dangle after this; the next call to Shared builds a new dialog.
void QKNamesDatabaseDialog::ReleaseShared() {
    SharedDialog().reset();
}

void ShowNamesDatabaseDialog() {
    QKNamesDatabaseDialogController& controller = QKNamesDatabaseDialog::Shared().GetController();
    // Must be read before window(), which loads the window and would make the answer always true.
    const bool existed = controller.isWindowLoaded();
    QDialog* window = controller.window();
    // A minimised window counts as still open and keeps its results; a newly built one is blank
    // already.
    if (existed && !window->isVisible() && !window->isMinimized())
        controller.resetAllFields();
    controller.showWindow();
}
