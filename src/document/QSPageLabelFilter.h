// What the locked page number dialog takes: a page number such as 12, 12A or 12-13, beginning
// with its digits, that no other locked page carries.
#pragma once

#include "document/QSCheckedEntryFilter.h"

#include <string>

class QSLockedPageMgr;

class QSPageLabelFilter : public QSCheckedEntryFilter {
public:
    // The page is the locked page that begins at the offset.
    QSPageLabelFilter(const QSLockedPageMgr& pages, int start) : mPages(pages), mStart(start) {}

    // Why the entry, trimmed, cannot be the page's number; empty when it can.
    std::string CheckEntry(const std::string& entry) const override;

private:
    const QSLockedPageMgr& mPages;
    int mStart;
};
