// The character report's sheet: the script's characters, what to include and the report font.
#pragma once

#include "reports/qt/QKReportDialogController.h"

#include <string>
#include <vector>

class QCheckBox;
class QListWidget;
class QSSPDocument;

class QKCharacterReportDialogController : public QKReportDialogController {
    Q_OBJECT
public:
    // The document must outlive the sheet.
    QKCharacterReportDialogController(int command, QSSPDocument& document, QWidget* parent);

    QListWidget* characterList() const { return mCharacterList; }
    QCheckBox* includeHeadings() const { return mIncludeHeadings; }
    QCheckBox* includeDialogue() const { return mIncludeDialogue; }
    QCheckBox* includeArcBeats() const { return mIncludeArcBeats; }

    void setCharacterList(const std::vector<std::string>& names);
    // Only a name the list has changes the selection.
    void selectCharacter(const std::string& name);
    // Empty without a selection.
    std::string getSelectedCharacter() const;

private:
    QListWidget* mCharacterList = nullptr;
    QCheckBox* mIncludeHeadings = nullptr;
    QCheckBox* mIncludeDialogue = nullptr;
    QCheckBox* mIncludeArcBeats = nullptr;
};
