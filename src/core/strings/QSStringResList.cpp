/*
 * Sorts the lines of a string table into its name and its entries.
 */
#include "core/strings/QSStringResList.h"

void QSStringResList::ReadLine(const std::string& line) {
    if (line.empty() || line.starts_with("//"))
        return;
    if (line.starts_with("##")) {
        mName = line.substr(2);
        return;
    }
    mEntries.push_back(line);
}
