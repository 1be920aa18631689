/*
 * Ties the find window to its two pages and offers the commands that open and drive it. The window
 * holds the fields and finders, while the pages hold references to it and supply the logic its
 * buttons call. Show() brings the page's state up to date before it picks a tab, and the other
 * commands mostly pass straight to the window.
 */
#include "find/qt/QKFindDialog.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "enginetext/text/QSRozavText.h"
#include "find/qt/QKFindController.h"
#include "find/qt/QKFindReplacePage.h"
#include "find/qt/QKGotoPage.h"
#include "views/panes/QSTextDisplay.h"

#include <array>

// The window must be built first because both pages take a reference to it; the member order in
// the class ensures this. setPages() then closes the circle.
QKFindDialog::QKFindDialog()
    : mWindow(std::make_unique<QKFindController>()),
      mFindReplacePage(std::make_unique<QKFindReplacePage>(*mWindow)),
      mGotoPage(std::make_unique<QKGotoPage>(*mWindow)) {
    mWindow->setPages(mFindReplacePage.get(), mGotoPage.get());
}

QKFindDialog::~QKFindDialog() {
    // The window forgets the pages before they are destroyed, so a signal during teardown finds
    // null instead of a deleted page.
    mWindow->setPages(nullptr, nullptr);
    mGotoPage.reset();
    mFindReplacePage.reset();
    mWindow.reset();
}

void QKFindDialog::Show(int page) {
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
    mWindow->setResultsLabel("");
    mFindReplacePage->UpdateEnabled();
    mFindReplacePage->RebuildElements();
    // The go-to kinds the numbers from 2 on open, in the go-to list's order; 6 is the script
    // notes, which the list does not offer.
    static constexpr std::array<int, 7> kGoToKinds = {0, 1, 2, 3, 6, 4, 5};
    // Show(7) looks up entry 5, which is kind 4, the revisions. Show(6) gives kind 6, which is
    // past the end of the list, so setGoToType() falls back to 0, the page.
    if (page == kFindPage) {
        mWindow->selectFind();
    } else if (page == kGoToPage) {
        mWindow->selectGoto();
        // Needed when the go-to tab was already in front, because the tab widget then reports no
        // change and would not refresh the lists.
        mGotoPage->RefreshGoToItems();
        mGotoPage->UpdateAvailability();
    } else if (page >= 2 && page < 2 + static_cast<int>(kGoToKinds.size())) {
        mWindow->selectGotoPane(kGoToKinds[static_cast<size_t>(page - 2)]);
        mGotoPage->UpdateAvailability();
    }
}

void QKFindDialog::Hide() {
    mWindow->hide();
}

bool QKFindDialog::IsVisible() const {
    return mWindow->isVisible();
}

std::string QKFindDialog::GetFindText() const {
    return mWindow->findStdString();
}

void QKFindDialog::SetFindText(const std::string& text) {
    mWindow->setFindText(text);
}

void QKFindDialog::SetupFindReplace() {
    mWindow->setupFindReplace();
}

void QKFindDialog::FindSelection() {
    TrackAnalyticsEvent(QSUsageEvents::kEventFindSelection, "", "");
    QSTextDisplay* display = mWindow->findReplace().GetTextDisplay();
    QSRozavText* text = display != nullptr ? display->GetRozavText() : nullptr;
    if (text == nullptr)
        return;
    std::string selected = text->GetText(QSRangeSpec(display->GetSelectionRange()), 0);
    const size_t end = selected.find_last_not_of(" \t\r\n");
    // For "HOUSE \r" the last kept character is at 4, so erasing starts at 5. A selection of
    // nothing but blanks gives npos, is erased from 0 and ends the command. Leading blanks stay.
    selected.erase(end == std::string::npos ? 0 : end + 1);
    if (selected.empty())
        return;
    SetFindText(selected);
    // The text is set and the engine reset before find(), which reads the field and searches from
    // the restarted state.
    SetupFindReplace();
    mWindow->find();
}

void QKFindDialog::FindNext() {
    mWindow->find();
}

void QKFindDialog::Replace() {
    mWindow->replace();
}

void QKFindDialog::ReplaceAll() {
    mFindReplacePage->ReplaceAll();
}
