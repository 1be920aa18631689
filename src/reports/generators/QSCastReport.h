// The cast report: every character of a script with the number of its dialogues, of the scenes
// it speaks in, of those it is present in without speaking, and of all scenes it is present in.
#pragma once

#include "reports/generators/QSReportImp.h"
#include "script/hooks/QSDialogueTally.h"

#include <cstdint>
#include <string>
#include <vector>

class QSCastReportPrefs;

class QSCastReport : public QSReportImp {
public:
    using Entry = QSDialogueTally::Entry;

    // Gathers the whole script once; the output may be null for a report made only for its
    // numbers (GetCastData).
    QSCastReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                 const std::string& documentTitle);

    // The script text's length: the steps move through it.
    int GetActionCount() override;
    std::string GetReportName() const override;
    std::string GetProgressCaption() const override;
    // " -- " and the report's name.
    std::string GetTitleSuffix() const override;

    // The script gathered again from its start, the characters in the order first met.
    std::vector<Entry> GetCastData();
    // Null for settings of another kind.
    QSCastReportPrefs* GetCastReportPrefs() const;

    // The entries in the order of the stored sort text; a text of no choice keeps their order.
    static void SortEntries(std::vector<Entry>& entries, const std::string& sortBy);

protected:
    // A hundred paragraphs a step; the step that reaches the end writes the report.
    bool DoTakeAction(int& position) override;

private:
    // The four number columns, in the order of the heading lines.
    enum Column { kDialogues, kSpeaking, kNonSpeaking, kTotal, kColumnCount };

    bool IsShown(Column column) const;
    int32_t ColumnValue(Column column, const Entry& entry) const;
    void Generate();
    void ComputeWidths();
    // Into the text at its selection: the stops and the two heading lines, the second without
    // its return.
    void WriteColumnHeadings(QSRozavText& text);
    void AddColumnStops(QSRozavText& text);
    void ApplyWithStops(QSRozavText& text, const QSReportTextStyle& style);
    void WritePageHeaderAndFooter();

    QSDialogueTally mData;
    QSReportTextStyle mTitle;
    QSReportTextStyle mHeading1;
    QSReportTextStyle mHeading2;
    QSReportTextStyle mLine;
    QSReportTextStyle mHeader;
    QSReportTextStyle mFooter;
    std::string mFirstCell;
    std::string mNameHeading;
    std::string mHeadings1[kColumnCount];
    std::string mHeadings2[kColumnCount];
    int32_t mNameWidth = 0;
    int32_t mWidths[kColumnCount] = {};
};
