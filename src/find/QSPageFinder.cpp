/*
 * Turns a page label into a page index, that into the offset where the page starts, and shows it
 * with the caret there. FindNext works out the neighbouring index and goes through Find by its
 * label, so both share one path.
 */
#include "find/QSPageFinder.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "enginetext/text/QSRozavText.h"
#include "find/QSGotoShow.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/panes/QSTextDisplay.h"

#include <memory>

namespace {

// "There is no page with that number."
const QSStringResourceID kNoSuchPage("Quillstone", 180);

// Takes the start of the visible selection, or of the centre of the view, as the place whose page
// counts as current.
int FocusPage(QSRozavText& text) {
    const int start = text.Geometry().GetVisibleSelectionOrCentre().start;
    return text.Pages().GetPageAt(QSPositionSpec(start), true);
}

} // namespace

void QSPageFinder::Find(const std::string& label, QSTextDisplay& display) {
    QSRozavText* text = display.GetRozavText();
    if (text == nullptr || label == text->FormatPageNumber(FocusPage(*text)))
        return;
    const int page = text->ParsePageNumber(label);
    const int count = text->Pages().GetPageCount(true);
    // The index is zero-based, so with 12 pages 0 to 11 are resolved; any other index gives -1 and
    // leads to the alert.
    const int offset =
        page >= 0 && page < count ? text->ResolveRange(QSPageRangeSpec(page)).start : -1;
    if (offset < 0) {
        if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType ok(std::make_unique<QSDialogTypeImp>(0));
            dialogs->Alert(QSStringResourceMgr::GetString(kNoSuchPage), std::string(), 0, ok,
                           nullptr, std::string(), std::string());
        }
        return;
    }
    QSGotoShow::Show(display, QSGenericRange<int>(offset, offset), QSGotoShow::kPagePlacement);
}

void QSPageFinder::FindNext(bool backward, QSTextDisplay& display) {
    QSRozavText* text = display.GetRozavText();
    if (text == nullptr)
        return;
    const int page = FocusPage(*text) + (backward ? -1 : 1);
    // Stepping past the first or last page ends quietly: from page 0 backward the index is -1, and
    // no alert appears.
    if (page < 0 || page >= text->Pages().GetPageCount(true))
        return;
    Find(text->FormatPageNumber(page), display);
}
