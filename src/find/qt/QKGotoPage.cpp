/*
 * Passes the go-to model's lists of names to the find window's controller and reads the chosen
 * go-to type back from it. No list is kept here: each refresh builds the names anew and hands the
 * whole list over.
 */
#include "find/qt/QKGotoPage.h"

#include "find/qt/QKFindController.h"

std::vector<std::string> QKGotoPage::ItemNames() {
    std::vector<std::string> names;
    // Bookmarks and labels both come through here, so the names are those GetParDataFinder() holds
    // at the moment of the call.
    for (const QSParDataObject& item : GetParDataFinder().GetObjects())
        names.push_back(item.GetName());
    return names;
}

void QKGotoPage::SetRevisions(const QSRevisionMgr::Revisions& revisions) {
    std::vector<std::string> names;
    for (const QSRevisionObject& revision : revisions)
        names.push_back(revision.GetName());
    mController.setRevisions(names);
}

void QKGotoPage::RefreshBookmarks() {
    mController.setBookmarks(ItemNames());
}

void QKGotoPage::RefreshLabels() {
    mController.setLabels(ItemNames());
}

int QKGotoPage::GetGoToType() {
    return mController.goToType();
}

void QKGotoPage::SetGoToTypes(const std::vector<std::string>& names) {
    mController.setGoToTypes(names);
}

void QKGotoPage::UpdateDefaultButton() {
    mController.updateDefaultButton();
}

void QKGotoPage::SetTextPaneActive(bool paneActive, bool scriptWindow) {
    // An inactive pane gives false for every type; an active one outside a script window gives
    // true for kPage alone.
    mController.setTextPaneActive(paneActive && (scriptWindow || GetGoToType() == kPage));
}
