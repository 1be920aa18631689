// The tagging a writer asks for in a script window: a range tagged with a named tag of a
// category (the tag made when the category has none of that name), every instance of a text
// tagged after a confirmation, a tag removed from a range. Each is one undo step that refreshes
// the window's tag lists and the navigator. The platform shows, moves and hides the popover.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericPoint.h"
#include "views/panes/QSResolvedRange.h"

#include <string>
#include <vector>

class QSScene;
class QSTagDisplayMgr;

class QSTagEditController {
public:
    explicit QSTagEditController(QSTagDisplayMgr& displayMgr);
    virtual ~QSTagEditController() = default;
    QSTagEditController(const QSTagEditController&) = delete;
    QSTagEditController& operator=(const QSTagEditController&) = delete;

    // Tag mode on, tagging not blocked, the window's active pane focused, no spelling window.
    virtual bool CanTag();
    virtual bool IsSpellingWindowVisible() = 0;
    // Places the popover at the range; it opens after a pause. False when tagging is not
    // possible now.
    virtual bool Show(const QSResolvedRange& range) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() = 0;
    virtual void RefreshTables() = 0;
    // The label is trimmed of tab, return and space first.
    virtual bool TagSelection(const QSResolvedRange& range, const std::string& text,
                              const QSUUID& categoryID);
    // Asks first, naming the label, the number of instances and the target.
    virtual bool TagAll(const std::string& text, const QSUUID& categoryID,
                        const std::string& targetText);
    // The popover closes once the text moved by 50 points or more since it was placed.
    virtual void TextScrolled(const QSGenericPoint<int>& position) = 0;
    virtual void RemoveTag(const QSResolvedRange& range, const QSUUID& definitionID);

    QSTagDisplayMgr& GetDisplayMgr() const { return mDisplayMgr; }
    // TagSelection with its usage event.
    bool AddTag(const QSResolvedRange& range, const std::string& text, const QSUUID& categoryID);
    // The scene's heading paragraph tagged.
    bool AddSceneTag(const QSScene& scene, const std::string& text, const QSUUID& categoryID);
    // Where the target occurs in the window's script, ignoring case and the style of quotes,
    // without overlaps, the selected instance included; none for an empty target.
    int FindInstances(const std::string& targetText, std::vector<int>& positions);
    // The question Tag All asks.
    static std::string MakeTagAllText(const std::string& text, const std::string& targetText,
                                      int count);

protected:
    QSGenericPoint<int> mSavedScrollPosition{};

private:
    // Lists, navigator and "Doc Modified" after a change.
    void DidChangeTags();

    QSTagDisplayMgr& mDisplayMgr;
};
