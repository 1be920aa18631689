// The "Content" of a card: the script scrap its body shows.
#pragma once

#include <memory>

class QSListItem;
class QSSPScrapText;

// The item's "Content" scrap with a text to fill; a new item's scrap comes without one until the
// script text makes it, so one is made here when it is missing. Null when none can be made.
std::shared_ptr<QSSPScrapText> ContentToFill(QSListItem& item);
