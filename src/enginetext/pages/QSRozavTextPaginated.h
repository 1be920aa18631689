// A paged text that is always laid out in pages: the hidden copy through which a text in speed
// view answers its page questions. It is never shown.
#pragma once

#include "enginetext/pages/QSMultiPageText.h"

class QSRozavTextPaginated : public QSMultiPageText {
public:
    // Paginated from the start, before any text is inserted.
    QSRozavTextPaginated(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget,
                         const QSPaperEntry* paper = nullptr);

    // Stays in pages whatever the text in speed view asks of its own layout.
    void UpdatePageLayout(bool paginate) override;
};
