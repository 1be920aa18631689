/*
 * Checks a confirmed entry against inclusive bounds and alerts the writer when it fails.
 */
#include "core/ui/QSNumberRangeFilter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/ui/QSDialogFactory.h"


bool NumberRangeFilter::AcceptEntry(const std::string& text) const {
    if (text.empty())
        return true;
    int value = 0;
    // The read must succeed before value is compared, or the initial 0 could pass in a range such
    // as 0 to 10.
    if (QSStringUtils::ReadLeadingInt(text, value) && value >= mMinimum && value <= mMaximum)
        return true;
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        dialogs->Alert("Please enter a value between " + std::to_string(mMinimum) + " and " +
                           std::to_string(mMaximum) + ".",
                       std::string(), QSAlertType::OK, QSDialogTypeNote, nullptr, std::string(),
                       std::string());
    }
    // The entry is refused even when no dialog factory could show the alert.
    return false;
}
