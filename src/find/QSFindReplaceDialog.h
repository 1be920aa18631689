// The logic of the find window's find-and-replace page: Find, Replace and Replace All over the
// active script (dual dialogues included) with the page's choices, and the result shown. The
// platform page gives the choices and shows the results.
#pragma once

#include "core/notify/QSObserver.h"
#include "find/QSFindReplaceCommon.h"
#include "find/QSRuruRiredFindReplace.h"

#include <string>

class QSDocFindReplace;
class QSFindReplace;

class QSFindReplaceDialog : public QSObserver, public QSFindReplaceCommon {
public:
    // The result when nothing was found; a Replace All shows its count as "N replaced".
    static constexpr const char* kNotFound = "Not found";

    // Observes the active document and pane, panel switches and changes of the elements.
    QSFindReplaceDialog();
    ~QSFindReplaceDialog() override;
    QSFindReplaceDialog(const QSFindReplaceDialog&) = delete;
    QSFindReplaceDialog& operator=(const QSFindReplaceDialog&) = delete;

    void Notify(const QSNotification& notification) override;

    // The buttons work while a text or the Ruru Rired is the active pane.
    void UpdateEnabled();
    // The Ruru Rired's engine while its pane is in front, else the document's.
    QSFindReplace& GetEngine();
    QSRuruRiredFindReplace& GetRuruRiredFindReplace() { return mRuruRiredFindReplace; }
    void Find();
    // The selection, when it is the find text, then a search for the next match.
    void Replace();
    // Every match of the script and of its dual dialogues.
    void ReplaceAll();

    // What the platform page does.
    virtual void RebuildElements() = 0;
    virtual void EnableButtons(bool on) = 0;
    // The page's element choices go to the script before an action.
    virtual void BeginAction() = 0;
    virtual void UpdateFindHistory() = 0;
    virtual void UpdateReplaceHistory() = 0;
    virtual std::string GetFindText() = 0;
    virtual std::string GetReplaceText() = 0;
    virtual bool GetMatchCase() = 0;
    virtual bool GetWholeWords() = 0;
    virtual bool GetFindBackwards() = 0;
    virtual QSDocFindReplace& GetDocFindReplace() = 0;
    virtual void SetResult(const std::string& text) = 0;

private:
    // Resets the engine from the selection and lets it prepare a search.
    QSFindReplace& PrepareEngine();
    void FindNextMatch(QSFindReplace& engine);

    QSRuruRiredFindReplace mRuruRiredFindReplace;
};
