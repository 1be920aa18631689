// The tags report, by scene or by tag as its settings say.
#pragma once

#include <memory>
#include <string>

class QSMultiPageText;
class QSReportImp;
class QSReportPrefs;
class QSSPText;

[[nodiscard]] std::shared_ptr<QSReportImp> QSMakeTagsReport(QSSPText& source,
                                                           QSMultiPageText* output,
                                                           QSReportPrefs* prefs,
                                                           const std::string& documentTitle);
