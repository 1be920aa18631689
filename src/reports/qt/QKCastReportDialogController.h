// The cast report's sheet: the four number columns, the sort choice and the report font.
#pragma once

#include "reports/qt/QKReportDialogController.h"

class QCheckBox;
class QComboBox;
class QSSPDocument;

class QKCastReportDialogController : public QKReportDialogController {
    Q_OBJECT
public:
    // The document must outlive the sheet.
    QKCastReportDialogController(int command, QSSPDocument& document, QWidget* parent);

    QCheckBox* numberOfSpeakingScenes() const { return mSpeakingScenes; }
    QCheckBox* numberOfNonSpeakingScenes() const { return mNonSpeakingScenes; }
    QCheckBox* totalSceneAppearances() const { return mSceneAppearances; }
    QCheckBox* totalDialogues() const { return mDialogues; }
    QComboBox* sortBy() const { return mSortBy; }

private:
    QCheckBox* mSpeakingScenes = nullptr;
    QCheckBox* mNonSpeakingScenes = nullptr;
    QCheckBox* mSceneAppearances = nullptr;
    QCheckBox* mDialogues = nullptr;
    QComboBox* mSortBy = nullptr;
};
