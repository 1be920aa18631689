/*
 * Builds the statistics report's sheet, three check boxes under a label, and lets the report
 * dialog read and set them through the controller's accessors.
 */
#include "reports/qt/QKStatReportSheetController.h"

#include "reports/dialogs/QSStatReportSheet.h"
#include "reports/qt/QKReportDialogBindings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

// Each setter and getter goes straight to its check box, so the box is the single store of the
// choice and a getter returns what the user last clicked.
class QKStatReportSheet
    : public QKReportDialogWithFontCombo<QSStatReportSheet, QKStatReportSheetController> {
public:
    using QKReportDialogWithFontCombo::QKReportDialogWithFontCombo;

    void SetCharacterChk(bool checked) override { mController.character()->setChecked(checked); }
    void SetSceneChk(bool checked) override { mController.scene()->setChecked(checked); }
    void SetProfanityChk(bool checked) override { mController.profanity()->setChecked(checked); }
    bool GetCharacterChk() const override { return mController.character()->isChecked(); }
    bool GetSceneChk() const override { return mController.scene()->isChecked(); }
    bool GetProfanityChk() const override { return mController.profanity()->isChecked(); }
};

} // namespace

QKStatReportSheetController::QKStatReportSheetController(int command, QSSPDocument& document,
                                                         QWidget* parent)
    : QKReportDialogController(tr("Statistics Report"), parent) {
    QVBoxLayout* content = contentLayout();
    mElementsLabel = new QLabel(tr("Include:"), this);
    content->addWidget(mElementsLabel);
    mCharacter = new QCheckBox(tr("Characters"), this);
    mScene = new QCheckBox(tr("Scenes"), this);
    mProfanity = new QCheckBox(tr("Profanity"), this);
    for (QCheckBox* box : {mCharacter, mScene, mProfanity})
        content->addWidget(box);
    // The dialog's overrides dereference the three boxes unchecked, so it is created once they
    // exist; a new section's box must also be made above this line.
    setDialog(std::make_unique<QKStatReportSheet>(*this, command, document));
}
