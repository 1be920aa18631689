// A plain save panel that only answers the file the writer named, made by the common dialog
// factory. Run comes first; the file is asked for only after a confirmed run.
#pragma once

#include "core/files/QSFileSpec.h"

#include <memory>
#include <string>

class QSGenericSaveAsDialog {
public:
    virtual ~QSGenericSaveAsDialog() = default;

    // True when the writer confirmed a name.
    virtual bool Run() = 0;
    virtual std::shared_ptr<QSFileSpec> GetFileSpec() = 0;
    // The chosen file, with "." and the extension appended unless it already has exactly that
    // extension: x.txt with csv becomes x.txt.csv, Report.CSV becomes Report.CSV.csv.
    virtual std::shared_ptr<QSFileSpec> GetFileSpecWithExtension(const std::string& extension) = 0;

    // The proposed name for a file of the extension: kept when it is longer than "." and the
    // extension and ends with them exactly, else with them appended (.csv gives .csv.csv).
    static std::string DefaultNameWithExtension(const std::string& name,
                                                const std::string& extension);
    static QSFileSpec WithExtension(const QSFileSpec& file, const std::string& extension);
};
