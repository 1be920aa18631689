// The text views' pop-up of a paragraph's linked cards, shown by the card popover of the view's
// window.
#pragma once

#include "views/qt/view/QKLinksPopover.h"

class QKItemBoxLinksPopover : public QKLinksPopover {
public:
    void ShowLinks(QWidget& view, int preferredEdge,
                   const std::shared_ptr<QSDisplayBoardBase>& board,
                   std::function<std::set<QSUUID>()> items,
                   std::function<QSGenericRect<int>()> anchor) override;
};

// Installs it in QSAbstractSingleton<QKLinksPopover>.
void QKInstallLinksPopover();
