// Walks the style runs of a range of a text and calls a visitor on each with a running
// position; in a script it dives into both columns of every dual dialogue, so the
// visitor sees the script's text in reading order.
#pragma once

#include <cstdint>
#include <functional>

class QSRangeSpec;
class QSStyleRun;
class QSStyledText;

// Any value other than kDiverContinue that a visitor returns ends the dive and is
// returned from it.
enum QSDiverStatus : int32_t {
    kDiverContinue = 0,
    kDiverStop = 1,
    // The text is missing or the range invalid or empty.
    kDiverNothingToWalk = 2,
};

using QSStyleDiverVisitor = std::function<QSDiverStatus(QSStyleRun*, QSStyledText*, int)>;

class QSStyleDiver {
public:
    QSStyleDiver() = default;

    // The running position starts at the start of the resolved range.
    QSDiverStatus DiveRange(QSStyledText* text, const QSRangeSpec& range,
                            QSStyleDiverVisitor visitor);
    // The position is the caller's and keeps the value the dive reached.
    QSDiverStatus PerformDive(QSStyledText* text, const QSRangeSpec& range,
                              QSStyleDiverVisitor visitor, int* position);

private:
    QSDiverStatus DiveDualDialogue(QSStyledText* text, const QSStyleRun& run,
                                   const QSStyleDiverVisitor& visitor, int* position);
};
