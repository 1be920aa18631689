/*
 * Builds the cast report in two phases: the script text is read step by step into mData, then
 * Generate writes the whole report at once. Each call of DoTakeAction reads one step, and the call
 * that reaches the end of the text also generates. Generate measures the columns first, because
 * the headings, the page header and the character lines take their tab stops from the same widths.
 * GetCastData does the reading alone and returns the entries.
 */
#include "reports/generators/QSCastReport.h"

#include "core/strings/QSMeasurement.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSCastReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <memory>

namespace {

namespace range = qs::textinterface::range;
using QSReportStrings::Text;
using Entry = QSCastReport::Entry;

const int kColumnPadding = QSInchesToPoints(0.2);

// The tally gets a weak reference, which does not keep the text alive. It is empty unless the
// script's own text is the source itself, so that the tally cannot read another text than the
// report does.
std::weak_ptr<QSSPText> SharedText(QSSPText& source) {
    QSScript* script = source.GetScript();
    if (script == nullptr || script->GetSPText().get() != &source)
        return {};
    return script->GetSPText();
}

int Speaking(const Entry& entry) {
    return static_cast<int>(entry.mSpeakingScenes.size());
}

int Present(const Entry& entry) {
    return static_cast<int>(entry.mAppearanceScenes.size());
}

} // namespace

QSCastReport::QSCastReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                           const std::string& documentTitle)
    : QSReportImp(source, output, prefs, documentTitle),
      mData(SharedText(source), QSDialogueTally::Uncounted()), mTitle(GetElement(1)),
      mHeading1(GetElement(4)), mHeading2(GetElement(3)), mLine(GetElement(6)),
      mHeader(GetElement(8)), mFooter(GetElement(9)),
      mNameHeading(Text(QSReportStrings::kCastNameHeading)) {
    mHeadings1[kDialogues] = Text(QSReportStrings::kCastDialoguesHeading1);
    mHeadings2[kDialogues] = Text(QSReportStrings::kCastDialoguesHeading2);
    mHeadings1[kSpeaking] = Text(QSReportStrings::kCastSpeakingHeading1);
    mHeadings2[kSpeaking] = Text(QSReportStrings::kCastSpeakingHeading2);
    mHeadings1[kNonSpeaking] = Text(QSReportStrings::kCastNonSpeakingHeading1);
    mHeadings2[kNonSpeaking] = Text(QSReportStrings::kCastNonSpeakingHeading2);
    mHeadings1[kTotal] = Text(QSReportStrings::kCastTotalScenesHeading1);
    mHeadings2[kTotal] = Text(QSReportStrings::kCastTotalScenesHeading2);
}

int QSCastReport::GetActionCount() {
    return GetSource().GetTextLength();
}

std::string QSCastReport::GetReportName() const {
    return Text(QSReportStrings::kCastReportName);
}

std::string QSCastReport::GetProgressCaption() const {
    return Text(QSReportStrings::kCastReportProgress);
}

std::string QSCastReport::GetTitleSuffix() const {
    return " -- " + GetReportName();
}

// Null for missing settings or those of another report; IsShown then shows each column and
// Generate leaves the entries unsorted.
QSCastReportPrefs* QSCastReport::GetCastReportPrefs() const {
    return dynamic_cast<QSCastReportPrefs*>(GetPrefs());
}

std::vector<Entry> QSCastReport::GetCastData() {
    int position = 0;
    mData.GatherStep(position);
    const int length = GetSource().GetTextLength();
    // A text whose reference is gone leaves the position where it was.
    for (int last = -1; position < length && position != last;) {
        last = position;
        mData.GatherStep(position);
    }
    return mData.GetEntries();
}

// Returns true to be called again and false once the end is reached and Generate has run. A step
// that leaves the position at 0 does not count as the end, only one that stalls further on.
bool QSCastReport::DoTakeAction(int& position) {
    const int length = GetSource().GetTextLength();
    const int before = position;
    mData.GatherStep(position);
    // Nothing left to read once the script text is gone.
    if (position == before && position < length && before > 0)
        position = length;
    if (position >= length) {
        Generate();
        return false;
    }
    return true;
}

bool QSCastReport::IsShown(Column column) const {
    const QSCastReportPrefs* prefs = GetCastReportPrefs();
    if (prefs == nullptr)
        return true;
    switch (column) {
    case kDialogues:
        return prefs->GetTotalDialogues();
    case kSpeaking:
        return prefs->GetSpeakingScenes();
    case kNonSpeaking:
        return prefs->GetNonSpeakingScenes();
    default:
        return prefs->GetTotalSceneAppearances();
    }
}

int32_t QSCastReport::ColumnValue(Column column, const Entry& entry) const {
    switch (column) {
    case kDialogues:
        return entry.mDialogueCount;
    case kSpeaking:
        return Speaking(entry);
    case kNonSpeaking:
        // Speaking scenes have to be among the appearances for this to hold: 7 appearances with 5
        // speaking scenes give 2.
        return Present(entry) - Speaking(entry);
    default:
        return Present(entry);
    }
}

// The sort choice is compared as text, so one that matches no branch leaves the entries in the
// order they were gathered.
void QSCastReport::SortEntries(std::vector<Entry>& entries, const std::string& sortBy) {
    const auto byName = [](const Entry& a, const Entry& b) { return a.mName < b.mName; };
    // Stable throughout, so that equal counts keep the order the characters were met in.
    const auto byCount = [&entries](auto count, bool largestFirst) {
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            return largestFirst ? count(a) > count(b) : count(a) < count(b);
        });
    };
    if (sortBy == Text(QSReportStrings::kCastSortByName)) {
        std::stable_sort(entries.begin(), entries.end(), byName);
    } else if (sortBy == Text(QSReportStrings::kCastSortMostScenes)) {
        byCount(Present, true);
    } else if (sortBy == Text(QSReportStrings::kCastSortFewestScenes)) {
        byCount(Present, false);
    } else if (sortBy == Text(QSReportStrings::kCastSortMostSpeakingScenes)) {
        byCount(Speaking, true);
    } else if (sortBy == Text(QSReportStrings::kCastSortFewestSpeakingScenes)) {
        byCount(Speaking, false);
    } else if (sortBy == QSReportStrings::kDialogueFrequencySort) {
        // Sorting by name first makes the stable count sort settle ties by name: Ben 12, Ann 12
        // and Cal 30 become Cal, Ann, Ben.
        std::stable_sort(entries.begin(), entries.end(), byName);
        byCount([](const Entry& entry) { return entry.mDialogueCount; }, true);
    }
}

// Gives each shown column its width and leaves the rest of the line to the names: with 400 points
// between the indents and columns of 60 and 80, mNameWidth is 260. It must run before
// AddColumnStops, which reads mWidths.
void QSCastReport::ComputeWidths() {
    QSGraphics graphics = GetOutput()->MakeGraphics();
    const QSFontSpec font = mHeading2.GetFontSpec();
    const auto extent = [&](const std::string& text) {
        return graphics.GetTextExtent(text, font).width;
    };
    const QSParagraphDesc paragraph = mHeading2.GetParagraphSpec();
    mNameWidth = paragraph.GetRightIndent() - paragraph.GetLeftIndent();
    for (int column = 0; column < kColumnCount; ++column) {
        if (!IsShown(static_cast<Column>(column)))
            continue;
        mWidths[column] =
            std::max(extent(mHeadings1[column]), extent(mHeadings2[column])) + kColumnPadding;
        mNameWidth -= mWidths[column];
    }
    // A font or indents that leave no room give the names none, never less.
    mNameWidth = std::max(mNameWidth, 0);
}

// From the right edge leftwards; no stop stands left of the line's left indent.
void QSCastReport::AddColumnStops(QSRozavText& text) {
    const int left = mHeading2.GetParagraphSpec().GetLeftIndent();
    int stop = mHeader.GetParagraphSpec().GetRightIndent() - 1;
    AddRightTab(text, std::max(stop, left));
    // This makes one stop more than there are shown columns. With a right indent of 500, a total
    // column of 60 and a dialogues column of 80, the stops are 499, 439 and 359: the tab after the
    // name goes to 359, dialogues align right at 439 and totals at 499.
    for (Column column : {kTotal, kNonSpeaking, kSpeaking, kDialogues}) {
        if (!IsShown(column))
            continue;
        stop -= mWidths[column];
        AddRightTab(text, std::max(stop, left));
    }
}

void QSCastReport::ApplyWithStops(QSRozavText& text, const QSReportTextStyle& style) {
    ApplyStyle(text, style);
    AddColumnStops(text);
}

void QSCastReport::WriteColumnHeadings(QSRozavText& text) {
    ClearTabs(text);
    const bool output = &text == GetOutput();
    const auto insert = [&](const std::string& line) {
        if (output)
            InsertText(line);
        else
            text.InsertText(line, range::SELECTION, false, false);
    };
    // The tab after the first cell uses up the leftmost stop, so that each heading after it lands
    // on its own column's stop.
    std::string line1 = mFirstCell + "\t";
    std::string line2 = mNameHeading + "\t";
    for (Column column : {kDialogues, kSpeaking, kNonSpeaking, kTotal}) {
        if (!IsShown(column))
            continue;
        line1 += "\t" + mHeadings1[column];
        line2 += "\t" + mHeadings2[column];
    }
    ApplyWithStops(text, mHeading1);
    insert(line1 + "\r");
    ApplyWithStops(text, mHeading2);
    // No line end here: Generate adds it for the body, and in the page header this is the last
    // line.
    insert(line2);
}

// The first page has its title and headings in the body, so the header is left off there and
// repeats them, with a page number, on later pages; the footer with the date is on the first page
// too.
void QSCastReport::WritePageHeaderAndFooter() {
    QSHeaderMgr& headers = GetOutput()->GetHeaderMgr();
    headers.SetDrawHeader(true);
    headers.SetDrawFooter(true);
    headers.SetHeaderOnFirstPage(false);
    headers.SetDrawFooterOnFirstPage(true);

    QSRozavText& header = headers.GetOrMakeHeaderText();
    // The header text may already exist with content, which would otherwise stay beside the new
    // one.
    header.Editing().RemoveText(range::DOCUMENT);
    ApplyStyle(header, mHeader);
    header.Editing().InsertAttributedString(MakeStyledText(GetReportTitle()), range::SELECTION,
                                            true);
    AddRightTab(header, mHeader.GetParagraphSpec().GetRightIndent() - 1);
    header.InsertText("\t", range::SELECTION, false, false);
    header.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel));
    header.InsertText("\r", range::SELECTION, false, false);
    WriteColumnHeadings(header);

    QSRozavText& footer = headers.GetOrMakeFooterText();
    footer.Editing().RemoveText(range::DOCUMENT);
    ApplyStyle(footer, mFooter);
    footer.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kDateLabel));
}

void QSCastReport::Generate() {
    QSMultiPageText* output = GetOutput();
    if (output == nullptr)
        return;
    ComputeWidths();
    WriteTitle();
    WriteColumnHeadings(*output);
    WritePageHeaderAndFooter();
    std::vector<Entry> entries = mData.GetEntries();
    if (const QSCastReportPrefs* prefs = GetCastReportPrefs())
        SortEntries(entries, prefs->GetSortBy());
    // One return ends the heading line left open above, the other leaves a blank line; the style
    // of mLine comes only after them, so that the headings keep theirs.
    InsertText("\r\r");
    // The character lines keep the headings' stops.
    ApplyWithStops(*output, mLine);
    QSGraphics graphics = output->MakeGraphics();
    const QSFontSpec font = mLine.GetFontSpec();
    for (const Entry& entry : entries) {
        // A long name is cut to the room left of the columns, so that it does not run past the
        // first stop and push the numbers out of line.
        InsertStyledText(graphics.TruncateText(entry.mName, mNameWidth, font, false));
        // With 12 dialogues and 7 scenes in two shown columns the line gets two tabs, 12, a tab
        // and 7, which fits the three stops.
        std::string numbers = "\t";
        for (Column column : {kDialogues, kSpeaking, kNonSpeaking, kTotal})
            if (IsShown(column))
                numbers += "\t" + std::to_string(ColumnValue(column, entry));
        InsertText(numbers + "\r");
    }
}
