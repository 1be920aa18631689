// Writes a navigator table's rows as a comma-separated file the writer chooses: a UTF-8 byte
// order mark, the quoted column titles of the first row, then each row's quoted cells, the
// lines separated by line feeds and no line feed after the last.
#pragma once

#include "navigator/tables/QSDynamicTable.h"

#include <string>

class QSDynamicTableExporter {
public:
    static constexpr const char* kExtension = "csv";
    static constexpr const char* kFilter = "Comma Separated Values (*.csv)|*.csv|";

    virtual ~QSDynamicTableExporter() = default;

    // What the proposed file name ends in: the table's own name.
    virtual std::string GetExportName(const QSDynamicTable& table) const;
    // Every field is quoted, its quotes doubled; line breaks stay inside the field.
    virtual std::string Quote(const std::string& text) const;
    virtual std::string QuoteCell(const QSDynamicTableCell& cell) const;
    // Asks for the file in the plain save panel, which proposes the document's name and the
    // export name with ".csv" and gives the file ".csv" unless it ends so already (x.txt is
    // written as x.txt.csv), and writes it whole or not at all: a failed write keeps the old
    // file and answers false with the reason.
    virtual QSExportResult Export(const QSDynamicTable& table, const QSDynamicTableRows& rows);

    // The bytes of the file for the rows (rows without cells are left out).
    std::string FormatRows(const QSDynamicTableRows& rows) const;
};

class QSSceneDynamicExporter : public QSDynamicTableExporter {
public:
    std::string GetExportName(const QSDynamicTable& table) const override;
};

class QSCharacterDynamicExporter : public QSDynamicTableExporter {
public:
    std::string GetExportName(const QSDynamicTable& table) const override;
};
