/*
 * Builds the cast report's sheet and binds its check boxes to the platform-neutral model. The
 * controller creates the widgets, and the model, made last, reaches them through the controller's
 * accessors. InitDialog runs as the model is handed over, and the getters read the boxes as they
 * stand when the model asks.
 */
#include "reports/qt/QKCastReportDialogController.h"

#include "reports/dialogs/QSCastReportDialog.h"
#include "reports/qt/QKReportDialogBindings.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <memory>

namespace {

// Supplies the model's check box operations, with the font and sort pop-ups coming from the base
// templates. It keeps no copy of the choices: the widgets hold them.
class QKCastReportDialog
    : public QKReportDialogWithSortCombo<QSCastReportDialog, QKCastReportDialogController> {
public:
    using QKReportDialogWithSortCombo::QKReportDialogWithSortCombo;

    void SetSpeakingScenesChk(bool checked) override {
        mController.numberOfSpeakingScenes()->setChecked(checked);
    }
    void SetNonSpeakingScenesChk(bool checked) override {
        mController.numberOfNonSpeakingScenes()->setChecked(checked);
    }
    void SetSceneAppearancesChk(bool checked) override {
        mController.totalSceneAppearances()->setChecked(checked);
    }
    void SetDialoguesChk(bool checked) override {
        mController.totalDialogues()->setChecked(checked);
    }
    bool GetSpeakingScenesChk() const override {
        return mController.numberOfSpeakingScenes()->isChecked();
    }
    bool GetNonSpeakingScenesChk() const override {
        return mController.numberOfNonSpeakingScenes()->isChecked();
    }
    bool GetSceneAppearancesChk() const override {
        return mController.totalSceneAppearances()->isChecked();
    }
    bool GetDialoguesChk() const override { return mController.totalDialogues()->isChecked(); }
};

} // namespace

QKCastReportDialogController::QKCastReportDialogController(int command, QSSPDocument& document,
                                                           QWidget* parent)
    : QKReportDialogController(tr("Cast Report"), parent) {
    QVBoxLayout* content = contentLayout();
    mSpeakingScenes = new QCheckBox(tr("Number of speaking scenes"), this);
    mNonSpeakingScenes = new QCheckBox(tr("Number of non-speaking scenes"), this);
    mSceneAppearances = new QCheckBox(tr("Total scene appearances"), this);
    mDialogues = new QCheckBox(tr("Total dialogues"), this);
    for (QCheckBox* box : {mSpeakingScenes, mNonSpeakingScenes, mSceneAppearances, mDialogues})
        content->addWidget(box);
    // addSortPopUp appends to the content layout, so calling it after the loop puts the sort row
    // beneath the boxes.
    mSortBy = addSortPopUp(tr("Sort by:"));
    // This has to come last: setDialog runs InitDialog at once, and the operations above
    // dereference the boxes and the pop-up.
    setDialog(std::make_unique<QKCastReportDialog>(*this, command, document));
}
