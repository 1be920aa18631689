// The scene report: every scene of a script with its number, heading, start page and length,
// the characters in it with their number of speeches and, when asked, its tags by category;
// then the longest and the shortest scene and the page on which the script ends.
#pragma once

#include "core/base/QSUUID.h"
#include "reports/generators/QSReportImp.h"

#include <cstdint>
#include <string>
#include <vector>

struct QSSceneCastEntry {
    std::string mName;
    int32_t mCount = 0;
    bool mEmphasised = false;
};

// One entry of the report: a scene, or the text before the first scene heading.
struct QSSceneRecord {
    std::string mHeading;
    std::string mNumber;
    // In pages; -1 while not set.
    double mLength = -1.0;
    std::string mLengthText;
    std::string mStartPage;
    std::string mEndPage;
    std::vector<QSSceneCastEntry> mCast;
    std::vector<QSUUID> mTags;
    std::string mIntro;
    std::string mTimeOfDay;
    std::string mLocation;
    // The scene's place in the script from 1; 0 for the text before the first heading.
    int32_t mOrder = 0;
    // Exterior scenes first, then interior-exterior, then interior, each by night, by day, then
    // at other times; every other intro last.
    int32_t mLocationKey = 0;
};

class QSSceneReport : public QSReportImp {
public:
    static constexpr int kScenesPerStep = 10;

    QSSceneReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                  const std::string& documentTitle);

    // The script's scenes.
    int GetActionCount() override;
    std::string GetReportName() const override;
    std::string GetProgressCaption() const override;
    // " -- " and the report's name.
    std::string GetTitleSuffix() const override;

    const std::vector<QSSceneRecord>& GetRecords() const { return mRecords; }
    const QSSceneRecord& GetLongest() const { return mLongest; }
    const QSSceneRecord& GetShortest() const { return mShortest; }
    // The location key of a heading's intro and time of day.
    static int32_t LocationKey(const std::string& intro, const std::string& timeOfDay);
    // The records in the order the sort text asks; equal keys keep script order.
    static void SortRecords(std::vector<QSSceneRecord>& records, const std::string& sortBy);

protected:
    // Gathers ten scenes a step; the step that gathers the last writes the whole report.
    bool DoTakeAction(int& progress) override;

private:
    int SceneCount() const;
    void GatherScenes(int& progress);
    void GatherScene(int index);
    void AddPrologueRecord();
    void AddCastList(QSSceneRecord& record, const class QSScene& scene) const;
    void CountParagraphs(const QSGenericRange<int>& range);
    void CountSpeaker(int paragraphStart);
    void FindExtremes();
    void ComputeColumnWidths();
    void AdjustStyles();
    bool HasSceneNumbers() const;

    void WriteReport();
    void SetupHeaderAndFooter();
    std::string CaptionLine() const;
    void SetColumnTabs(QSRozavText& text, const QSReportTextStyle& style);
    void WriteColumnCaptions();
    void WriteBody();
    void WriteSceneEntry(const QSSceneRecord& record, bool summary);
    void WriteSceneTags(const QSSceneRecord& record);
    void InsertTagText(const std::string& text);

    QSSceneRecord mLongest;
    QSSceneRecord mShortest;
    int32_t mLengthWidth = 0;
    int32_t mHeadingWidth = 0;
    int32_t mNumberWidth = 0;
    int32_t mPageWidth = 0;
    QSReportTextStyle mCaption;
    QSReportTextStyle mScene;
    QSReportTextStyle mCastStrong;
    QSReportTextStyle mCast;
    QSReportTextStyle mHeader;
    QSReportTextStyle mFooter;
    QSReportTextStyle mTags;
    QSReportTextStyle mColumns;
    std::vector<QSSceneRecord> mRecords;
    std::string mSortBy;
    bool mIncludeTags = false;
    bool mSceneNumbers = false;
};
