/*
 * Edits a document's script macros in a working list, with one set of fields serving whichever row
 * is selected. buildTable copies the document's macros in; moving to another row saves the fields
 * into the row left and loads the new one, mShownRow recording whose data the fields hold. OK
 * saves the last row, assigns the shortcuts and has the dialog store the list, while Cancel only
 * ends the window. The dialog owns the controller, which refers back to it for the document and
 * the list.
 */
#include "dialogs/qt/macros/QKMacrosDialog.h"

#include "dialogs/qt/base/QKSheetHolder.h"
#include "document/QSSPDocument.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMacrosForShortcuts = 20;
constexpr int kFirstShiftRow = 10;

// Compares position by position, so a changed order counts as a difference, and so does a shortcut
// that ok() has rewritten.
bool SameMacros(const std::vector<QSMacroObject>& a, const std::vector<QSMacroObject>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t index = 0; index < a.size(); ++index) {
        const QSMacroObject& x = a[index];
        const QSMacroObject& y = b[index];
        if (x.GetName() != y.GetName() || x.GetText() != y.GetText() ||
            x.GetElement() != y.GetElement() || x.GetTransition() != y.GetTransition() ||
            x.GetShortcut() != y.GetShortcut())
            return false;
    }
    return true;
}

} // namespace

QKMacrosDialogController::QKMacrosDialogController(QKMacrosDialog& dialog, QWidget* parentWindow)
    : QKWindowController(QStringLiteral("MacrosDialog"), parentWindow), mDialog(dialog) {}

// Digits follow the keyboard's row, with 0 last: row 0 named "Cut" gives "Opt-1: Cut", an unnamed
// row 9 gives "Opt-0:" and an unnamed row 10 gives "Opt-Shift-1:".
QString QKMacrosDialogController::RowLabel(int row, const std::string& name) {
    const QString prefix =
        row < kFirstShiftRow ? QStringLiteral("Opt-") : QStringLiteral("Opt-Shift-");
    const QString label = prefix + QString::number((row + 1) % 10);
    return name.empty() ? label + ":" : label + ": " + QString::fromStdString(name);
}

// Uses the same split and digit as RowLabel, so the two must change together. Row 0 gives "0111",
// row 9 "0110" and row 10 "1111".
std::string QKMacrosDialogController::RowShortcut(int row) {
    return (row < kFirstShiftRow ? "011" : "111") + std::to_string((row + 1) % 10);
}

void QKMacrosDialogController::windowDidLoad() {
    QDialog& window = *this->window();
    window.setWindowTitle(tr("Macros"));
    mMacroTable = new QListWidget;
    mMacroTable->setObjectName("macroTable");
    mMacroTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mMacroTable->installEventFilter(this);
    mMacroTitle = new QLineEdit;
    mMacroTitle->setObjectName("macroTitle");
    mMacroText = new QLineEdit;
    mMacroText->setObjectName("macroText");
    mMacroElementPopUp = new QComboBox;
    mMacroElementPopUp->setObjectName("macroElementPopUp");
    mTransitionElementPopUp = new QComboBox;
    mTransitionElementPopUp->setObjectName("transitionElementPopUp");

    auto* fields = new QFormLayout;
    fields->addRow(tr("Title:"), mMacroTitle);
    fields->addRow(tr("Text:"), mMacroText);
    fields->addRow(tr("Element:"), mMacroElementPopUp);
    fields->addRow(tr("Transition:"), mTransitionElementPopUp);
    auto* body = new QHBoxLayout;
    body->addWidget(mMacroTable);
    body->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(body);
    layout->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { cancel(); }));

    // The list and both menus are filled before the first row is selected, because that selection
    // runs dataToControls, which looks its entries up in the menus.
    buildTable();
    buildElementsMenu(*mMacroElementPopUp);
    buildElementsMenu(*mTransitionElementPopUp);
    connect(mMacroTable, &QListWidget::itemSelectionChanged, this,
            [this] { selectionDidChange(); });
    connect(mMacroTitle, &QLineEdit::textChanged, this,
            [this](const QString& text) { textDidChange(text); });
    if (!mDialog.GetWorkingList().empty())
        mMacroTable->setCurrentRow(0);
}

void QKMacrosDialogController::buildTable() {
    mMacroListArray.clear();
    QSSPText& text = *mDialog.GetDocument().GetSPText();
    // Reloads the working list from the document, dropping edits not yet stored.
    if (&mDialog.GetWorkingList() != &text.GetTextData().GetMacros())
        mDialog.GetWorkingList() = text.GetTextData().GetMacros();
    for (int row = 0; row < static_cast<int>(mDialog.GetWorkingList().size()); ++row)
        mMacroListArray.push_back(getObjectFromDataID(row));
    // Keeps clearing and refilling the list from reaching selectionDidChange, which would save or
    // load fields in the middle of the rebuild.
    const QSignalBlocker quiet(mMacroTable);
    mMacroTable->clear();
    mMacroTable->addItems(mMacroListArray);
    mMacroTable->setFocus();
}

// Index 0 is the entry for no element and index 1 the separator, so elements start at index 2.
// Without an element list only those two remain.
void QKMacrosDialogController::buildElementsMenu(QComboBox& popUp) {
    popUp.clear();
    popUp.addItem(QString::fromUtf8(QKMacrosDialog::kNoElement));
    popUp.insertSeparator(1);
    if (const QSElementList* elements = mDialog.GetDocument().GetSPText()->GetElementList())
        for (int index = 0; index < elements->GetCount(); ++index)
            popUp.addItem(QString::fromStdString(elements->ElementAt(index).GetLocalizedName()));
}

QString QKMacrosDialogController::getObjectFromDataID(int row) const {
    return RowLabel(row, mDialog.GetWorkingList().at(static_cast<size_t>(row)).GetName());
}

// The reference points into the working list and is good only until that list is replaced or
// resized. A row out of range makes at() throw.
QSMacroObject& QKMacrosDialogController::macroAt(int row) {
    return mDialog.GetWorkingList().at(static_cast<size_t>(row));
}

// Macros hold an element's name while the menu shows its localized name, so the name is translated
// before the search. A title that is not found gives -1 and falls back to index 0, no element.
void QKMacrosDialogController::selectPopUpItem(QComboBox& popUp, const std::string& name) {
    std::string title = name;
    if (const QSElementList* elements = mDialog.GetDocument().GetSPText()->GetElementList())
        if (const QSElement* element = elements->FindElementByName(name))
            title = element->GetLocalizedName();
    const int found = popUp.findText(QString::fromStdString(title), Qt::MatchExactly);
    popUp.setCurrentIndex(found > 0 ? found : 0);
}

// The reverse of selectPopUpItem: turns the localized title back into the name that the macro
// stores.
std::string QKMacrosDialogController::popUpElementName(const QComboBox& popUp) const {
    if (popUp.currentIndex() <= 0)
        return QKMacrosDialog::kNoElement;
    if (const QSElementList* elements = mDialog.GetDocument().GetSPText()->GetElementList())
        if (const QSElement* element =
                elements->FindElementByLocalizedName(popUp.currentText().toStdString()))
            return element->GetName();
    return QKMacrosDialog::kNoElement;
}

void QKMacrosDialogController::dataToControls(int row) {
    mShownRow = row;
    const QSMacroObject& macro = macroAt(row);
    {
        // Loading a title is not typing, so textDidChange must not hear of it.
        const QSignalBlocker quiet(mMacroTitle);
        mMacroTitle->setText(QString::fromStdString(macro.GetName()));
    }
    mMacroText->setText(QString::fromStdString(macro.GetText()));
    selectPopUpItem(*mMacroElementPopUp, macro.GetElement());
    selectPopUpItem(*mTransitionElementPopUp, macro.GetTransition());
}

void QKMacrosDialogController::controlsToData(int row) {
    QSMacroObject& macro = macroAt(row);
    macro.SetText(mMacroText->text().toStdString());
    const std::string title = mMacroTitle->text().toStdString();
    if (title != macro.GetName())
        macro.SetName(title);
    macro.SetElement(popUpElementName(*mMacroElementPopUp));
    macro.SetTransition(popUpElementName(*mTransitionElementPopUp));
}

// Changes only the label in the list as the user types; the macro itself gets the title later, in
// controlsToData.
void QKMacrosDialogController::textDidChange(const QString& text) {
    const int row = mMacroTable->currentRow();
    if (row < 0 || row != mShownRow || text.toStdString() == macroAt(row).GetName())
        return;
    mMacroListArray[row] = RowLabel(row, text.toStdString());
    mMacroTable->item(row)->setText(mMacroListArray[row]);
}

void QKMacrosDialogController::selectionDidChange() {
    const int row = mMacroTable->currentRow();
    // Reselecting the row already shown must not reload it, or text typed since would be
    // overwritten by the stored macro.
    if (row < 0 || row == mShownRow)
        return;
    // The row left keeps what was typed into it.
    if (mShownRow >= 0)
        controlsToData(mShownRow);
    dataToControls(row);
}

// Makes the arrow keys wrap round the list: with 20 rows, Up on row 0 goes to row 19 and Down on
// row 19 to row 0. Returning true keeps the list from handling the same key again.
bool QKMacrosDialogController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mMacroTable && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int last = mMacroTable->count() - 1;
        const int row = mMacroTable->currentRow();
        if (key == Qt::Key_Up && row == 0 && last > 0) {
            mMacroTable->setCurrentRow(last);
            return true;
        }
        if (key == Qt::Key_Down && row == last && last > 0) {
            mMacroTable->setCurrentRow(0);
            return true;
        }
    }
    return QKWindowController::eventFilter(watched, event);
}

void QKMacrosDialogController::ok() {
    if (mShownRow >= 0)
        controlsToData(mShownRow);
    std::vector<QSMacroObject>& macros = mDialog.GetWorkingList();
    // Shortcuts belong to positions, so they are rewritten only for a list of exactly 20 macros.
    // This comes before the store, whose comparison includes them.
    if (macros.size() == kMacrosForShortcuts)
        for (int row = 0; row < kMacrosForShortcuts; ++row)
            macros[static_cast<size_t>(row)].SetShortcut(RowShortcut(row));
    mDialog.StoreWorkingList();
    endWindow(1);
}

// Saves neither the fields nor the working list, so the document's macros and its modified state
// are not touched.
void QKMacrosDialogController::cancel() {
    endWindow(0);
}

QKMacrosDialog::QKMacrosDialog(QSSPDocument& document, QWidget* scriptWindow)
    : mDocument(document),
      mController(std::make_unique<QKMacrosDialogController>(*this, scriptWindow)) {}

QKMacrosDialog::~QKMacrosDialog() = default;

// An unchanged list returns early, so pressing OK without an edit does not mark the document as
// modified.
void QKMacrosDialog::StoreWorkingList() {
    std::vector<QSMacroObject>& macros = mDocument.GetSPText()->GetTextData().GetMacros();
    if (&macros == &mWorkingList || SameMacros(macros, mWorkingList))
        return;
    macros = mWorkingList;
    mDocument.SetModified(true);
}

std::shared_ptr<QKMacrosDialog> QKMacrosDialog::DoMacrosDialog(QSSPDocument& document,
                                                               QWidget* scriptWindow) {
    // The controller uses the script text without checking it for null, so a document that has
    // none gets no dialog.
    if (document.GetSPText() == nullptr)
        return nullptr;
    auto dialog = std::make_shared<QKMacrosDialog>(document, scriptWindow);
    QKBeginSheetHolding(dialog, dialog->mController, scriptWindow);
    return dialog;
}
