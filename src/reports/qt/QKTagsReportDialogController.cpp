/*
 * Builds the tags report's sheet and links it to its dialog, whose virtual calls are forwarded to
 * the controller. The format is held by two radio buttons, and the headings box is enabled only
 * for the by-tag format. That rule is applied in two places, setReportFormat for values set by
 * code and chooseFormat for clicks, and they must agree.
 */
#include "reports/qt/QKTagsReportDialogController.h"

#include "reports/dialogs/QSTagsReportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

class QKTagsReportDialog : public QSTagsReportDialog {
public:
    QKTagsReportDialog(QKTagsReportDialogController& controller, int command,
                       QSSPDocument& document)
        : QSTagsReportDialog(command, document), mController(controller) {}

    int GetReportFormat() const override { return mController.getReportFormat(); }
    void SetReportFormat(int format) override { mController.setReportFormat(format); }
    bool GetIncludeSceneHeadings() const override { return mController.getIncludeSceneHeadings(); }
    void SetIncludeSceneHeadings(bool include) override {
        mController.setIncludeSceneHeadings(include);
    }

private:
    // Not owned; it refers to the controller that receives this dialog in setDialog.
    QKTagsReportDialogController& mController;
};

} // namespace

QKTagsReportDialogController::QKTagsReportDialogController(int command, QSSPDocument& document,
                                                           QWidget* parent)
    : QKReportDialogController(tr("Tags Report"), parent) {
    QVBoxLayout* content = contentLayout();
    // There is no button group: radio buttons under one parent are exclusive by Qt's default.
    mByScene = new QRadioButton(tr("By scene"), this);
    mByTag = new QRadioButton(tr("By tag"), this);
    mIncludeScenes = new QCheckBox(tr("Include scene headings"), this);
    content->addWidget(mByScene);
    content->addWidget(mByTag);
    content->addWidget(mIncludeScenes);
    // The clicked signal is not emitted by setChecked, so setReportFormat has to update the
    // headings box itself.
    connect(mByScene, &QRadioButton::clicked, this, [this] { chooseFormat(mByScene); });
    connect(mByTag, &QRadioButton::clicked, this, [this] { chooseFormat(mByTag); });
    // The tags report keeps no font of its own.
    fontLabel()->hide();
    selectFont()->hide();
    setDialog(std::make_unique<QKTagsReportDialog>(*this, command, document));
}

void QKTagsReportDialogController::setReportFormat(int format) {
    const bool scene = format == QSTagsReportDialog::kByScene;
    // Qt ignores unchecking the checked button of an exclusive set. Going from scene to tag with
    // format 2, this line does nothing, and checking the tag button on the next one clears the
    // scene button.
    mByScene->setChecked(scene);
    mByTag->setChecked(!scene);
    mIncludeScenes->setEnabled(!scene);
}

int QKTagsReportDialogController::getReportFormat() const {
    // With neither button checked the answer is by tag.
    return mByScene->isChecked() ? QSTagsReportDialog::kByScene : QSTagsReportDialog::kByTag;
}

void QKTagsReportDialogController::setIncludeSceneHeadings(bool include) {
    mIncludeScenes->setChecked(include);
}

bool QKTagsReportDialogController::getIncludeSceneHeadings() const {
    // The check is kept while the box is disabled, so this can be true for a by-scene report.
    return mIncludeScenes->isChecked();
}

void QKTagsReportDialogController::chooseFormat(QRadioButton* sender) {
    if (sender == mByScene && mByScene->isChecked())
        mIncludeScenes->setEnabled(false);
    else if (sender == mByTag && mByTag->isChecked())
        mIncludeScenes->setEnabled(true);
}
