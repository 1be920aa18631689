/*
 * Defines the text identifiers the header declares, pairing one string table's name with entry
 * numbers that run without a gap from 446 to 474, in the header's order. A number changed here
 * makes its constant name a different entry. The header has to stay included: its extern
 * declarations give these const objects external linkage, which a const at namespace scope
 * otherwise lacks.
 */
#include "reports/generators/QSStatisticsStrings.h"

namespace {
// A constant expression, so it is set before the identifiers below are constructed from it.
constexpr const char* kTable = "Additional Strings";
} // namespace

namespace QSStatisticsStrings {
const QSStringResourceID kPageLabel(kTable, 446);
const QSStringResourceID kReportName(kTable, 447);
const QSStringResourceID kProgressText(kTable, 448);
const QSStringResourceID kTitleSuffix(kTable, 449);
const QSStringResourceID kStatisticsTitle(kTable, 450);
const QSStringResourceID kWordCountLabel(kTable, 451);
const QSStringResourceID kParagraphCountLabel(kTable, 452);
const QSStringResourceID kElementSectionTitle(kTable, 453);
const QSStringResourceID kElementColumnTitle(kTable, 454);
const QSStringResourceID kCountColumnTitles(kTable, 455);
const QSStringResourceID kCharacterSectionTitle(kTable, 456);
const QSStringResourceID kSpeechLine(kTable, 457);
const QSStringResourceID kPartnerLabel(kTable, 458);
const QSStringResourceID kLongSpeechLabel(kTable, 459);
const QSStringResourceID kSceneListLabel(kTable, 460);
const QSStringResourceID kSceneOnce(kTable, 461);
const QSStringResourceID kSceneSeveralTimes(kTable, 462);
const QSStringResourceID kSceneSectionTitle(kTable, 463);
const QSStringResourceID kScenePageLabel(kTable, 464);
const QSStringResourceID kWordsLabel(kTable, 465);
const QSStringResourceID kCharactersLabel(kTable, 466);
const QSStringResourceID kSameLocationLabel(kTable, 467);
const QSStringResourceID kProfanitySectionTitle(kTable, 468);
const QSStringResourceID kProfanityNote1(kTable, 469);
const QSStringResourceID kProfanityNote2(kTable, 470);
const QSStringResourceID kProfanityNote3(kTable, 471);
const QSStringResourceID kOccurrenceCount(kTable, 472);
const QSStringResourceID kPagesLabel(kTable, 473);
const QSStringResourceID kSpeakersLabel(kTable, 474);
} // namespace QSStatisticsStrings
