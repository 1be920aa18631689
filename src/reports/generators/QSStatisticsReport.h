// The statistics report: the gatherer walks the script, then three steps write the heading, the
// body (summary, element table, and the character, scene and profanity sections the settings
// ask for) and the page header and footer.
#pragma once

#include "reports/generators/QSReportImp.h"
#include "reports/generators/QSStatisticsGetter.h"
#include "reports/generators/StExpandDualDialogues.h"

#include <memory>
#include <string>

class QSMultiPageText;
class QSReportPrefs;
class QSSPText;
class QSStatisticsReportPrefs;

class QSStatisticsReport : public QSReportImp {
public:
    QSStatisticsReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                       const std::string& documentTitle);

    std::string GetReportName() const override;
    std::string GetProgressCaption() const override;
    std::string GetTitleSuffix() const override;
    // The gatherer, then the report, in one progress window.
    void Run() override;
    // The heading, the body, the header and footer.
    int GetActionCount() override { return 3; }

    QSStatisticsGetter& GetGetter() { return mGetter; }

protected:
    bool DoTakeAction(int& progress) override;

private:
    struct Styles;

    void WriteBody();
    void WriteSummary(const QSScriptStatistics& statistics, const Styles& styles);
    void WriteElements(const QSScriptStatistics& statistics, const Styles& styles);
    void WriteCharacters(const QSScriptStatistics& statistics, const Styles& styles);
    void WriteScenes(const QSScriptStatistics& statistics, const Styles& styles);
    void WriteProfanities(const QSScriptStatistics& statistics, const Styles& styles);
    void Apply(const QSReportTextStyle& style);
    std::string Page(int page) const;
    // Null when the settings are another report's.
    const QSStatisticsReportPrefs* GetStatisticsPrefs() const;

    // Both columns of a dual dialogue are read as plain paragraphs while the report lives.
    StExpandDualDialogues mExpanded;
    QSStatisticsGetter mGetter;
};

[[nodiscard]] std::shared_ptr<QSReportImp> QSMakeStatisticsReport(QSSPText& source,
                                                                  QSMultiPageText* output,
                                                                  QSReportPrefs* prefs,
                                                                  const std::string& documentTitle);
