// Text as it is laid out on the page: one output line per laid-out line, the left indent as
// spaces (a column is a tenth of an inch), paragraph spacing as empty lines and, when asked,
// page breaks with the page header and scene numbers in the margins.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "formats/export/QSExportObject.h"

#include <string>

class QSOTextStream;

class QSLayoutTextExportObjectBase : public QSExportObject {
public:
    static constexpr int32_t kFileKind = 20;

    // The stream must be a text stream. The option switches page headers and scene numbers.
    QSLayoutTextExportObjectBase(QSMultiPageText* text, std::unique_ptr<QSOTextStream> stream,
                                 QSMemObject* memory, std::string name, bool headersAndNumbers);

    // A distance in points as whole columns or lines.
    static int ToColumns(int points) { return points * 10 / 72; }

protected:
    // Writes at most one laid-out line and advances the position past it.
    bool ExportLine(int& position);
    bool DoIncrementalAction(int& position) override { return ExportLine(position); }

    void SetIncludePageHeaders(bool include) { mIncludePageHeaders = include; }
    // The text of a line or a scene number as the output format writes it.
    virtual std::string Encode(const std::string& text) const { return text; }
    QSOTextStream& GetTextStream() const;

private:
    void WritePageHeader(int page);
    void WriteSpaces(int count);
    void WriteLineEnds(int count);

    bool mIncludePageHeaders;
    bool mIncludeSceneNumbers;
    QSGenericRect<int> mPageArea;
    int mLastPage = -1;
};

class QSLayoutTextExportObject : public QSLayoutTextExportObjectBase {
public:
    using QSLayoutTextExportObjectBase::QSLayoutTextExportObjectBase;
};
