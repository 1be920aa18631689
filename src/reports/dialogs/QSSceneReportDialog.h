// The scene report's dialog: the report font, one of five sort choices and whether the scenes'
// tags are listed.
#pragma once

#include "reports/dialogs/QSReportDialog.h"
#include "reports/dialogs/QSReportDialogHasSortCombo.h"

#include <memory>

class QSSceneReportPrefs;

class QSSceneReportDialog : public QSReportDialog, public QSReportDialogHasSortCombo {
public:
    // Loads the stored settings.
    QSSceneReportDialog(int command, QSSPDocument& document);

    void InitDialog() override;
    void SaveDialog() override;
    std::shared_ptr<QSReportPrefs> GetPrefs() const override;

    virtual bool GetIncludeTags() const = 0;
    virtual void SetIncludeTags(bool include) = 0;

private:
    std::shared_ptr<QSSceneReportPrefs> mPrefs;
};
