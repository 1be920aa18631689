// The character report's dialog: the report font, the character, chosen from the script's cast
// in byte order, and whether headings, dialogue and arc beats are included.
#pragma once

#include "reports/dialogs/QSReportDialog.h"

#include <memory>
#include <string>
#include <vector>

class QSCharacterReportPrefs;

class QSCharacterReportDialog : public QSReportDialog {
public:
    // Loads the stored settings.
    QSCharacterReportDialog(int command, QSSPDocument& document);

    // The first name is selected, then the stored one when the list has it.
    void InitDialog() override;
    void SaveDialog() override;
    std::shared_ptr<QSReportPrefs> GetPrefs() const override;

    virtual void SetCharacterList(const std::vector<std::string>& names) = 0;
    // A name the list lacks leaves the selection.
    virtual void SelectCharacter(const std::string& name) = 0;
    // Empty when nothing is selected.
    virtual std::string GetSelectedCharacter() const = 0;
    virtual void SetSceneHeadingChk(bool checked) = 0;
    virtual bool GetSceneHeadingChk() const = 0;
    virtual void SetDialogueChk(bool checked) = 0;
    virtual bool GetDialogueChk() const = 0;
    virtual void SetArcBeatsChk(bool checked) = 0;
    virtual bool GetArcBeatsChk() const = 0;

private:
    std::shared_ptr<QSCharacterReportPrefs> mPrefs;
};
