// The text view's pop-up of the cards a paragraph is linked to, shown while the pointer rests on
// the paragraph's link marker.
#include "views/qt/view/QKRozavTextView.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/lists/QSDisplayBoardBase.h"
#include "core/lists/QSListItem.h"
#include "script/document/QSScript.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSSPText.h"
#include "views/qt/view/QKLinksPopover.h"

#include <QApplication>
#include <QCursor>

namespace {
// The script's Ruru Rired: its first board of that kind.
constexpr int kRuruRiredKind = 1;
} // namespace

void QKRozavTextView::showLinksForParagraphRun(QSSPParagraphRun& run) {
    QKLinksPopover* popover = QSAbstractSingleton<QKLinksPopover>::Instance();
    const std::shared_ptr<QSSPText> text = std::dynamic_pointer_cast<QSSPText>(rozavText());
    if (popover == nullptr || !text || text->GetScript() == nullptr ||
        QApplication::widgetAt(QCursor::pos()) != this)
        return;
    const std::shared_ptr<QSDisplayBoardBase> board =
        text->GetScript()->GetBoard(kRuruRiredKind, 0);
    if (!board)
        return;
    const QSGenericRect<int> anchor = text->Geometry().ToScreenRect(run.GetLinkRect(*text));
    std::set<QSUUID> items;
    run.VisitLinks([&items](qs::link::SPLink<QSListItem>& link) {
        if (const std::shared_ptr<QSListItem> item = link.Resolve())
            items.insert(item->GetUUID());
    });
    popover->ShowLinks(
        *this, QKLinksPopover::kMinXEdge, board, [items] { return items; },
        [anchor] { return anchor; });
}
