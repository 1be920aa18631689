/*
 * Finds paper in a short fixed list by exact size, by name or by the default printer's page.
 * Failed look-ups end in QSDefaultPaper, which itself falls back to the first entry, so the list
 * must never be empty.
 */
#include "enginetext/pages/QSPaper.h"

#include "core/base/QSException.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "core/documents/QSPrintFactory.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kPointsPerInch = 72;
// In points. A4 and US Letter differ by 17.28 points in width, more than twice this, so no page
// can match both.
constexpr double kPaperTolerance = 7;

std::optional<QSGenericRect<int>> DefaultPrinterPage() {
    if (!QSAbstractSingleton<QSPrintFactory>::Instance())
        return std::nullopt;
    try {
        return QSPrintAreaInfo().GetPageRect();
    } catch (const QSNoDefaultPrinterException&) {
        // Having no default printer is an ordinary answer here; other exceptions pass through to
        // the caller.
        return std::nullopt;
    }
}

// Searches from the back, so a later entry wins over an earlier one that also matches.
template <typename Matches> QSPaperEntry FindLast(const Matches& matches) {
    const std::vector<QSPaperEntry>& papers = QSGetPaperList();
    for (auto entry = papers.rbegin(); entry != papers.rend(); ++entry)
        if (matches(*entry))
            return *entry;
    return QSDefaultPaper();
}

} // namespace

const std::vector<QSPaperEntry>& QSGetPaperList() {
    // A constant table.
    static const std::vector<QSPaperEntry> sPapers = {{"US Letter", 8.5, 11.0},
                                                      {"A4", 8.26, 11.69}};
    return sPapers;
}

QSPaperEntry QSDefaultPaper() {
    const std::vector<QSPaperEntry>& papers = QSGetPaperList();
    const std::optional<QSGenericRect<int>> page = DefaultPrinterPage();
    if (page) {
        for (const QSPaperEntry& entry : papers) {
            if (std::abs(entry.mWidth * kPointsPerInch - page->width) <= kPaperTolerance &&
                std::abs(entry.mHeight * kPointsPerInch - page->height) <= kPaperTolerance)
                return entry;
        }
    }
    return papers.front();
}

// Compares the doubles exactly: 8.27 by 11.69 misses A4's 8.26 and gives the default paper, not
// the nearest one.
QSPaperEntry QSFindPaperBySize(double width, double height) {
    return FindLast([&](const QSPaperEntry& entry) {
        return entry.mWidth == width && entry.mHeight == height;
    });
}

QSPaperEntry QSFindPaperByName(const std::string& name) {
    return FindLast([&](const QSPaperEntry& entry) { return entry.mName == name; });
}
