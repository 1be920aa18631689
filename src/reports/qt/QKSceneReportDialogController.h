// The scene report's sheet: the sort choice, whether tags are listed, and the report font.
#pragma once

#include "reports/qt/QKReportDialogController.h"

class QCheckBox;
class QComboBox;
class QSSPDocument;

class QKSceneReportDialogController : public QKReportDialogController {
    Q_OBJECT
public:
    // The document must outlive the sheet.
    QKSceneReportDialogController(int command, QSSPDocument& document, QWidget* parent);

    QComboBox* sortBy() const { return mSortBy; }
    QCheckBox* includeTagsCkbx() const { return mIncludeTags; }
    bool getIncludeTags() const;
    void setIncludeTags(bool include);

private:
    QComboBox* mSortBy = nullptr;
    QCheckBox* mIncludeTags = nullptr;
};
