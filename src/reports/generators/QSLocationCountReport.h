// The location report: the scene headings of a script grouped by location, by scene intro or
// by time of day, with the number of scenes of each group and the page of each heading; or the
// headings in script order.
#pragma once

#include "reports/generators/QSReportImp.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One scene heading, its three parts as keys in the order the sort choice gives them.
struct QSLocationCountEntry {
    static constexpr int32_t kNoPart = 0;
    static constexpr int32_t kIntroPart = 1;
    static constexpr int32_t kLocationPart = 2;
    static constexpr int32_t kTimePart = 3;

    std::array<int32_t, 3> mParts{};
    std::array<std::string, 3> mTexts;
    int32_t mPosition = 0;

    // The text of the first key of the part, else that of the third key.
    const std::string& GetPartText(int32_t part) const;
};

class QSLocationCountReport : public QSReportImp {
public:
    // The sort choices, in the order of the dialog; a stored text that is none of them sorts by
    // location.
    enum SortChoice {
        kSceneOrder = 1,
        kByLocation = 2,
        kMostScenesFirst = 3,
        kFewestScenesFirst = 4,
        kBySceneIntro = 5,
        kByTimeOfDay = 6
    };
    static SortChoice ChoiceOfText(const std::string& sortBy);

    QSLocationCountReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                          const std::string& documentTitle);

    // The script's length: each step moves through the script text.
    int GetActionCount() override;
    std::string GetReportName() const override;
    std::string GetProgressCaption() const override;
    // " -- " and the report's name.
    std::string GetTitleSuffix() const override;

    const std::vector<QSLocationCountEntry>& GetEntries() const { return mEntries; }

protected:
    // The first step writes the header, footer and title; every step collects up to 100 scene
    // headings; the step that reaches the end writes the body.
    bool DoTakeAction(int& position) override;

private:
    void CollectHeadings(int& position);
    QSLocationCountEntry MakeEntry(int position) const;
    void WriteSceneOrder();
    void WriteGroups();
    void WriteHeadingLine(const QSReportElement& line, const QSLocationCountEntry& entry,
                          int count);

    SortChoice mChoice;
    std::vector<QSLocationCountEntry> mEntries;
    bool mStarted = false;
};
