// The character report.
#pragma once

#include <memory>
#include <string>

// Declares the maker of the character report. Forward declarations suffice, as the classes appear
// only behind references and pointers.
class QSMultiPageText;
class QSReportImp;
class QSReportPrefs;
class QSSPText;

[[nodiscard]] std::shared_ptr<QSReportImp> QSMakeCharacterReport(QSSPText& source,
                                                           QSMultiPageText* output,
                                                           QSReportPrefs* prefs,
                                                           const std::string& documentTitle);
