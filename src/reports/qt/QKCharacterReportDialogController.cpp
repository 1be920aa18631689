/*
 * Builds the character report's sheet: a list of names, three check boxes and the inherited font
 * pop-up. The model fills and reads these controls through the adapter class, which forwards to
 * the controller. Names cross as UTF-8 strings and are matched by their text, so the list keeps no
 * other key for a character.
 */
#include "reports/qt/QKCharacterReportDialogController.h"

#include "reports/dialogs/QSCharacterReportDialog.h"
#include "reports/qt/QKReportDialogBindings.h"

#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// The list operations go through the controller's own methods, since they need a search or a
// conversion; the check boxes are reached directly.
class QKCharacterReportDialog
    : public QKReportDialogWithFontCombo<QSCharacterReportDialog,
                                         QKCharacterReportDialogController> {
public:
    using QKReportDialogWithFontCombo::QKReportDialogWithFontCombo;

    void SetCharacterList(const std::vector<std::string>& names) override {
        mController.setCharacterList(names);
    }
    void SelectCharacter(const std::string& name) override { mController.selectCharacter(name); }
    std::string GetSelectedCharacter() const override { return mController.getSelectedCharacter(); }
    void SetSceneHeadingChk(bool checked) override {
        mController.includeHeadings()->setChecked(checked);
    }
    bool GetSceneHeadingChk() const override { return mController.includeHeadings()->isChecked(); }
    void SetDialogueChk(bool checked) override {
        mController.includeDialogue()->setChecked(checked);
    }
    bool GetDialogueChk() const override { return mController.includeDialogue()->isChecked(); }
    void SetArcBeatsChk(bool checked) override {
        mController.includeArcBeats()->setChecked(checked);
    }
    bool GetArcBeatsChk() const override { return mController.includeArcBeats()->isChecked(); }
};

} // namespace

QKCharacterReportDialogController::QKCharacterReportDialogController(int command,
                                                                     QSSPDocument& document,
                                                                     QWidget* parent)
    : QKReportDialogController(tr("Character Report"), parent) {
    QVBoxLayout* content = contentLayout();
    mCharacterList = new QListWidget(this);
    // Single selection means selectedItems holds at most one item, so getSelectedCharacter can
    // take the front one.
    mCharacterList->setSelectionMode(QAbstractItemView::SingleSelection);
    content->addWidget(mCharacterList);
    mIncludeHeadings = new QCheckBox(tr("Include scene headings"), this);
    mIncludeDialogue = new QCheckBox(tr("Include dialogue"), this);
    mIncludeArcBeats = new QCheckBox(tr("Include arc beats"), this);
    for (QCheckBox* box : {mIncludeHeadings, mIncludeDialogue, mIncludeArcBeats})
        content->addWidget(box);
    // The list and the boxes must exist by now, because setDialog calls InitDialog before it
    // returns.
    setDialog(std::make_unique<QKCharacterReportDialog>(*this, command, document));
}

// Clearing first makes a second call replace the names instead of adding to them. The selection
// goes with the old items, so a name has to be selected after the list is filled, not before.
void QKCharacterReportDialogController::setCharacterList(const std::vector<std::string>& names) {
    mCharacterList->clear();
    for (const std::string& name : names)
        mCharacterList->addItem(QString::fromStdString(name));
}

// Compares the whole text, case included: with the rows ANNA and BOB, "BOB" selects row 1, while
// "Bob" matches nothing and leaves the selection alone. If a name occurs twice, the first row is
// taken.
void QKCharacterReportDialogController::selectCharacter(const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    for (int row = 0; row < mCharacterList->count(); ++row) {
        if (mCharacterList->item(row)->text() == wanted) {
            mCharacterList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

std::string QKCharacterReportDialogController::getSelectedCharacter() const {
    // Asks for the selected items and not the current one, as Qt tracks the two apart and a row
    // can be current without being selected.
    const QList<QListWidgetItem*> selected = mCharacterList->selectedItems();
    return selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
}
