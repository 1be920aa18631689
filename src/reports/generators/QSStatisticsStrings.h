// The texts of the statistics report and its gatherer, entries of the "Additional Strings"
// table after the numbered ones.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSStatisticsStrings {
// Before the page of another scene at the same location.
extern const QSStringResourceID kPageLabel;
extern const QSStringResourceID kReportName;
extern const QSStringResourceID kProgressText;
extern const QSStringResourceID kTitleSuffix;
extern const QSStringResourceID kStatisticsTitle;
// Each takes the grouped count as its one text.
extern const QSStringResourceID kWordCountLabel;
extern const QSStringResourceID kParagraphCountLabel;
extern const QSStringResourceID kElementSectionTitle;
extern const QSStringResourceID kElementColumnTitle;
// The further column titles, joined by tabs.
extern const QSStringResourceID kCountColumnTitles;
extern const QSStringResourceID kCharacterSectionTitle;
// Speeches (text), their share (number), dialogue words (text), their share (number).
extern const QSStringResourceID kSpeechLine;
extern const QSStringResourceID kPartnerLabel;
extern const QSStringResourceID kLongSpeechLabel;
extern const QSStringResourceID kSceneListLabel;
// An empty text, the page (text) and the count (number), with their line end.
extern const QSStringResourceID kSceneOnce;
extern const QSStringResourceID kSceneSeveralTimes;
extern const QSStringResourceID kSceneSectionTitle;
extern const QSStringResourceID kScenePageLabel;
// Between a scene's words and its share of the script's words.
extern const QSStringResourceID kWordsLabel;
extern const QSStringResourceID kCharactersLabel;
extern const QSStringResourceID kSameLocationLabel;
extern const QSStringResourceID kProfanitySectionTitle;
extern const QSStringResourceID kProfanityNote1;
extern const QSStringResourceID kProfanityNote2;
extern const QSStringResourceID kProfanityNote3;
// The count (number), with its line end.
extern const QSStringResourceID kOccurrenceCount;
extern const QSStringResourceID kPagesLabel;
extern const QSStringResourceID kSpeakersLabel;
} // namespace QSStatisticsStrings
