/*
 * Builds the scene report's sheet from a sort pop-up, a tags check box and the inherited font
 * pop-up. The model reads and sets the box through the controller's getIncludeTags and
 * setIncludeTags.
 */
#include "reports/qt/QKSceneReportDialogController.h"

#include "reports/dialogs/QSSceneReportDialog.h"
#include "reports/qt/QKReportDialogBindings.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <memory>

namespace {

// Adds the tags choice to the pop-up operations that the base templates already supply.
class QKSceneReportDialog
    : public QKReportDialogWithSortCombo<QSSceneReportDialog, QKSceneReportDialogController> {
public:
    using QKReportDialogWithSortCombo::QKReportDialogWithSortCombo;

    bool GetIncludeTags() const override { return mController.getIncludeTags(); }
    void SetIncludeTags(bool include) override { mController.setIncludeTags(include); }
};

} // namespace

QKSceneReportDialogController::QKSceneReportDialogController(int command, QSSPDocument& document,
                                                             QWidget* parent)
    : QKReportDialogController(tr("Scene Report"), parent) {
    mSortBy = addSortPopUp(tr("Sort by:"));
    mIncludeTags = new QCheckBox(tr("Include tags"), this);
    contentLayout()->addWidget(mIncludeTags);
    // Both controls are in place before the model arrives, because InitDialog runs inside
    // setDialog and setIncludeTags dereferences the box.
    setDialog(std::make_unique<QKSceneReportDialog>(*this, command, document));
}

bool QKSceneReportDialogController::getIncludeTags() const {
    return mIncludeTags->isChecked();
}

void QKSceneReportDialogController::setIncludeTags(bool include) {
    mIncludeTags->setChecked(include);
}
