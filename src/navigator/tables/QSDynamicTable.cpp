#include "navigator/tables/QSDynamicTable.h"

#include "core/strings/QSStringUtils.h"
#include "navigator/tables/QSDynamicTableExporter.h"

QSDynamicTable::QSDynamicTable(std::string name, std::shared_ptr<QSDynamicTableExporter> exporter)
    : mName(std::move(name)), mExporter(std::move(exporter)) {}

QSDynamicTable::~QSDynamicTable() = default;

void QSDynamicTable::SetFilterText(const std::string& text) {
    mFilterText = text;
    QSStringUtils::ToLower(mFilterText);
}

QSExportResult QSDynamicTable::Export() {
    if (!mExporter)
        return {false, "No export handler."};
    const QSDynamicTableRows rows = mName == kScenes ? GetAllSceneRows() : GetRows();
    return mExporter->Export(*this, rows);
}
