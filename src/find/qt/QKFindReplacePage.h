// The find window's Find tab as the find-and-replace logic sees it: the window's choices, its
// element list and its results.
#pragma once

#include "find/QSFindReplaceDialog.h"

class QKFindController;

class QKFindReplacePage : public QSFindReplaceDialog {
public:
    // The window is not owned and outlives the page.
    explicit QKFindReplacePage(QKFindController& controller);

    // One entry per element of the active script, on when the script searches it; none
    // without an active script.
    void RebuildElements() override;
    void EnableButtons(bool on) override;
    void BeginAction() override { ApplyElements(); }
    void UpdateFindHistory() override;
    void UpdateReplaceHistory() override;
    std::string GetFindText() override;
    std::string GetReplaceText() override;
    bool GetMatchCase() override;
    bool GetWholeWords() override;
    bool GetFindBackwards() override;
    QSDocFindReplace& GetDocFindReplace() override;
    void SetResult(const std::string& text) override;
    // The list's choices become the script's find flags.
    void ApplyElements();

private:
    QKFindController& mController;
};
