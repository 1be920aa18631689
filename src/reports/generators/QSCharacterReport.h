// The character report: one character followed through the script. A summary from the
// statistics gatherer, then for every scene where the character speaks or is present without
// speaking, as the settings ask, a scene line, the character's arc beat and the dialogue.
#pragma once

#include "reports/generators/QSReportImp.h"
#include "reports/generators/QSStatisticsGetter.h"
#include "reports/generators/StExpandDualDialogues.h"

#include <cstdint>
#include <memory>
#include <string>

class QSCharacterReportPrefs;
class QSMultiPageText;
class QSReportPrefs;
class QSScene;
class QSSPText;

class QSCharacterReport : public QSReportImp {
public:
    QSCharacterReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                      const std::string& documentTitle);

    std::string GetReportName() const override;
    std::string GetProgressCaption() const override;
    std::string GetTitleSuffix() const override;
    // The gatherer, then the report, in one progress window.
    void Run() override;
    // The script's length: the body moves the progress over its paragraphs.
    int GetActionCount() override;

    QSStatisticsGetter& GetGetter() { return mStatisticsGetter; }

protected:
    bool DoTakeAction(int& progress) override;

private:
    enum Stage : int32_t { kTitle = 0, kSummary = 1, kBody = 2, kHeaderAndFooter = 3 };

    void WriteSummary();
    void WriteBody(int& position);
    // A cue of the character at the position, whose paragraph ends at the end given; answers
    // where the body goes on.
    int WriteCue(int position, int end);
    void WriteSilentScene(int heading);
    void WriteSceneLine(int heading);
    std::string MakeArcBeatLine(const QSScene& scene);
    // Parenthetical and dialogue paragraphs from the position up to the next heading or cue,
    // then a return; answers where the copy stopped.
    int CopyDialogue(int position);
    int ParagraphEnd(int position);
    QSScene SceneAt(int position);
    void Apply(const QSReportTextStyle& style);

    bool IncludesSceneHeadings() const;
    bool IncludesDialogue() const;
    bool IncludesArcBeats() const;
    const QSCharacterReportPrefs* GetCharacterPrefs() const;

    // Both columns of a dual dialogue are read as plain paragraphs while the report lives.
    StExpandDualDialogues mExpanded;
    std::string mCharacterName;
    QSStatisticsGetter mStatisticsGetter;
    int32_t mStage = kTitle;
    // The heading offsets of the last scene whose line, and whose arc beat, were written.
    int32_t mLastSceneHeading = -1;
    int32_t mLastArcBeatScene = -1;
    // With only arc beats asked for, a silent scene without a beat spares the next beat of the
    // step its blank line.
    bool mNoBlankBeforeArcBeat = false;
};

[[nodiscard]] std::shared_ptr<QSReportImp> QSMakeCharacterReport(QSSPText& source,
                                                                 QSMultiPageText* output,
                                                                 QSReportPrefs* prefs,
                                                                 const std::string& documentTitle);
