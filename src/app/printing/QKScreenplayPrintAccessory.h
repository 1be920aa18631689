// The script's own tab of the print dialog, titled "Quillstone": pages or scenes, odd or even
// pages, a character's sides, the revision filter, colours, back to front, the title page and
// the format check. It opens on the printing preferences and stores into them, and into the
// print settings' page range, when the user prints.
#pragma once

#include "core/ui/QSPrintSpec.h"

#include <QWidget>

#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSScript;

class QKScreenplayPrintAccessory : public QWidget {
    Q_OBJECT

public:
    // The radio ids, which are also the tags of the two range fields.
    static constexpr int kPages = 0;
    static constexpr int kScenes = 1;
    // The index of the revision filter that prints the pages of the revision chosen.
    static constexpr int kPagesOfRevision = 1;

    // Loads the lists and the preferences at once, then stores the preferences unchanged.
    QKScreenplayPrintAccessory(std::vector<std::string> characters,
                               std::vector<std::string> revisions, std::string selectedRevision,
                               QWidget* parent = nullptr);

    // Empty when the ranges can be printed; else what is wrong with the range of the radio
    // chosen: a page list the page navigator cannot read, or a scene list that names no scene.
    std::string CheckRanges(QSScript& script) const;
    // Stores the choices into the printing preferences and the print record's page range: a scene
    // list as the pages of its scenes.
    void Save(QSScript& script, const QSPrintSpec& spec) const;

    // The character chosen, empty for none; the revision chosen, empty when there is none.
    std::string GetCharacterSideCharacter() const;
    std::string GetSelectedRevisionName() const;

    // The controls, as the panel's user sets them.
    QButtonGroup& GetPagesOrScenes() const { return *mPagesOrScenes; }
    QLineEdit& GetCustomPageRange() const { return *mCustomPageRange; }
    QLineEdit& GetCustomSceneRange() const { return *mCustomSceneRange; }
    QComboBox& GetOddOrEvenPages() const { return *mOddOrEvenPages; }
    QComboBox& GetCharacterPopup() const { return *mCharacterPopup; }
    QCheckBox& GetTopOfPage() const { return *mTopOfPage; }
    QComboBox& GetPrintOptionPopup() const { return *mPrintOptionPopup; }
    QComboBox& GetRevisionPopup() const { return *mRevisionPopup; }
    QCheckBox& GetTitlePage() const { return *mTitlePage; }
    QCheckBox& GetRevisionInColor() const { return *mRevisionInColor; }
    QCheckBox& GetTextInColor() const { return *mTextInColor; }
    QCheckBox& GetBackToFront() const { return *mBackToFront; }
    QCheckBox& GetFormatScan() const { return *mFormatScan; }

private:
    void BuildControls();
    void LoadFromPrefs();
    // Typing in one range field chooses its radio and empties the other field.
    void RangeEdited(int tag);
    void UpdateEnabling();

    std::vector<std::string> mCharacters;
    std::vector<std::string> mRevisions;
    std::string mInitialSelectedRevision;

    QButtonGroup* mPagesOrScenes = nullptr;
    QLineEdit* mCustomPageRange = nullptr;
    QLineEdit* mCustomSceneRange = nullptr;
    QComboBox* mOddOrEvenPages = nullptr;
    QComboBox* mCharacterPopup = nullptr;
    QCheckBox* mTopOfPage = nullptr;
    QComboBox* mPrintOptionPopup = nullptr;
    QComboBox* mRevisionPopup = nullptr;
    QCheckBox* mTitlePage = nullptr;
    QCheckBox* mRevisionInColor = nullptr;
    QCheckBox* mTextInColor = nullptr;
    QCheckBox* mBackToFront = nullptr;
    QCheckBox* mFormatScan = nullptr;
};
