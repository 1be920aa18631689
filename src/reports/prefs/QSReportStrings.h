// The texts of the reports in the main string table: the sort choices, which the settings keep
// as the chosen text, and the names, captions and labels of the reports.
#pragma once

#include "core/strings/QSStringResourceID.h"

#include <string>

namespace QSReportStrings {
// The location report's six sort choices, 1 to 6, in the order of its dialog.
QSStringResourceID LocationSortChoice(int choice);
inline constexpr int kLocationSortChoices = 6;
// The scene report's first sort choice, which sorts nothing.
extern const QSStringResourceID kSceneSortDefault;
// The cast report's first sort choice.
extern const QSStringResourceID kCastSortDefault;

// An entry of the main table by its index.
QSStringResourceID Entry(int index);
// Its text.
std::string Text(int index);

// The scene report's name, caption and sort choices (by heading, shortest, longest, location),
// its column captions (number, heading, page, length) and its three summary captions.
inline constexpr int kSceneReportProgress = 106;
inline constexpr int kSceneReportName = 107;
inline constexpr int kSceneSortByHeading = 109;
inline constexpr int kSceneSortShortestFirst = 110;
inline constexpr int kSceneSortLongestFirst = 111;
inline constexpr int kSceneSortByLocation = 112;
inline constexpr int kSceneNumberCaption = 113;
inline constexpr int kSceneHeadingCaption = 114;
inline constexpr int kScenePageCaption = 115;
inline constexpr int kSceneLengthCaption = 116;
inline constexpr int kLongestSceneCaption = 117;
inline constexpr int kShortestSceneCaption = 118;
inline constexpr int kScriptEndsCaption = 119;

// The cast report's caption, name and sort choices, and its column headings.
inline constexpr int kCastReportProgress = 120;
inline constexpr int kCastReportName = 121;
inline constexpr int kCastSortByDialogues = 122;
inline constexpr int kCastSortByName = 123;
inline constexpr int kCastSortMostScenes = 124;
inline constexpr int kCastSortFewestScenes = 125;
inline constexpr int kCastSortMostSpeakingScenes = 126;
inline constexpr int kCastSortFewestSpeakingScenes = 127;
inline constexpr int kCastDialoguesHeading1 = 128;
inline constexpr int kCastDialoguesHeading2 = 129;
inline constexpr int kCastTotalScenesHeading1 = 130;
inline constexpr int kCastTotalScenesHeading2 = 131;
inline constexpr int kCastSpeakingHeading1 = 132;
inline constexpr int kCastSpeakingHeading2 = 133;
inline constexpr int kCastNonSpeakingHeading1 = 134;
inline constexpr int kCastNonSpeakingHeading2 = 135;
inline constexpr int kCastNameHeading = 136;
// What the character report command says of a script without characters.
inline constexpr int kNoCharactersAlert = 137;
// The literal by which the cast report knows the dialogue-frequency order, whatever entry 122
// reads.
inline constexpr const char* kDialogueFrequencySort = "Dialogue Frequency Sort";

// The script report's caption, name and title suffix.
inline constexpr int kScriptReportProgress = 88;
inline constexpr int kScriptReportName = 153;
inline constexpr int kScriptReportTitleSuffix = 210;
} // namespace QSReportStrings
