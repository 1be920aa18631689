/*
 * Adds column titles, whole-list checking and row lookups to the note-type table; the rows are
 * private to the base, so all of it goes through getSelected, which returns a copy, and setData.
 */
#include "reports/qt/QKScriptReportTableViewController.h"

QVariant QKScriptReportTableViewController::headerData(int section, Qt::Orientation orientation,
                                                       int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == kCheckColumn ? tr("Include") : tr("Element");
    return {};
}

std::vector<std::string> QKScriptReportTableViewController::selectedElements() const {
    std::vector<std::string> names;
    for (const auto& [name, checked] : getSelected())
        if (checked)
            names.push_back(name);
    return names;
}

std::string QKScriptReportTableViewController::getStringWithRow(int row) const {
    const auto rows = getSelected();
    // The bounds are tested as signed numbers before the cast: with 3 rows, -1 and 3 both give an
    // empty string.
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)].first
                                                           : std::string();
}

bool QKScriptReportTableViewController::getCheckWithRow(int row) const {
    const auto rows = getSelected();
    return row >= 0 && row < static_cast<int>(rows.size()) && rows[static_cast<size_t>(row)].second;
}

void QKScriptReportTableViewController::setAll(bool checked) {
    auto rows = getSelected();
    for (auto& row : rows)
        row.second = checked;
    // The loop changed a copy, so the model sees the new checks only through this call.
    setData(rows);
}
