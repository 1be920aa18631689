// The cast report's dialog: the report font, one of six sort choices and which of the four
// number columns are printed.
#pragma once

#include "reports/dialogs/QSReportDialog.h"
#include "reports/dialogs/QSReportDialogHasSortCombo.h"

#include <memory>

class QSCastReportPrefs;

class QSCastReportDialog : public QSReportDialog, public QSReportDialogHasSortCombo {
public:
    // Loads the stored settings.
    QSCastReportDialog(int command, QSSPDocument& document);

    void InitDialog() override;
    void SaveDialog() override;
    std::shared_ptr<QSReportPrefs> GetPrefs() const override;

    virtual void SetSpeakingScenesChk(bool checked) = 0;
    virtual void SetNonSpeakingScenesChk(bool checked) = 0;
    virtual void SetSceneAppearancesChk(bool checked) = 0;
    virtual void SetDialoguesChk(bool checked) = 0;
    virtual bool GetSpeakingScenesChk() const = 0;
    virtual bool GetNonSpeakingScenesChk() const = 0;
    virtual bool GetSceneAppearancesChk() const = 0;
    virtual bool GetDialoguesChk() const = 0;

private:
    std::shared_ptr<QSCastReportPrefs> mPrefs;
};
