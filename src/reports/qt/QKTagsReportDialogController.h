// The tags report's sheet: by scene or by tag, and whether scene headings are included; it has
// no report font.
#pragma once

#include "reports/qt/QKReportDialogController.h"

class QCheckBox;
class QRadioButton;
class QSSPDocument;

class QKTagsReportDialogController : public QKReportDialogController {
    Q_OBJECT
public:
    // The document must outlive the sheet.
    QKTagsReportDialogController(int command, QSSPDocument& document, QWidget* parent);

    QRadioButton* byScene() const { return mByScene; }
    QRadioButton* byTag() const { return mByTag; }
    QCheckBox* includeScenes() const { return mIncludeScenes; }

    // By scene for 1, by tag for any other value; the headings box only by tag.
    void setReportFormat(int format);
    // 1 by scene, else 2.
    int getReportFormat() const;
    void setIncludeSceneHeadings(bool include);
    bool getIncludeSceneHeadings() const;
    // The action of both radio buttons.
    void chooseFormat(QRadioButton* sender);

private:
    QRadioButton* mByScene = nullptr;
    QRadioButton* mByTag = nullptr;
    QCheckBox* mIncludeScenes = nullptr;
};
