/*
 * Lists the font families on offer by copying the program's families and appending the installed
 * ones that do not repeat them.
 */
#include "text/qt/QKFontFamilyProvider.h"

#include "text/qt/QKFontResolver.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

std::vector<std::string> QKFontFamilyProvider::GetAvailableFontFamilies() const {
    std::vector<std::string> families = QKFontResolver::GetProgramFamilies();
    const size_t programCount = families.size();
    for (const QString& family : QFontDatabase::families()) {
        std::string name = family.toStdString();
        // Recomputed on each pass, because push_back may reallocate and invalidate iterators.
        const auto programEnd = families.begin() + static_cast<long>(programCount);
        if (std::find(families.begin(), programEnd, name) == programEnd)
            families.push_back(std::move(name));
    }
    return families;
}
