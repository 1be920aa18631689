#include "document/QSPageLabelFilter.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "document/QSEntryRefusal.h"
#include "script/pages/QSLockedPageMgr.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Upper(std::string text) {
    QSStringUtils::ToUpper(text);
    return text;
}

} // namespace

std::string QSPageLabelFilter::CheckEntry(const std::string& entry) const {
    const std::string label = QSStringUtils::Trim(entry);
    if (label.empty())
        return "A locked page needs a number.";
    // Go To and the A-pages after it read the page's number from its leading digits.
    const bool plain = std::all_of(label.begin(), label.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
    });
    if (!plain || std::isdigit(static_cast<unsigned char>(label.front())) == 0)
        return "A page number begins with its digits, such as 12, 12A or 12-13.";
    const std::string wanted = Upper(label);
    for (const QSPageRun& run : mPages.GetPageRuns())
        if (run.mStart != mStart && Upper(run.mLabel) == wanted)
            return "Another locked page is numbered " + label + " already.";
    return {};
}

bool QSPageLabelFilter::AcceptEntry(const std::string& entry) const {
    const std::string reason = CheckEntry(entry);
    if (!reason.empty())
        QSShowEntryRefusal(reason);
    return reason.empty();
}
