/*
 * Turns table rows into comma-separated text and saves it where the save panel says. Export first
 * rules out empty data and a missing document, then proposes a name, runs the panel, builds the
 * whole text with FormatRows and hands it to an atomic writer. Titles pass through Quote and cells
 * through QuoteCell, which calls Quote, so a subclass can alter the quoting of both or of cells
 * alone.
 */
#include "navigator/tables/QSDynamicTableExporter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSGenericSaveAsDialog.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

bool HasCells(const QSDynamicTableRow& row) {
    return !row.empty();
}

// The text before the last full stop, or the whole name without one.
std::string WithoutExtension(const std::string& name) {
    // "Pilot.v2.fdx" becomes "Pilot.v2": only the last extension goes.
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

std::string QSDynamicTableExporter::GetExportName(const QSDynamicTable& table) const {
    return table.GetName();
}

std::string QSDynamicTableExporter::Quote(const std::string& text) const {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        // A quote inside the field is written twice, so say "hi" comes out as "say ""hi""".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string QSDynamicTableExporter::QuoteCell(const QSDynamicTableCell& cell) const {
    return Quote(cell.mText);
}

std::string QSDynamicTableExporter::FormatRows(const QSDynamicTableRows& rows) const {
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding instead of
    // assuming a local code page.
    std::string bytes = "\xEF\xBB\xBF";
    bool first = true;
    for (const QSDynamicTableRow& row : rows) {
        if (!HasCells(row))
            continue;
        // Titles come from the first row that has cells and are not compared with later rows, so
        // the rows must all hold the same columns in the same order.
        if (first) {
            for (size_t i = 0; i < row.size(); ++i)
                bytes += (i == 0 ? "" : ",") + Quote(row[i].mColumn);
            first = false;
        }
        bytes += '\n';
        for (size_t i = 0; i < row.size(); ++i) {
            if (i != 0)
                bytes += ',';
            bytes += QuoteCell(row[i]);
        }
    }
    return bytes;
}

QSExportResult QSDynamicTableExporter::Export(const QSDynamicTable& table,
                                              const QSDynamicTableRows& rows) {
    // none_of is also true for an empty range, so no rows and only empty rows end alike.
    if (std::none_of(rows.begin(), rows.end(), HasCells))
        return {false, "No data to export."};
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    const QSDocument* document = displays != nullptr ? displays->GetActiveDocument() : nullptr;
    if (document == nullptr)
        return {false, "No document."};
    const std::string proposed =
        WithoutExtension(document->GetDisplayName()) + " " + GetExportName(table);
    QSCommonDialogFactory* dialogs = QSAbstractSingleton<QSCommonDialogFactory>::Instance();
    const std::unique_ptr<QSGenericSaveAsDialog> panel =
        dialogs != nullptr ? dialogs->CreateGenericSaveAsDialog(proposed, kExtension) : nullptr;
    // Cancelling answers true, unlike the failures above, and only the message tells it from a
    // finished export.
    if (!panel || !panel->Run())
        return {true, "Canceled export to CSV"};
    const std::shared_ptr<QSFileSpec> file = panel->GetFileSpecWithExtension(kExtension);
    if (!file || file->IsEmpty())
        return {true, "Canceled export to CSV"};
    try {
        // The text is complete before the writer is created, and an exception from Write skips
        // Commit.
        const std::string bytes = FormatRows(rows);
        QSAtomicFileWriter writer{*file};
        writer.Write(bytes.data(), bytes.size());
        writer.Commit();
    } catch (const std::exception& failure) {
        return {false, std::string("Could not write the file: ") + failure.what()};
    }
    // Tests the table's own name, not GetExportName, which the character exporter overrides with
    // different text.
    if (table.GetName() == QSDynamicTable::kCharacters)
        TrackAnalyticsEvent(QSUsageEvents::kEventExportCSV, QSUsageEvents::kCategoryCharacterTraits,
                            "");
    return {true, "Exported to CSV."};
}

std::string QSSceneDynamicExporter::GetExportName(const QSDynamicTable&) const {
    return "Scenes";
}

std::string QSCharacterDynamicExporter::GetExportName(const QSDynamicTable&) const {
    return "Characters Traits";
}
