// The statistics report's sheet: its three sections and the report font.
#pragma once

#include "reports/qt/QKReportDialogController.h"

class QCheckBox;
class QLabel;
class QSSPDocument;

class QKStatReportSheetController : public QKReportDialogController {
    Q_OBJECT
public:
    // The document must outlive the sheet.
    QKStatReportSheetController(int command, QSSPDocument& document, QWidget* parent);

    QLabel* elementsLabel() const { return mElementsLabel; }
    QCheckBox* character() const { return mCharacter; }
    QCheckBox* scene() const { return mScene; }
    QCheckBox* profanity() const { return mProfanity; }

private:
    QLabel* mElementsLabel = nullptr;
    QCheckBox* mCharacter = nullptr;
    QCheckBox* mScene = nullptr;
    QCheckBox* mProfanity = nullptr;
};
