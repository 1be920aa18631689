// The program's one find window with its two pages: what the find commands open and the Edit
// menu's Find Next and Find Selection run.
#pragma once

#include "editing/find/QSFindDialog.h"

#include <memory>
#include <string>

class QKFindController;
class QKFindReplacePage;
class QKGotoPage;

class QKFindDialog : public QSFindDialog {
public:
    QKFindDialog();
    // The go-to page, the find page and the window go, in that order.
    ~QKFindDialog() override;

    // Brings the window forward with no result shown: 0 the find page with the focus in the
    // find field, 1 the go-to page, 2 to 8 the go-to page on a kind (page, scene, paragraph,
    // bookmark, script note, revision, header label); other numbers only show the window.
    void Show(int page) override;
    void Hide() override;
    bool IsVisible() const;

    std::string GetFindText() const;
    void SetFindText(const std::string& text);
    void SetupFindReplace();
    // The selection of the active text, without its trailing blanks and returns, becomes the
    // find text and is found again further on.
    void FindSelection();
    void FindNext();
    void Replace();
    void ReplaceAll();

    QKFindController& GetController() const { return *mWindow; }
    QKFindReplacePage& GetFindReplacePage() const { return *mFindReplacePage; }
    QKGotoPage& GetGotoPage() const { return *mGotoPage; }

private:
    std::unique_ptr<QKFindController> mWindow;
    std::unique_ptr<QKFindReplacePage> mFindReplacePage;
    std::unique_ptr<QKGotoPage> mGotoPage;
};
