/*
 * Checks a page number for being blank, then badly formed, then already taken, and returns the
 * first reason that applies.
 */
#include "document/QSPageLabelFilter.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/pages/QSLockedPageMgr.h"

#include <algorithm>
#include <cctype>

std::string QSPageLabelFilter::CheckEntry(const std::string& entry) const {
    const std::string label = QSStringUtils::Trim(entry);
    if (label.empty())
        return "A locked page needs a number.";
    // Go To and the A-pages after it read the page's number from its leading digits.
    const bool plain = std::all_of(label.begin(), label.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
    });
    // "12-13" passes; "A12" fails on its first character and "12.5" on its dot.
    if (!plain || std::isdigit(static_cast<unsigned char>(label.front())) == 0)
        return "A page number begins with its digits, such as 12, 12A or 12-13.";
    // The edited page is skipped by its start, so it may keep its own number; "12a" clashes with
    // "12A".
    for (const QSPageRun& run : mPages.GetPageRuns())
        if (run.mStart != mStart && QSStringUtils::EqualsNoCase(run.mLabel, label))
            return "Another locked page is numbered " + label + " already.";
    return {};
}
