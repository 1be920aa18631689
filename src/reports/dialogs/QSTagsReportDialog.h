// The tags report's dialog: by scene (1) or by tag (2), and whether scene headings are
// included; it has no font pop-up.
#pragma once

#include "reports/dialogs/QSReportDialog.h"

#include <memory>
#include <string>

class QSTagsReportPrefs;

class QSTagsReportDialog : public QSReportDialog {
public:
    static constexpr int kByScene = 1;
    static constexpr int kByTag = 2;

    // Loads the stored settings.
    QSTagsReportDialog(int command, QSSPDocument& document);

    void InitDialog() override;
    // The font the settings keep is never touched.
    void SaveDialog() override;
    std::shared_ptr<QSReportPrefs> GetPrefs() const override;

    void AddFontItem(const std::string&) override {}
    void SelectFontItem(const std::string&) override {}
    std::string GetSelectedFont() const override { return {}; }

    virtual int GetReportFormat() const = 0;
    virtual void SetReportFormat(int format) = 0;
    virtual bool GetIncludeSceneHeadings() const = 0;
    virtual void SetIncludeSceneHeadings(bool include) = 0;

private:
    std::shared_ptr<QSTagsReportPrefs> mPrefs;
};
