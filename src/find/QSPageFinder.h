// Goes to a page of the text by its number as the page shows it, or to the next or previous
// page from the one in view.
#pragma once

#include "views/find/QSFinder.h"

class QSPageFinder : public QSFinder {
public:
    // Nothing moves when the label names the page in view; a label that names no page is told
    // to the writer and changes nothing.
    void Find(const std::string& label, QSTextDisplay& display) override;
    // The page after (or before) the one that holds the selection, or the middle of the view
    // when the selection is out of view.
    void FindNext(bool backward, QSTextDisplay& display) override;
};
