#include "reports/QSCharacterReport.h"

#include "reports/QSReportImp.h"

// A report that writes nothing until its generator is built.
std::shared_ptr<QSReportImp> QSMakeCharacterReport(QSSPText& source, QSMultiPageText* output,
                                             QSReportPrefs* prefs,
                                             const std::string& documentTitle) {
    return std::make_shared<QSReportImp>(source, output, prefs, documentTitle);
}
