// A dual dialogue's column as it is laid out and drawn: a copy of the column's text that draws
// revised text as the script draws its own, in the display mode at the dual dialogue's place,
// and notes each line whose revised runs want the script's mark in the margin. The marks are
// drawn once the column is done, outside the column's clip.
#pragma once

#include "enginetext/text/QSRozavText.h"

#include <cstdint>
#include <vector>

class QSSPText;
struct point_start;
struct rozav_rec;
struct style_info;

class QSDualDialogueColumnText final : public QSRozavText {
public:
    // A line of the column to mark: its baseline in the column's coordinates and the set.
    struct LineMark {
        int64_t mBaseline;
        int mRevisionID;
    };

    QSDualDialogueColumnText(QSSPText& script, const QSRozavText& source);

    // The column whose record it is; null for any other record.
    static QSDualDialogueColumnText* Of(const rozav_rec* rec);

    // The column draws for the dual dialogue at the offset of the script until EndDrawing,
    // which answers the lines it drew that hold a shown set's run.
    void BeginDrawing(int objectOffset);
    std::vector<LineMark> EndDrawing();
    // After each line the column draws, from the line hook.
    void DidDrawLine(const point_start* firstRun);

    void AdjustDrawnRun(style_info& style, int64_t offset) override;
    // As the script shows them.
    bool ShowsMisspellings() override;

private:
    QSSPText& mScript;
    // Where the dual dialogue stands in the script while the column draws; -1 otherwise.
    int mObjectOffset = -1;
    std::vector<LineMark> mMarks;
};
