// What the window over a script's completion lists edits: one list at a time, changed in place in
// the script text, rebuilt from the script, sorted by name, or replaced by the window's rows;
// Cancel puts all six back as they were when the window opened.
#pragma once

#include "script/elements/QSRavuzArazLists.h"

#include <string>
#include <vector>

class QSSPText;

class QSRavuzArazDialog {
public:
    // Copies the text's six lists for Cancel; the characters are current.
    explicit QSRavuzArazDialog(QSSPText& text);
    virtual ~QSRavuzArazDialog() = default;
    QSRavuzArazDialog(const QSRavuzArazDialog&) = delete;
    QSRavuzArazDialog& operator=(const QSRavuzArazDialog&) = delete;

    // The six lists as they were; the separators stay as they are.
    void Cancel();
    // Whether a list's names or a separator differ from what they were when the dialog opened.
    bool ListsChanged() const;
    // Whether the element of the current list is set in capitals.
    bool IsCurrentListAllCaps() const;
    // 1 to 6 as the manager numbers the lists; 1 without a current list.
    int GetCurrentListId() const;
    // Any id but 2 to 6 is the characters; 0 is none.
    void SetCurrentList(int id);
    bool HasCurrentList() const { return mCurrentList != 0; }
    // The names of the current list's entries, in order.
    std::vector<std::string> GetCurrentNames() const;
    // The current list made again from the script.
    void Rebuild();
    // The current list, or the characters without one, sorted by name ignoring case.
    void Alphabetize();
    // The current list becomes the names, by the manager's rules.
    void ValidateCurrentList(const std::vector<std::string>& names);

    QSSPText& GetScriptText() const { return mText; }
    // How the window shows an entry of the current list: in capitals where its element is set
    // in capitals, else in title case.
    std::string GetDisplayForm(const std::string& name) const;
    // Edits of the current list's entries in place; an index outside the list changes nothing.
    void RenameEntry(size_t index, const std::string& name);
    void AppendEntry(const std::string& name);
    void RemoveEntry(size_t index);
    // The current list becomes one entry per name, in order; a character keeps the actor of
    // the entry it replaces, matched ignoring case.
    void ReplaceEntries(const std::vector<std::string>& names);

private:
    // Calls the function with the current list, the characters without one.
    template <class Function> void EditCurrentList(Function&& edit);

    QSSPText& mText;
    QSRavuzArazLists mSaved;
    int mCurrentList;
    bool mCharacterAllCaps = false;
    bool mSceneHeadingAllCaps = false;
    bool mTransitionAllCaps = false;
};
