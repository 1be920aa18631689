// The Edit Bookmarks dialog's model: the bookmarks of a pane's script text as a working list that
// the writer renames, thins out and jumps through, written back into the script only by
// ApplyBookmarks. The platform's subclass shows the window; this one's Run shows nothing.
#pragma once

#include "views/find/QSParDataFinder.h"

#include <cstdint>
#include <memory>
#include <string>

class QSTextDisplay;

class QSEditBookmarksDialog {
public:
    // Lists the bookmarks of the display's text, in text order; the display must outlive the
    // dialog.
    explicit QSEditBookmarksDialog(QSTextDisplay& display);
    virtual ~QSEditBookmarksDialog() = default;
    QSEditBookmarksDialog(const QSEditBookmarksDialog&) = delete;
    QSEditBookmarksDialog& operator=(const QSEditBookmarksDialog&) = delete;

    virtual void Run() {}

    int32_t GetCount() const;
    // An index outside the list answers an empty name and changes nothing.
    std::string GetBookmarkName(int32_t index) const;
    void SetBookmarkName(int32_t index, const std::string& name);
    void DeleteBookmark(int32_t index);
    // Selects the bookmark's paragraph and scrolls it into view; the dialog stays.
    void GoToBookmark(int32_t index);
    // The script's bookmarks become the list's: removed ones and those renamed to nothing lose
    // their mark. No undo step; "Script Changed" tells the script's views.
    void ApplyBookmarks();

protected:
    QSTextDisplay& GetDisplay() const { return mDisplay; }

private:
    bool IsInList(int32_t index) const;

    QSParDataFinder mFinder;
    QSTextDisplay& mDisplay;
};

// Held in its QSAbstractSingleton holder; the platform installs one whose dialogs show a window.
class QSEditBookmarksDialogFactory {
public:
    virtual ~QSEditBookmarksDialogFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<QSEditBookmarksDialog>
    CreateDialog(QSTextDisplay& display) {
        return std::make_unique<QSEditBookmarksDialog>(display);
    }
};
