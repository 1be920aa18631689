// Renaming a character throughout one script document: the name, then its possessive, in every
// text and list that can hold it, in a fixed order and without undo. The replace-character
// window compares the names and warns of a merge before it calls ReplaceCharacter.
#pragma once

#include "find/QSFindReplaceCommon.h"

#include <string>
#include <utility>
#include <vector>

class QSRozavText;
class QSScene;
class QSScript;

class QSReplaceCharacterDlg : public QSFindReplaceCommon {
public:
    // Written between two arc beats when a renamed character's beat joins another's.
    static constexpr const char* kArcBeatSeparator = "\n---\n";
    static constexpr const char* kPossessive = "'s";

    // The script and its document's title page, which may be null, must outlive the dialog.
    QSReplaceCharacterDlg(QSScript& script, QSRozavText* titlePage);

    // Renames old to new, then old's possessive to new's, holding back notifications and
    // drawing until both are done, then announces the change once. `merge` says that the new
    // name is a character of the script already. Only a script text is renamed in, and only
    // the document's script; its undo history is empty afterwards.
    void ReplaceCharacter(const std::string& oldName, const std::string& newName, bool merge,
                          QSRozavText* text);
    // One name pair, everywhere, in order; it announces nothing.
    void ReplaceEverywhere(const std::string& oldName, const std::string& newName, bool merge,
                           QSRozavText* text);

    // The pairs (member name, renamed member name) of the scene's cast members whose names
    // hold the old name as a word.
    static std::vector<std::pair<std::string, std::string>>
    RenamedCastMembers(const std::string& oldName, const std::string& newName,
                       const QSScene& scene);

private:
    void ReplaceInOmittedScenes(const std::string& oldName, const std::string& newName);
    void ReplaceInAlternates(const std::string& oldName, const std::string& newName);
    void ReplaceInScenes(const std::string& oldName, const std::string& newName, bool merge);
    void ReplaceInSceneProperties(const std::string& oldName, const std::string& newName,
                                  QSScene& scene, bool merge);
    void ReplaceInListItems(const std::string& oldName, const std::string& newName);

    QSScript& mScript;
    QSRozavText* mTitlePage;
};
