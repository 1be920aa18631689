// The find window as the core sees it: the application makes one at start-up and installs it in
// QSAbstractSingleton<QSFindDialog>; the commands of the menus and panes open it on a page.
#pragma once

class QSFindDialog {
public:
    // The find page, with the focus in the find field.
    static constexpr int kFindPage = 0;
    // The go-to page; the platform may take further values for the go-to page with a kind
    // chosen.
    static constexpr int kGoToPage = 1;
    // The go-to page with page numbers chosen.
    static constexpr int kGoToPageNumber = 2;
    // The go-to page with scene numbers chosen.
    static constexpr int kGoToSceneNumber = 3;

    QSFindDialog() = default;
    QSFindDialog(const QSFindDialog&) = delete;
    QSFindDialog& operator=(const QSFindDialog&) = delete;
    virtual ~QSFindDialog() = default;

    virtual void Show(int page) = 0;
    virtual void Hide() = 0;
};
