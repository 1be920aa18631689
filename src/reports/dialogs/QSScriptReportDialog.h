// The script report's dialog: the report font, a script or a text as the result, the elements
// whose paragraphs are copied and whether dialogue alternates are written out.
#pragma once

#include "reports/dialogs/QSReportDialog.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSScriptReportPrefs;

class QSScriptReportDialog : public QSReportDialog {
public:
    // An element's own name with its check box.
    using ElementRows = std::vector<std::pair<std::string, bool>>;

    // Loads the stored settings.
    QSScriptReportDialog(int command, QSSPDocument& document);

    // Every element of the script checked unless it is left out, the format (only 1 is text)
    // and the alternates box.
    void InitDialog() override;
    // The script's elements whose display name is no checked element's are left out.
    void SaveDialog() override;
    std::shared_ptr<QSReportPrefs> GetPrefs() const override;

    virtual void SetElementList(const ElementRows& rows) = 0;
    virtual void SetReportFormat(int format) = 0;
    // The names of the checked rows, in row order.
    virtual std::vector<std::string> GetSelectedElements() const = 0;
    virtual bool IsReportFormatScript() const = 0;
    // Whether the alternates box is enabled.
    virtual bool IsShowDialogueAlt() const = 0;
    virtual bool IsDialogueAltChecked() const = 0;
    virtual void SetDialogueAltChecked(bool checked) = 0;

private:
    std::shared_ptr<QSScriptReportPrefs> mPrefs;
};
