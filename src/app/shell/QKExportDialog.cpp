/*
 * Offers the document's export formats in a save panel and asks the document for the format behind
 * the chosen name, which then writes the file. The exporter opens the panel over the active window
 * and holds the print settings suspended around it.
 */
#include "app/shell/QKExportDialog.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSException.h"
#include "document/QSRozavDocument.h"
#include "formats/QSSaveAsFormatImp.h"
#include "formats/saveas/QSExportUsageEvents.h"
#include "printing/StSuspendPrintSettings.h"

#include <QApplication>

#include <memory>

namespace {
constexpr const char* kPanelTitle = "Export";
} // namespace

QKExportDialog::QKExportDialog(QSRozavDocument& document, QWidget* parent)
    : QKSaveAsDialogBase(document, document.GetExportFormatNames(),
                         document.GetExportFormatExtensions(), kPanelTitle,
                         document.GetDisplayName(), parent),
      mDocument(document) {}

void QKExportDialog::Save(const QSFileSpec& destination, const std::string& formatName,
                          bool flag) {
    const std::shared_ptr<QSSaveAsFormatImp> format = mDocument.GetSaveAsFormat(formatName);
    if (!format)
        throw QSException("This document cannot be saved as “" + formatName + "”.", 0);
    format->Save(mDocument, destination, flag);
    // Reached only when the save has not thrown, so a failed export is not counted. A format
    // without an event gives null and sends nothing.
    if (const std::string* event = QSExportUsageEventOf(*format))
        TrackAnalyticsEvent(*event, "", "");
}

void QKDocumentExporter::Export(QSDocument& document) {
    auto* rozav = dynamic_cast<QSRozavDocument*>(&document);
    if (rozav == nullptr)
        return;
    // Lives to the end of the function, so the suspension covers the panel's whole run.
    const StSuspendPrintSettings suspended(document.GetPrintSpec());
    QKExportDialog(*rozav, QApplication::activeWindow()).Run();
}
