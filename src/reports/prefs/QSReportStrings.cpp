/*
 * Makes string identifiers for the reports' table entries and fetches their texts.
 */
#include "reports/prefs/QSReportStrings.h"

#include "core/strings/QSStringResourceMgr.h"

namespace {
constexpr const char* kTable = "Quillstone";
constexpr int kFirstLocationSortChoice = 94;
} // namespace

namespace QSReportStrings {

QSStringResourceID LocationSortChoice(int choice) {
    // Choices count from 1: choice 1 is entry 94 and choice 6 is entry 99; other numbers would
    // name entries outside the list.
    return QSStringResourceID(kTable, kFirstLocationSortChoice + choice - 1);
}

const QSStringResourceID kSceneSortDefault(kTable, 108);
const QSStringResourceID kCastSortDefault(kTable, 123);

QSStringResourceID Entry(int index) {
    return QSStringResourceID(kTable, index);
}

std::string Text(int index) {
    return QSStringResourceMgr::GetString(Entry(index));
}

} // namespace QSReportStrings
