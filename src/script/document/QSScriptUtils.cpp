/*
 * Measures stretches of script text in pages and carries scene summaries between paragraph data
 * and objects embedded in the text. The measuring functions build on one another: line heights are
 * summed over a range, set against the height of a page's text area, and given as a fraction or in
 * eighths. The two summary passes are opposites: one inserts an object at the headings' ends, the
 * other reads each object, stores its summary with the paragraph and removes it. Both do their
 * edits inside a scope object that puts back the selection and the revision mode, and a guard
 * class pairs them through its constructor and destructor.
 */
#include "script/document/QSScriptUtils.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringUtils.h"
#include "core/textstreams/QSLogStream.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSDefaultElementsSource.h"
#include "script/elements/QSElementList.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/embedded/QSSceneSummaryEmbedRef.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <exception>
#include <vector>

void QSScriptUtils::MakeDefaultElements(QSElementList& list) {
    // The assignment comes only after the source has answered, so a raise on the way leaves the
    // caller's list alone.
    list = QSAbstractSingleton<QSDefaultElementsSource>::The().GetDefaultElements();
}

void QSScriptUtils::MakeDefaultLists(QSRavuzArazLists& lists) {
    lists = QSAbstractSingleton<QSDefaultElementsSource>::The().GetDefaultLists();
}

std::string QSScriptUtils::FormatEighths(int height, int usablePageHeight) {
    if (height <= 0)
        return "0";
    // Real pages are hundreds of points high; a smaller one still counts in whole points.
    const int eighth = std::max(usablePageHeight / 8, 1);
    // A remainder counts as one more eighth, so a height above zero never comes out as 0/8. With a
    // usable height of 648 an eighth is 81: a height of 100 is one eighth and a remainder, so
    // "2/8", and 700 is nine eighths, so "1 1/8".
    const int eighths = height / eighth + (height % eighth != 0 ? 1 : 0);
    const int pages = eighths / 8;
    const int rest = eighths % 8;
    if (pages == 0)
        return std::to_string(rest) + "/8";
    if (rest != 0)
        return std::to_string(pages) + " " + std::to_string(rest) + "/8";
    return std::to_string(pages);
}

bool QSScriptUtils::IsStandardElementName(const std::string& name) {
    static const char* const sStandard[] = {"General",   "Scene Heading", "Action",
                                            "Character", "Parenthetical", "Dialogue",
                                            "Transition"};
    return std::any_of(std::begin(sStandard), std::end(sStandard), [&](const char* standard) {
        return QSStringUtils::EqualsNoCase(name, standard);
    });
}

bool QSScriptUtils::EndsWithReturn(QSRozavText& text) {
    const int length = text.GetTextLength();
    // The length is tested first, since an empty text would otherwise be asked for a range
    // starting at -1.
    return length > 0 && text.GetText(QSRangeSpec(length - 1, length), 0) == "\r";
}

int QSScriptUtils::GetRangeHeight(QSRozavText& text, const QSGenericRange<int>& range) {
    const int end = std::min(range.end, text.GetTextLength());
    int height = 0;
    // A line counts with its whole height once the walk reaches it before the end, so a range that
    // starts or stops inside a line still takes that line in full. An empty range gives 0.
    for (int at = range.start; at < end;) {
        const QSGenericRange<int> line = text.GetLineRange(at);
        height += text.Formats().GetLineHeightAt(at);
        // A line that does not move on (an empty last line) ends the walk.
        if (line.end <= at)
            break;
        at = line.end;
    }
    return height;
}

int QSScriptUtils::GetUsablePageHeight(QSRozavText& text) {
    const QSGenericRect<int> area = text.Pages().GetPageAreaBounds();
    return area.height;
}

std::string QSScriptUtils::GetRangeLengthText(QSRozavText& text, const QSGenericRange<int>& range) {
    return FormatEighths(GetRangeHeight(text, range), GetUsablePageHeight(text));
}

float QSScriptUtils::GetPageLength(QSRozavText& text, const QSGenericRange<int>& range) {
    const int usable = GetUsablePageHeight(text);
    // Keeps the division below away from zero, and a negative height from giving a negative
    // length.
    if (usable <= 0)
        return 0.0F;
    return static_cast<float>(GetRangeHeight(text, range)) / static_cast<float>(usable);
}

namespace {

// What both summary passes need around them: no drawing, no revision marks, the selection as
// it was.
class SummaryPassScope {
public:
    explicit SummaryPassScope(QSSPText& text)
        : mText(text), mDrawing(text, false), mSelection(text.GetSelection()),
          mRevisionMode(text.GetTextData().GetRevisionMgr().GetRevisionMode()) {
        // Both ends of the scope test the stored mode, so a text that was not marking revisions is
        // not switched on at the end.
        if (mRevisionMode)
            mText.GetTextData().GetRevisionMgr().SetRevisionMode(false);
    }
    ~SummaryPassScope() {
        const int length = mText.GetTextLength();
        // The text may be shorter now than when the selection was stored. A selection of 50 to 60
        // in a text of 55 becomes 50 to 55; the end is held at or after the start.
        const int start = std::clamp(mSelection.start, 0, length);
        mText.Selection().SetSelection(
            QSRangeSpec(start, std::clamp(mSelection.end, start, length)), false);
        if (mRevisionMode)
            mText.GetTextData().GetRevisionMgr().SetRevisionMode(true);
    }
    SummaryPassScope(const SummaryPassScope&) = delete;
    SummaryPassScope& operator=(const SummaryPassScope&) = delete;

private:
    QSSPText& mText;
    // Members are destroyed after the destructor's body, so the selection and the revision mode
    // are put back while drawing is still suspended.
    StSuspendTextDrawing mDrawing;
    QSGenericRange<int> mSelection;
    bool mRevisionMode;
};

QSGenericRange<int> ParagraphTextAt(QSRozavText& text, int offset) {
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset)));
}

} // namespace

void QSScriptUtils::ConvertSummariesToEmbeds(QSScript& script) {
    QSSPText* text = script.GetSPText().get();
    if (text == nullptr)
        return;
    // The scene ranges read below come from this list, so it is brought up to date first.
    script.UpdateSceneList();
    struct Heading {
        int end;
        std::string summary;
    };
    // Headings and summaries are copied out before the first insertion, so no scene range or run
    // pointer is used once the text starts to change.
    std::vector<Heading> headings;
    QSSPParagraphDataMgr& runs = text->GetTextData().GetParagraphDataMgr();
    for (int index = 0; index < script.GetSceneCount(); ++index) {
        const QSGenericRange<int> heading =
            ParagraphTextAt(*text, script.GetScene(index).GetRange().start);
        const QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(heading.start));
        // The summary is kept in the run, so a heading without one is passed over.
        if (run == nullptr)
            continue;
        std::string summary = run->GetSummaryText();
        // A short heading's summary rides too when there is one: it would be lost otherwise.
        if (heading.end - heading.start > 2 || !summary.empty())
            headings.push_back({heading.end, std::move(summary)});
    }
    const SummaryPassScope scope(*text);
    // From the last heading back, so that no object moves a heading still to come.
    // The caret at the heading's end: an insertion replaces a selected range.
    for (auto heading = headings.rbegin(); heading != headings.rend(); ++heading) {
        // With headings ending at 10 and 40 the object goes in at 40 first, and 10 still names the
        // end of the first heading.
        text->Selection().SetSelection(QSRangeSpec(heading->end), false);
        text->Embedded().InsertEmbeddedRefAt(QSSceneSummaryEmbedRef(heading->summary),
                                             QSPositionSpec(heading->end), false);
    }
}

void QSScriptUtils::ConvertEmbedsToSummaries(QSScript& script) {
    QSSPText* text = script.GetSPText().get();
    if (text == nullptr)
        return;
    const SummaryPassScope scope(*text);
    QSSPParagraphDataMgr& runs = text->GetTextData().GetParagraphDataMgr();
    for (int at = 0;;) {
        // The search moves the offset to the object it finds and makes it negative when there is
        // none. After a removal the offset is not advanced, because the text that followed the
        // object now begins there.
        const QSRozavEmbeddedRef found = text->Embedded().FindEmbeddedRef(
            QSDirection::kForward, at, QSEmbeddedRef::kSceneSummary);
        if (at < 0 || found.GetKind() != QSEmbeddedRef::kSceneSummary)
            break;
        // The object is read before anything is removed, so one that cannot be read is still in
        // the text when the exception leaves.
        const QSSceneSummaryEmbedRef object(text->Embedded().GetEmbedRecordAt(at));
        const QSGenericRange<int> paragraph = ParagraphTextAt(*text, at);
        QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(paragraph.start));
        // A paragraph without a run gets one over its whole range, so that the summary has a place
        // to be stored.
        if (run == nullptr) {
            run = runs.InsertRunAt(QSPositionSpec(paragraph.start));
            run->SetRange(text->GetParagraphRange(paragraph.start));
        }
        run->SetSummaryText(object.GetSummary());
        const int length = text->GetTextLength();
        // An object takes two positions, but the removal stops at the end of the paragraph's text
        // and takes at least one. For an object at 20 it is 20 to 22 when the paragraph ends at
        // 30, and 20 to 21 when it ends at 21.
        text->Editing().RemoveText(
            QSRangeSpec(at, std::min(at + 2, std::max(paragraph.end, at + 1))));
        // An object the engine would not remove is stepped over rather than met again.
        if (text->GetTextLength() == length)
            at += 2;
    }
}

QSScriptUtils::StSummariesAsEmbeds::StSummariesAsEmbeds(QSScript& script) : mScript(script) {
    ConvertSummariesToEmbeds(script);
}

QSScriptUtils::StSummariesAsEmbeds::~StSummariesAsEmbeds() {
    // An exception that left a destructor would end the program, so the failure is logged instead.
    try {
        ConvertEmbedsToSummaries(mScript);
    } catch (const std::exception& error) {
        QSLog(std::string("The scene summaries could not be taken out of the text again: ") +
              error.what());
    }
}
