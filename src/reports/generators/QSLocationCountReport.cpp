/*
 * Lists the scene headings of a script with their pages, in script order or in nested groups with
 * counts. The sort choice made in the constructor decides which part of a heading becomes the
 * first, second and third key of its entry, so one plain comparison of the keys serves the grouped
 * orders. DoTakeAction writes the title, then collects a limited number of headings a step, and
 * writes the list once the position has reached the end of the script. WriteSceneOrder and
 * WriteGroups both put out their lines through WriteHeadingLine.
 */
#include "reports/generators/QSLocationCountReport.h"

#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSLocationReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/strings/QSQuillstoneStrings.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneHeading.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>
#include <utility>

namespace {

namespace range = qs::textinterface::range;

constexpr int kHeadingsPerStep = 100;
// What a heading line keeps free between its heading and its count and page.
constexpr int kLineGap = 18;

using Entry = QSLocationCountEntry;
using Entries = std::vector<Entry>;

std::string Text(const QSStringResourceID& id) {
    return QSStringResourceMgr::GetString(id);
}

// The keys' parts for each choice, first key first.
std::array<int32_t, 3> PartsOf(QSLocationCountReport::SortChoice choice) {
    // The two orders by number of scenes fall to the default with the order by location: they
    // group by location too, and WriteGroups moves the groups afterwards.
    switch (choice) {
    case QSLocationCountReport::kSceneOrder:
    case QSLocationCountReport::kBySceneIntro:
        return {Entry::kIntroPart, Entry::kLocationPart, Entry::kTimePart};
    case QSLocationCountReport::kByTimeOfDay:
        return {Entry::kTimePart, Entry::kLocationPart, Entry::kIntroPart};
    default:
        return {Entry::kLocationPart, Entry::kIntroPart, Entry::kTimePart};
    }
}

// The runs of entries whose key is equal, each as [first, last).
template <typename Iterator>
std::vector<std::pair<Iterator, Iterator>> RunsOf(Iterator first, Iterator last, int key) {
    // Just neighbours are joined, so entries must already stand together by this key: HOUSE,
    // HOUSE, BAR, HOUSE would give three runs. No run is empty, since its first entry equals
    // itself, and that also moves the loop on. The iterators point into the caller's entries,
    // which must outlive the runs.
    std::vector<std::pair<Iterator, Iterator>> runs;
    while (first != last) {
        Iterator end = std::find_if(first, last, [&](const Entry& entry) {
            return entry.mTexts[key] != first->mTexts[key];
        });
        runs.emplace_back(first, end);
        first = end;
    }
    return runs;
}

// Whole groups of equal first keys, moved by their size: the largest first, or the smallest;
// groups of one size keep their order.
Entries OrderGroupsBySize(const Entries& sorted, bool largestFirst) {
    auto groups = RunsOf(sorted.begin(), sorted.end(), 0);
    // For BAR with 1 scene, HOUSE with 3 and OFFICE with 3, largest first gives HOUSE, OFFICE, BAR
    // and smallest first gives BAR, HOUSE, OFFICE. A plain sort could swap the two equal groups.
    std::stable_sort(groups.begin(), groups.end(), [largestFirst](const auto& a, const auto& b) {
        const auto sizeA = a.second - a.first;
        const auto sizeB = b.second - b.first;
        return largestFirst ? sizeA > sizeB : sizeA < sizeB;
    });
    Entries ordered;
    ordered.reserve(sorted.size());
    for (const auto& [first, last] : groups)
        ordered.insert(ordered.end(), first, last);
    return ordered;
}

QSReportElement Indented(QSReportElement element, int steps) {
    // The steps add to the element's own left indent, so nested levels keep their distance when
    // the element itself is moved.
    element.MergeParagraphDesc(QSParagraphDesc::MakeLeftIndent(
        element.GetParagraphSpec().GetLeftIndent() + steps * kReportIndentStep));
    return element;
}

std::string CountText(size_t count) {
    return " (" + std::to_string(count) + ")";
}

} // namespace

// The keys stand in a different order for each sort choice, so a part is looked up by its slot in
// mParts. With time of day first, the intro is found in the third slot.
const std::string& QSLocationCountEntry::GetPartText(int32_t part) const {
    for (size_t key = 0; key < mParts.size(); ++key)
        if (mParts[key] == part)
            return mTexts[key];
    return mTexts[2];
}

QSLocationCountReport::SortChoice QSLocationCountReport::ChoiceOfText(const std::string& sortBy) {
    // The settings hold the choice as text, so it is compared with the string resource of each
    // choice and must match exactly.
    for (int choice = kSceneOrder; choice <= kByTimeOfDay; ++choice)
        if (sortBy == Text(QSReportStrings::LocationSortChoice(choice)))
            return static_cast<SortChoice>(choice);
    // A text of another wording, or none, would group every heading under one empty label.
    return kByLocation;
}

QSLocationCountReport::QSLocationCountReport(QSSPText& source, QSMultiPageText* output,
                                             QSReportPrefs* prefs,
                                             const std::string& documentTitle)
    : QSReportImp(source, output, prefs, documentTitle), mChoice(kByLocation) {
    // Absent settings, or those of another kind, keep the grouping by location.
    if (const auto* location = dynamic_cast<QSLocationReportPrefs*>(prefs))
        mChoice = ChoiceOfText(location->GetSortBy());
}

int QSLocationCountReport::GetActionCount() {
    return GetSource().GetTextLength();
}

std::string QSLocationCountReport::GetReportName() const {
    return Text(QSQuillstoneStrings::kLocationReportName);
}

std::string QSLocationCountReport::GetProgressCaption() const {
    return Text(QSQuillstoneStrings::kLocationReportProgress);
}

std::string QSLocationCountReport::GetTitleSuffix() const {
    return " -- " + GetReportName();
}

bool QSLocationCountReport::DoTakeAction(int& position) {
    // Title and page header belong to the first step alone, ahead of the search for headings.
    if (!mStarted) {
        WritePageHeaderAndFooter();
        WriteTitle();
    }
    CollectHeadings(position);
    // Set after the collecting, because CollectHeadings reads it to tell whether its first search
    // may take the paragraph at the position.
    mStarted = true;
    const int length = GetSource().GetTextLength();
    // A step that found its full number of headings stops on the last of them, so the list waits
    // until a later search finds no more.
    if (position == length) {
        if (mChoice == kSceneOrder)
            WriteSceneOrder();
        else
            WriteGroups();
    }
    return position != length;
}

void QSLocationCountReport::CollectHeadings(int& position) {
    QSSPText& source = GetSource();
    const QSElement* heading = source.GetElementList()->FindElementByType(QSElement::kSceneHeading);
    const int length = source.GetTextLength();
    // Without a scene heading element there is nothing to search for; moving to the end lets this
    // same step finish the report.
    if (heading == nullptr) {
        position = length;
        return;
    }
    const QSStyleSheetID style = heading->GetParagraphSpec().GetStyleSheetID();
    // A script with 250 headings takes three steps, of 100, 100 and 50. One with exactly 100 takes
    // two, the second just finding that no heading follows.
    for (int found = 0; found < kHeadingsPerStep; ++found) {
        // Only the report's first search takes the paragraph it starts in: a heading at the
        // very start of the script.
        const bool skipCurrent = mStarted || found > 0;
        const int start = source.Formats().FindParagraphOfStyle(style, skipCurrent, style, nullptr,
                                                                QSPositionSpec(position));
        // A search that does not move on would never end.
        if (start < 0 || start >= length || (skipCurrent && start <= position)) {
            position = length;
            return;
        }
        position = start;
        mEntries.push_back(MakeEntry(start));
    }
}

QSLocationCountEntry QSLocationCountReport::MakeEntry(int position) const {
    QSSPText& source = GetSource();
    const std::u16string text = source.GetText16(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(position)), 0);
    const QSSceneHeading parsed(&source,
                                QSSceneHeading::Text(text.begin(), text.end()));
    const auto utf8 = [](const QSSceneHeading::Text& part) {
        return QSStringUtils::FromUTF16(part.data(), static_cast<int>(part.size()));
    };
    // The part constants index this array below, so its order has to agree with their values. The
    // empty string at the front only shifts the parts to their places.
    const std::string parts[] = {"", utf8(parsed.GetIntro()), utf8(parsed.GetLocation()),
                                 utf8(parsed.GetTimeOfDay())};
    Entry entry;
    entry.mParts = PartsOf(mChoice);
    // With time of day first, a heading with intro INT, location HOUSE and time NIGHT gets the
    // keys NIGHT, HOUSE, INT.
    for (size_t key = 0; key < entry.mParts.size(); ++key)
        entry.mTexts[key] = parts[entry.mParts[key]];
    entry.mPosition = position;
    return entry;
}

void QSLocationCountReport::WriteSceneOrder() {
    QSMultiPageText* output = GetOutput();
    if (output == nullptr)
        return;
    const QSReportTextStyle line(GetElement(7));
    // The entries were collected from the start of the script onwards and need no sorting. The 0
    // asks for lines without a count.
    for (const Entry& entry : mEntries)
        WriteHeadingLine(line, entry, 0);
}

void QSLocationCountReport::WriteGroups() {
    QSMultiPageText* output = GetOutput();
    if (output == nullptr)
        return;
    Entries sorted = mEntries;
    // Compares the first keys, then the second, then the third. Equal headings keep their script
    // order, so the first of a run is the earliest in the script. An empty key sorts ahead of the
    // others.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.mTexts < b.mTexts;
    });
    // Whole groups move and their insides stay sorted, so the runs of the second and third keys
    // below still come out right.
    if (mChoice == kMostScenesFirst || mChoice == kFewestScenesFirst)
        sorted = OrderGroupsBySize(sorted, mChoice == kMostScenesFirst);

    const QSReportTextStyle group(GetElement(2));
    const QSReportTextStyle subgroup(Indented(GetElement(3), 1));
    const QSReportElement line = Indented(GetElement(7), 2);
    const bool byIntro = mChoice == kBySceneIntro;
    const bool byTime = mChoice == kByTimeOfDay;
    // These labels stand in for an empty key, so they follow the key order: the second level is
    // the location when the first is the intro or the time of day, and the intro otherwise.
    const std::string firstLabel = Text(byIntro  ? QSQuillstoneStrings::kNoIntroLabel
                                        : byTime ? QSQuillstoneStrings::kNoTimeOfDayLabel
                                                 : QSQuillstoneStrings::kNoLocationLabel);
    const std::string secondLabel = Text(byIntro || byTime ? QSQuillstoneStrings::kNoLocationLabel
                                                           : QSQuillstoneStrings::kNoIntroLabel);

    for (const auto& [first, last] : RunsOf(sorted.cbegin(), sorted.cend(), 0)) {
        const size_t count = static_cast<size_t>(last - first);
        ApplyStyle(*output, group);
        InsertText("\r");
        if (first->mTexts[0].empty())
            InsertText(firstLabel);
        else
            InsertStyledText(first->mTexts[0]);
        // A run has at least one entry, so a count below 2 means exactly one scene.
        InsertText(" (" + std::to_string(count) + " " +
                   Text(count < 2 ? QSQuillstoneStrings::kOneSceneWord
                                  : QSQuillstoneStrings::kScenesWord) +
                   ")\r");
        // Each level is split inside the run above it. Three scenes in INT HOUSE, two by DAY and
        // one by NIGHT, give a group of 3, a subgroup of 3 and two lines with the counts 2 and 1.
        for (const auto& [subFirst, subLast] : RunsOf(first, last, 1)) {
            ApplyStyle(*output, subgroup);
            InsertText("\r");
            if (subFirst->mTexts[1].empty())
                InsertText(secondLabel);
            else
                InsertStyledText(subFirst->mTexts[1]);
            InsertText(CountText(static_cast<size_t>(subLast - subFirst)) + "\r");
            // One line stands for all scenes with the same three keys and shows the page of the
            // earliest.
            for (const auto& [lineFirst, lineLast] : RunsOf(subFirst, subLast, 2))
                WriteHeadingLine(line, *lineFirst, static_cast<int>(lineLast - lineFirst));
        }
    }
}

// A count of 0 writes the line of script order, without a count.
void QSLocationCountReport::WriteHeadingLine(const QSReportElement& line, const Entry& entry,
                                             int count) {
    // The output is used without a test, so callers must have checked that there is one, as both
    // do.
    QSMultiPageText& output = *GetOutput();
    QSSPText& source = GetSource();
    ApplyStyle(output, QSReportTextStyle(line));
    const std::string page =
        "P." + source.FormatPageNumberAt(source, QSPositionSpec(entry.mPosition));
    const std::string& intro = entry.GetPartText(Entry::kIntroPart);
    const std::string& location = entry.GetPartText(Entry::kLocationPart);
    const std::string& time = entry.GetPartText(Entry::kTimePart);
    // A separator goes in only next to a part that exists, so a heading without an intro starts
    // with its location.
    const std::string heading =
        (intro.empty() ? std::string()
                       : intro + source.GetTextData().GetRavuzArazLists().mSceneIntroSeparator) +
        location;
    const std::string timeText =
        time.empty() ? std::string()
                     : source.GetTextData().GetRavuzArazLists().mTimeOfDaySeparator + time;
    const std::string countText = count > 0 ? CountText(static_cast<size_t>(count)) : std::string();

    const QSFontSpec font = line.GetFontSpec();
    const QSParagraphDesc paragraph = line.GetParagraphSpec();
    QSGraphics graphics = output.MakeGraphics();
    // With indents at 72 and 540 and a tail 120 wide, the heading may take 540 - 120 - 72 - 18 =
    // 330. A long time of day can push this below zero, so the call that shortens the heading is
    // given at least 0.
    const int width = paragraph.GetRightIndent() -
                      graphics.GetTextExtent(timeText + countText + page, font).width -
                      paragraph.GetLeftIndent() - kLineGap;
    // Only the intro and the location are shortened; the time of day never is.
    const std::string shortened = graphics.TruncateText(heading, std::max(width, 0), font, false);
    AddRightTab(output, paragraph.GetRightIndent() - 1);
    // A grouped line with no intro, location or time of day would show just a count, so it gets a
    // label. In script order such a line keeps only its page.
    if (count > 0 && heading.empty() && timeText.empty()) {
        InsertText(Text(QSQuillstoneStrings::kEmptyHeadingLabel) + countText);
    } else {
        InsertStyledText(shortened + timeText);
        InsertText(countText);
    }
    InsertText("\t" + page + "\r");
}
