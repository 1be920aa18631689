// The small list that follows the caret: the candidates of a match, the element chooser, or a
// dialogue's alternates. This half holds the entries, the selection and the size rules; the
// platform half puts them on screen and never takes the keyboard focus from the script.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/text/QSRavuzArazMgr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSKey;
class QSKeyEvent;
class QSSPText;

class QSRavuzArazWindow {
public:
    // A plain list; any other kind numbers its rows with a badge picture (the alternates use 4).
    static constexpr int32_t kPlainList = 10;
    static constexpr int32_t kAlternatesList = 4;
    // The rows shown at most before the list scrolls, and at least.
    static constexpr int kMostRows = 18;
    static constexpr int kFewestRows = 3;
    // What the window adds around its text column.
    static constexpr double kFrameWidth = 28.0;
    static constexpr double kNarrowestAutoWidth = 119.0;
    // The size of the window's font before any scaling.
    static constexpr double kFontSize = 13.0;

    explicit QSRavuzArazWindow(QSRavuzArazMgr& mgr) : mMgr(mgr) {}
    virtual ~QSRavuzArazWindow() = default;
    QSRavuzArazWindow(const QSRavuzArazWindow&) = delete;
    QSRavuzArazWindow& operator=(const QSRavuzArazWindow&) = delete;

    // Down and up arrows step through the rows, wrapping; Return chooses. Always true.
    bool HandleNavigationKey(const QSKey& key);
    const std::vector<QSRavuzArazListItem>& GetItems() const { return mItems; }
    // Entries equal to the shown ones (names equal ignoring case, same hot letters) change
    // nothing; others replace them and the window is laid out again.
    void SetItems(const std::vector<QSRavuzArazListItem>& items);
    bool IsVisible() const { return mVisible; }
    // A row outside the entries selects none.
    virtual void SelectRow(int row);
    int GetSelectedRow() const { return mSelectedRow; }
    // An empty entry when no row is selected.
    QSRavuzArazListItem GetSelectedItem() const;
    // The script text of the active document; null when the active document is no script.
    virtual QSSPText* GetActiveScriptText() const;
    // kFontSize for a plain list; for the numbered kinds, scaled as the active script text is
    // shown (kFontSize without one).
    double GetFontSize() const;

    // While shown, the text processors that work at idle time pause.
    void Show(const std::string& title, bool autoSize);
    // Stores the window's frame as the manager's window rectangle.
    void Hide();
    // Kinds above 10 are stored as 10.
    void SetKind(int32_t kind) { mKind = kind > kPlainList ? kPlainList : kind; }
    int32_t GetKind() const { return mKind; }
    bool IsAutoSize() const { return mAutoSize; }
    const std::string& GetTitle() const { return mTitle; }
    // A plain character while shown picks the entry of its hot letter.
    bool HandleKeyEvent(const QSKeyEvent& event);
    bool SelectByLetter(char16_t letter);
    void SelectFirst() { SelectRow(0); }
    // The first entry of exactly that name, else the first row.
    void SelectByName(const std::string& name);

    // A row's text: "[A] " and the name for an entry with a hot letter, the name alone otherwise.
    static std::string RowText(const QSRavuzArazListItem& item);
    // How many rows high the window is for so many entries.
    static int VisibleRows(int entries);
    // The top-left corner for a window of the height whose point is given (screen coordinates,
    // y growing downwards): below the point when it fits above the screen's bottom, else above.
    static QSGenericPoint<int> PlaceAt(const QSGenericPoint<int>& point, int height,
                                       const QSGenericRect<int>& screen);
    // A stored rectangle as the window may use it: within the screen, at least the narrowest
    // width and one row high.
    static QSGenericRect<int> ClampToScreen(const QSGenericRect<int>& rect,
                                            const QSGenericRect<int>& screen, int minWidth,
                                            int rowHeight);

protected:
    // The platform half: the window's frame in screen coordinates, putting it on screen with the
    // title, taking it off, and showing new entries and a new selection.
    virtual QSGenericRect<int> GetFrame() const { return mMgr.mWindowRect; }
    virtual void PlatformShow(const std::string&) {}
    virtual void PlatformHide() {}
    virtual void ItemsChanged() {}
    virtual void SelectionChanged() {}

    QSRavuzArazMgr& mMgr;

private:
    bool mAutoSize = true;
    int32_t mKind = kPlainList;
    std::vector<QSRavuzArazListItem> mItems;
    bool mVisible = false;
    int mSelectedRow = -1;
    std::string mTitle;
};

// Makes the window the manager shows; the platform installs one. Without one the manager keeps
// a window that is never on screen, which still holds the entries and the selection.
class QSRavuzArazWindowFactory {
public:
    virtual ~QSRavuzArazWindowFactory() = default;
    virtual std::unique_ptr<QSRavuzArazWindow> CreateWindow(QSRavuzArazMgr& mgr) = 0;
};
