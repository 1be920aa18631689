// The statistics report's dialog: the report font and its three sections.
#pragma once

#include "reports/dialogs/QSReportDialog.h"

#include <memory>

class QSStatisticsReportPrefs;

class QSStatReportSheet : public QSReportDialog {
public:
    // Loads the stored settings.
    QSStatReportSheet(int command, QSSPDocument& document);

    void InitDialog() override;
    void SaveDialog() override;
    std::shared_ptr<QSReportPrefs> GetPrefs() const override;

    virtual void SetCharacterChk(bool checked) = 0;
    virtual void SetSceneChk(bool checked) = 0;
    virtual void SetProfanityChk(bool checked) = 0;
    virtual bool GetCharacterChk() const = 0;
    virtual bool GetSceneChk() const = 0;
    virtual bool GetProfanityChk() const = 0;

private:
    std::shared_ptr<QSStatisticsReportPrefs> mPrefs;
};
