/*
 * Writes the gathered statistics into the output text as titled sections, in the paragraph and
 * character styles of the report's elements. Run puts the gatherer ahead of the report itself, and
 * the report then writes in three steps: title, body, page header and footer. WriteBody makes the
 * shared set of styles and calls one writer per section, leaving out those the preferences do not
 * ask for. The writers all work by applying a style and then inserting the text that is to take
 * it, so the order of those calls decides how the report looks.
 */
#include "reports/generators/QSStatisticsReport.h"

#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/ui/QSIncrementalActionRunner.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSIndentedStyle.h"
#include "reports/generators/QSStatisticsStrings.h"
#include "reports/prefs/QSStatisticsReportPrefs.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSRangeConstants.h"

#include <utility>
#include <vector>

namespace range = qs::textinterface::range;
namespace strings = QSStatisticsStrings;

namespace {

constexpr int kLeftTab = 1;
constexpr uint64_t kItalic = 0x2;
constexpr int kJustified = 3;
constexpr int kNoteSize = 9;

std::string R(const QSStringResourceID& id) {
    return QSStringResourceMgr::GetString(id);
}

std::string Grouped(int value) {
    return QSStringUtils::FormatWithThousands(value);
}

} // namespace

// The digit in a name is the indent in steps. WriteBody fills this by position, so a field added
// or moved here needs the same change in its initializer list.
struct QSStatisticsReport::Styles {
    QSReportTextStyle mSection;
    QSReportTextStyle mSubheading;
    QSReportTextStyle mBody1;
    QSReportTextStyle mBody2;
    QSReportTextStyle mName2;
    QSReportTextStyle mLabel2;
    QSReportTextStyle mBody3;
    QSReportTextStyle mName3;
};

// The gatherer keeps the address of source, so the source text must outlive the report.
QSStatisticsReport::QSStatisticsReport(QSSPText& source, QSMultiPageText* output,
                                       QSReportPrefs* prefs, const std::string& documentTitle)
    : QSReportImp(source, output, prefs, documentTitle), mExpanded(source), mGetter(&source) {
    // Each style is given at the empty paragraph the text ends in, before its text is added.
    if (output != nullptr)
        output->Formats().KeepTrailingParagraphFormat();
}

std::string QSStatisticsReport::GetReportName() const {
    return R(strings::kReportName);
}

std::string QSStatisticsReport::GetProgressCaption() const {
    return R(strings::kProgressText);
}

std::string QSStatisticsReport::GetTitleSuffix() const {
    return R(strings::kTitleSuffix);
}

// The order of the list matters: WriteBody reads figures that are zeros and empty lists until the
// gatherer has finished.
void QSStatisticsReport::Run() {
    QSIncrementalActionRunner runner(nullptr, GetProgressCaption(),
                                     std::vector<QSIncrementalActionTaker*>{&mGetter, this}, true);
    runner.Run();
}

// Progress numbers the steps: 0, 1 and 2 each write one part and answer true, and the fourth call
// answers false. The whole body is written in a single step.
bool QSStatisticsReport::DoTakeAction(int& progress) {
    switch (progress++) {
    case 0:
        WriteTitle();
        return true;
    case 1:
        WriteBody();
        return true;
    case 2:
        WritePageHeaderAndFooter();
        return true;
    default:
        return false;
    }
}

// Null when the preferences are absent or of another kind; WriteBody then writes the summary and
// the elements alone.
const QSStatisticsReportPrefs* QSStatisticsReport::GetStatisticsPrefs() const {
    return dynamic_cast<const QSStatisticsReportPrefs*>(GetPrefs());
}

// Needs an output text; the section writers rely on WriteBody having checked for one.
void QSStatisticsReport::Apply(const QSReportTextStyle& style) {
    ApplyStyle(*GetOutput(), style);
}

// Numbers are formatted by the source text, because the pages listed are the script's and not the
// report's.
std::string QSStatisticsReport::Page(int page) const {
    return GetSource().FormatPageNumber(page);
}

void QSStatisticsReport::WriteBody() {
    if (GetOutput() == nullptr)
        return;
    const int step = kReportIndentStep;
    const QSReportElement body = GetElement(7);
    const QSReportElement name = GetElement(5);
    // The values stand in the order of the fields in Styles: section, subheading, then the body,
    // name and label styles at one, two or three indent steps.
    const Styles styles{QSReportTextStyle(GetElement(2)),
                        QSIndentedStyle(GetElement(3), step),
                        QSIndentedStyle(body, step),
                        QSIndentedStyle(body, 2 * step),
                        QSIndentedStyle(name, 2 * step),
                        QSIndentedStyle(body, 2 * step, 0, kItalic),
                        QSIndentedStyle(body, 3 * step),
                        QSIndentedStyle(name, 3 * step)};
    const QSScriptStatistics& statistics = mGetter.GetStatistics();
    const QSStatisticsReportPrefs* prefs = GetStatisticsPrefs();

    WriteSummary(statistics, styles);
    WriteElements(statistics, styles);
    if (prefs != nullptr && prefs->GetIncludeCharacters())
        WriteCharacters(statistics, styles);
    if (prefs != nullptr && prefs->GetIncludeScenes())
        WriteScenes(statistics, styles);
    // With nothing found the section is dropped together with its title and note.
    if (prefs != nullptr && prefs->GetIncludeProfanity() && !statistics.mProfanities.empty())
        WriteProfanities(statistics, styles);
}

void QSStatisticsReport::WriteSummary(const QSScriptStatistics& statistics, const Styles& styles) {
    Apply(styles.mSection);
    InsertText("\r" + R(strings::kStatisticsTitle) + "\r\r");
    Apply(styles.mBody1);
    InsertText(R(strings::kWordCountLabel) + " " + Grouped(statistics.mTotalWords) + "\r");
    InsertText(R(strings::kParagraphCountLabel) + " " + Grouped(statistics.mTotalParagraphs) +
               "\r\r");
}

void QSStatisticsReport::WriteElements(const QSScriptStatistics& statistics, const Styles& styles) {
    Apply(styles.mSection);
    InsertText("\r" + R(strings::kElementSectionTitle) + "\r\r");
    // The stops at 3.5 and 4.5 inches are 252 and 324 points. They line up the two figures that
    // follow each element name, since every row is name, tab, count, tab, percent.
    GetOutput()->Formats().SetTabStop(QSTabstop(QSInchesToPoints(3.5), kLeftTab, true),
                                      range::SELECTION);
    GetOutput()->Formats().SetTabStop(QSTabstop(QSInchesToPoints(4.5), kLeftTab, true),
                                      range::SELECTION);
    Apply(styles.mSubheading);
    InsertText(R(strings::kElementColumnTitle) + "\t" + R(strings::kCountColumnTitles) + "\r\r");
    Apply(styles.mBody1);
    if (const QSElementList* elements = GetSource().GetElementList()) {
        // Rows are matched by index, which works because the gatherer filled its vectors from the
        // same element list in the same order.
        for (int i = 0; i < elements->GetCount(); ++i) {
            // A gatherer stopped early has no rows; its elements show zeros.
            const auto at = static_cast<std::size_t>(i);
            const int paragraphs = at < statistics.mElementParagraphCounts.size()
                                       ? statistics.mElementParagraphCounts[at]
                                       : 0;
            const int percent = at < statistics.mElementWordPercents.size()
                                    ? statistics.mElementWordPercents[at]
                                    : 0;
            InsertText(QSStringUtils::Format("%s\t%d\t%d%%\r",
                                             elements->ElementAt(i).GetLocalizedName().c_str(),
                                             paragraphs, percent));
        }
    }
    InsertText("\r");
}

void QSStatisticsReport::WriteCharacters(const QSScriptStatistics& statistics,
                                         const Styles& styles) {
    Apply(styles.mSection);
    InsertText("\r" + R(strings::kCharacterSectionTitle) + "\r");
    // These templates are the same for every character, so they are looked up once ahead of the
    // loop.
    const std::string speechLine = R(strings::kSpeechLine);
    const std::string once = R(strings::kSceneOnce);
    const std::string severalTimes = R(strings::kSceneSeveralTimes);
    for (const QSCharacterStatistics& character : statistics.mCharacters) {
        // Lines of one style go in as one insertion.
        Apply(styles.mSubheading);
        InsertStyledText("\r" + character.mName + "\r");

        Apply(styles.mBody2);
        // The template has to take its values in this order: speeches as text, their percent as a
        // number, dialogue words as text, their percent as a number.
        InsertText(QSStringUtils::Format(speechLine.c_str(),
                                         Grouped(character.mSpeechCount).c_str(),
                                         character.mSpeechPercent,
                                         Grouped(character.mDialogueWords).c_str(),
                                         character.mDialogueWordPercent) +
                   "\r" + R(strings::kPartnerLabel));
        // The partner's name has its own style within the line, so the body style is applied again
        // before the line is ended. A character without a partner keeps the label with nothing
        // after it.
        Apply(styles.mName2);
        InsertStyledText(character.mFrequentPartner);
        Apply(styles.mBody2);
        InsertText("\r");

        if (!character.mLongSpeechPages.empty()) {
            InsertText(R(strings::kLongSpeechLabel) + "\r");
            Apply(styles.mBody3);
            std::string pages;
            for (int page : character.mLongSpeechPages)
                pages += (pages.empty() ? "" : ", ") + Page(page);
            InsertText(pages + "\r");
        }

        Apply(styles.mBody2);
        InsertText(R(strings::kSceneListLabel) + "\r");
        Apply(styles.mBody3);
        std::string entries;
        // A count of 1 picks the first template and any other count the second; both get the same
        // three arguments. The heading is put in front instead of passing through the template,
        // and no line break is added here, so a break has to come from the template.
        for (const QSCharacterSceneEntry& entry : character.mSceneEntries)
            entries += entry.mHeading + QSStringUtils::Format(
                                            entry.mCount == 1 ? once.c_str() : severalTimes.c_str(),
                                            "", Page(entry.mPage).c_str(), entry.mCount);
        InsertStyledText(entries);
    }
    InsertText("\r");
}

void QSStatisticsReport::WriteScenes(const QSScriptStatistics& statistics, const Styles& styles) {
    Apply(styles.mSection);
    InsertText("\r" + R(strings::kSceneSectionTitle) + "\r");
    for (const QSSceneStatistics& scene : statistics.mScenes) {
        Apply(styles.mSubheading);
        InsertStyledText("\r" + scene.mHeading + "\r");

        Apply(styles.mBody2);
        // A scene of 250 words in a script of 1000 shows 25. The shares can sum to less than 100,
        // both because they are cut and because words ahead of the first heading belong to no
        // scene.
        const int share = QSPercentOf(scene.mWords, statistics.mTotalWords);
        InsertText(R(strings::kScenePageLabel) + " #" + Page(scene.mPage) + "   " +
                   QSStringUtils::FromInt(scene.mWords) + R(strings::kWordsLabel) +
                   QSStringUtils::FromInt(share) + "%)\r");

        // A scene without characters, or with no other scene at its location, loses the label
        // along with the list.
        if (!scene.mCharacters.empty()) {
            Apply(styles.mLabel2);
            InsertText(R(strings::kCharactersLabel) + "\r");
            Apply(styles.mName3);
            std::string names;
            // The separator goes in front of every name but the first, giving "ANNA, BOB" with no
            // comma at the end.
            for (const std::string& name : scene.mCharacters)
                names += (names.empty() ? "" : ", ") + name;
            InsertStyledText(names + "\r");
        }
        if (!scene.mSameLocationScenes.empty()) {
            Apply(styles.mLabel2);
            InsertText(R(strings::kSameLocationLabel) + "\r");
            Apply(styles.mBody3);
            std::string lines;
            for (const std::string& line : scene.mSameLocationScenes)
                lines += line + "\r";
            InsertStyledText(lines);
        }
    }
}

void QSStatisticsReport::WriteProfanities(const QSScriptStatistics& statistics,
                                          const Styles& styles) {
    Apply(styles.mSection);
    InsertText("\r" + R(strings::kProfanitySectionTitle) + "\r");
    // The section's font in small italics, justified.
    QSReportTextStyle note = styles.mSection;
    // The font is edited as a separate value and counts only once SetFontSpec puts it back; the
    // alignment is merged into the paragraph settings the note already has.
    QSFontSpec font = note.GetFontSpec();
    font.SetStyle(kItalic);
    font.SetSize(kNoteSize);
    note.SetFontSpec(font);
    note.MergeParagraphDesc(QSParagraphDesc::MakeAlignment(kJustified));
    Apply(note);
    InsertText(R(strings::kProfanityNote1) + R(strings::kProfanityNote2) +
               R(strings::kProfanityNote3) + "\r\r");
    const std::string occurrences = R(strings::kOccurrenceCount);
    for (const QSProfanityStatistics& profanity : statistics.mProfanities) {
        Apply(styles.mSubheading);
        InsertText("\"" + profanity.mWord + "\" ");
        InsertText(QSStringUtils::Format(occurrences.c_str(), profanity.mCount));

        Apply(styles.mBody2);
        InsertText(R(strings::kPagesLabel) + "\r");
        Apply(styles.mBody3);
        std::string pages;
        // The set is ordered, so the pages come out ascending: hits on pages 12, 3 and 12 give two
        // entries, 3 before 12. A listed word has at least one page, because its record is made
        // when it is first counted.
        for (int page : profanity.mPages)
            pages += (pages.empty() ? "" : ", ") + Page(page);
        InsertText(pages + "\r");

        // Speakers are recorded only for words inside a speech, so a word found just in action or
        // headings has none and the label is left out.
        if (!profanity.mSpeakers.empty()) {
            Apply(styles.mBody2);
            InsertText(R(strings::kSpeakersLabel) + "\r");
            Apply(styles.mName3);
            bool first = true;
            for (const std::string& speaker : profanity.mSpeakers) {
                // exchange returns the old value and stores false, so the comma is skipped for the
                // first speaker alone.
                if (!std::exchange(first, false))
                    InsertText(", ");
                InsertStyledText(speaker);
            }
            InsertText("\r\r");
        }
    }
}

// Callers get the report through its base type, so they need not know this class.
std::shared_ptr<QSReportImp> QSMakeStatisticsReport(QSSPText& source, QSMultiPageText* output,
                                                    QSReportPrefs* prefs,
                                                    const std::string& documentTitle) {
    return std::make_shared<QSStatisticsReport>(source, output, prefs, documentTitle);
}
