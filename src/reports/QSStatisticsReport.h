// The statistics report.
#pragma once

#include <memory>
#include <string>

// Declares the maker of the statistics report, which hands back shared ownership of a QSReportImp;
// incomplete class types are enough for this declaration.
class QSMultiPageText;
class QSReportImp;
class QSReportPrefs;
class QSSPText;

[[nodiscard]] std::shared_ptr<QSReportImp> QSMakeStatisticsReport(QSSPText& source,
                                                           QSMultiPageText* output,
                                                           QSReportPrefs* prefs,
                                                           const std::string& documentTitle);
