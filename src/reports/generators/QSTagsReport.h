// The tags report, by scene or by tag as its settings say, and the part both forms share: their
// names, progress text and the script text they write into.
#pragma once

#include "reports/generators/QSReportImp.h"

#include <memory>
#include <string>

class QSMultiPageText;
class QSReportPrefs;
class QSScript;
class QSSPText;

class QSTagsReportImp : public QSReportImp {
public:
    using QSReportImp::QSReportImp;

    std::string GetReportName() const override;
    std::string GetProgressCaption() const override;
    // " -- " and the report's name.
    std::string GetTitleSuffix() const override;

protected:
    // The report document's text is a script text; null for any other.
    QSSPText* GetScriptOutput() const;
    // Null for a source text without a script.
    QSScript* GetSourceScript() const;
    // The text before the first scene heading, or the whole text without scenes.
    QSGenericRange<int> GetPreSceneRange() const;
};

// By tag for the settings' format 2, by scene for any other format or without settings.
[[nodiscard]] std::shared_ptr<QSReportImp> QSMakeTagsReport(QSSPText& source,
                                                           QSMultiPageText* output,
                                                           QSReportPrefs* prefs,
                                                           const std::string& documentTitle);
