/*
 * Builds the script report's sheet and joins it to its report dialog. The dialog class below
 * answers its base's virtual calls by forwarding them to the controller, which reads and writes
 * the widgets, so the choices live in the widgets and the table model with no second copy here.
 * Each path in this code that changes the row checks, whether a new list, a button or a click in
 * the table, ends in updateAltDialogue, which ties the alternates box to the Dialogue row.
 */
#include "reports/qt/QKScriptReportDialogController.h"

#include "reports/qt/QKReportDialogBindings.h"
#include "reports/qt/QKScriptReportTableViewController.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

// Compared with the row names exactly as the dialog supplies them, so it must not go through tr().
// A list without this name leaves the alternates box disabled.
constexpr const char* kDialogueRow = "Dialogue";

class QKScriptReportDialog
    : public QKReportDialogWithFontCombo<QSScriptReportDialog, QKScriptReportDialogController> {
public:
    using QKReportDialogWithFontCombo::QKReportDialogWithFontCombo;

    void SetElementList(const ElementRows& rows) override { mController.setElementList(rows); }
    void SetReportFormat(int format) override { mController.setReportFormat(format); }
    std::vector<std::string> GetSelectedElements() const override {
        return mController.getSelectedElements();
    }
    bool IsReportFormatScript() const override { return mController.isReportFormatScript(); }
    bool IsShowDialogueAlt() const override { return mController.isShowDialogueAlt(); }
    bool IsDialogueAltChecked() const override { return mController.isDialogueAltChecked(); }
    void SetDialogueAltChecked(bool checked) override {
        mController.setDialogueAltChecked(checked);
    }
};

} // namespace

QKScriptReportDialogController::QKScriptReportDialogController(int command,
                                                               QSSPDocument& document,
                                                               QWidget* parent)
    : QKReportDialogController(tr("Script Report"), parent) {
    QVBoxLayout* content = contentLayout();
    mReportInLabel = new QLabel(tr("Make the report as:"), this);
    content->addWidget(mReportInLabel);
    mScriptRadio = new QRadioButton(tr("A script"), this);
    mTextRadio = new QRadioButton(tr("A text document"), this);
    // The group is exclusive by Qt's default: checking one button unchecks the other.
    // setReportFormat and isReportFormatScript depend on that, as each touches a single button.
    mDocumentRadio = new QButtonGroup(this);
    mDocumentRadio->addButton(mScriptRadio, 0);
    mDocumentRadio->addButton(mTextRadio, 1);
    content->addWidget(mScriptRadio);
    content->addWidget(mTextRadio);

    mElementsLabel = new QLabel(tr("Elements:"), this);
    content->addWidget(mElementsLabel);
    mElementListController = new QKScriptReportTableViewController(this);
    mElementListTableView = new QTableView(this);
    mElementListTableView->setModel(mElementListController);
    mElementListTableView->horizontalHeader()->setStretchLastSection(true);
    mElementListTableView->verticalHeader()->hide();
    content->addWidget(mElementListTableView);
    auto* buttons = new QHBoxLayout;
    mIncludeAll = new QPushButton(tr("Include All"), this);
    mExcludeAll = new QPushButton(tr("Exclude All"), this);
    buttons->addWidget(mIncludeAll);
    buttons->addWidget(mExcludeAll);
    content->addLayout(buttons);
    mAltDialogue = new QCheckBox(tr("Include dialogue alternates"), this);
    content->addWidget(mAltDialogue);

    connect(mIncludeAll, &QPushButton::clicked, this, &QKScriptReportDialogController::checkAll);
    connect(mExcludeAll, &QPushButton::clicked, this, &QKScriptReportDialogController::unCheckAll);
    // A click on a row's box reaches the model first; the alternates follow the Dialogue row.
    connect(mElementListController, &QAbstractItemModel::dataChanged, this,
            &QKScriptReportDialogController::updateAltDialogue);
    // This comes last because the dialog reaches the widgets through the controller without null
    // checks, so they must exist before it can call back.
    setDialog(std::make_unique<QKScriptReportDialog>(*this, command, document));
}

QKScriptReportDialogController::~QKScriptReportDialogController() {
    // The view and the model are both children of the sheet and are deleted by the base
    // destructors, after this body. With the model detached here, it does not matter to the view
    // which of them goes first.
    mElementListTableView->setModel(nullptr);
}

void QKScriptReportDialogController::setElementList(const QSScriptReportDialog::ElementRows& rows) {
    mElementListController->setData(rows);
    // Called directly, so that the box is right after a full replacement without relying on the
    // model to emit dataChanged for it.
    updateAltDialogue();
}

void QKScriptReportDialogController::setReportFormat(int format) {
    (format != 0 ? mTextRadio : mScriptRadio)->setChecked(true);
}

void QKScriptReportDialogController::setDialogueAltChecked(bool checked) {
    mAltDialogue->setChecked(checked);
}

// Looks through the checked names only, so a Dialogue row that is present but unchecked gives
// false, as does an empty list.
bool QKScriptReportDialogController::isDialogueSelected() const {
    for (const std::string& name : mElementListController->selectedElements())
        if (name == kDialogueRow)
            return true;
    return false;
}

std::vector<std::string> QKScriptReportDialogController::getSelectedElements() const {
    return mElementListController->selectedElements();
}

bool QKScriptReportDialogController::isReportFormatScript() const {
    // The constructor checks neither button itself, so until setReportFormat or a click this is
    // false, the same answer as for a text document.
    return mScriptRadio->isChecked();
}

bool QKScriptReportDialogController::isShowDialogueAlt() const {
    // Shown here means enabled, not visible: the box stays on the sheet while the Dialogue row is
    // unchecked.
    return mAltDialogue->isEnabled();
}

bool QKScriptReportDialogController::isDialogueAltChecked() const {
    // The check alone, even while the box is disabled. With Dialogue excluded this can still be
    // true, so a caller that needs both facts must ask isShowDialogueAlt too.
    return mAltDialogue->isChecked();
}

void QKScriptReportDialogController::checkAll() {
    mElementListController->checkAll();
    updateAltDialogue();
}

void QKScriptReportDialogController::unCheckAll() {
    mElementListController->unCheckAll();
    updateAltDialogue();
}

void QKScriptReportDialogController::updateAltDialogue() {
    // Changes the enabled state and leaves the check alone, so excluding Dialogue and including it
    // again brings back the earlier choice.
    mAltDialogue->setEnabled(isDialogueSelected());
}
