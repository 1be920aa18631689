// The boards' answer to a paste of board items into a script text: the text of each card on the
// item box goes into the text, one after another.
#pragma once

#include "editing/commands/QSListItemsPaster.h"

class QSBoardListItemsPaster : public QSListItemsPaster {
public:
    // A script text whose script has a Ruru Rired.
    bool CanPasteInto(QSRozavText& text) const override;
    // Into a text it can paste into only. The whole box is read before anything is
    // pasted; items without text are passed over, and a box of another kind pastes nothing.
    void PasteListItems(QSRozavText& text, QSMemObject& box, const QSRangeSpec& range) override;
};
