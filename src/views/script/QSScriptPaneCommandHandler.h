// The script text pane's actions on bookmarks: add one at the caret's paragraph, named by the
// writer from a proposed name, and step to the next or the previous one; and the selection of
// the whole scene at the caret. A handler serves one action of one pane.
#pragma once

#include <string>

class QSSPText;
class QSTextDisplay;

class QSScriptPaneCommandHandler {
public:
    // The proposed name is cut to this many bytes, then "..." follows.
    static constexpr std::size_t kMaxNameBytes = 28;

    // The pane outlives the handler.
    explicit QSScriptPaneCommandHandler(QSTextDisplay& pane) : mPane(pane) {}
    virtual ~QSScriptPaneCommandHandler() = default;

    // Asks for the name, proposing DefaultBookmarkName; a confirmed name marks the paragraph of
    // the selection's start and posts "Script Changed". A cancelled dialog changes nothing.
    virtual void AddBookmark();
    // Selects and shows the paragraph of the next or the previous bookmark, past the one the
    // caret stands on; beeps when there is none.
    void NextBookmark() { StepToBookmark(true); }
    void PreviousBookmark() { StepToBookmark(false); }
    // The Edit Bookmarks dialog over the pane, application-modal, made by its factory; nothing
    // for a text that is not a script.
    void EditBookmarks();
    // Selects and shows the whole scene that holds the selection's start; beeps when there is
    // no scene there.
    void SelectScene();

    // A selection inside one paragraph, else the paragraph's first sentence without the blanks
    // around it; a long name cut back to a word and ended with "...".
    std::string DefaultBookmarkName();

private:
    QSSPText* GetScriptText() const;
    void StepToBookmark(bool forward);

    QSTextDisplay& mPane;
};
