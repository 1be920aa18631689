#include "script/document/QSAutoCastListProcessor.h"

#include "core/base/QSScopedAction.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/text/QSParagraphStyleSearch.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/runs/QSCastList.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>

namespace {

constexpr double kTurnsPerSecond = 2.0;

const char* const kObservedNames[] = {
    QSNotificationNames::kScenePropertiesChanged,
    QSNotificationNames::kElementChanged,
    QSNotificationNames::kCastListSortOrderChanged,
};

QSGenericRange<int> ParagraphText(QSRozavText& text, int offset) {
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
}

// An end of the selection after the rewritten text follows it; one inside it stays inside.
int Moved(int end, const QSGenericRange<int>& replaced, int change) {
    if (end >= replaced.end)
        return end + change;
    return std::min(end, replaced.end + change);
}

} // namespace

QSAutoCastListProcessor::QSAutoCastListProcessor(QSScript& script)
    : QSTextProcessor(script.GetSPText().get(), true), mScript(script) {
    SetVisibleOnly(false);
    SetBudget(kCastListBudget);
    StartPeriodicAction(kTurnsPerSecond);
    // Panes post these about the script, and some about its text.
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : kObservedNames) {
        center.AddObserver(this, name, &mScript);
        center.AddObserver(this, name, mScript.GetSPText()->AsSubject());
    }
}

QSAutoCastListProcessor::~QSAutoCastListProcessor() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSAutoCastListProcessor::Notify(const QSNotification& notification) {
    if (mScript.GetSceneCount() == 0)
        return;
    const std::string name = notification.GetName();
    QSSPText& text = *mScript.GetSPText();
    if (name == QSNotificationNames::kScenePropertiesChanged ||
        name == QSNotificationNames::kElementChanged) {
        const QSGenericRange<int> selection = text.GetSelection();
        const std::vector<QSScene> scenes =
            mScript.GetScenesFromRange(QSRangeSpec(selection.start, selection.end));
        if (!scenes.empty())
            AddRange(scenes.front().GetRange(), false);
    } else if (name == QSNotificationNames::kCastListSortOrderChanged) {
        AddRange(Range(0, text.GetTextLength()), false);
    }
}

void QSAutoCastListProcessor::AddRange(const Range& range, bool priority) {
    if (!mScript.IsLoaded())
        return;
    // Every edit marks the list; making it again on each key would walk the whole script.
    if (mScript.DoesSceneListNeedRebuild()) {
        QSTextProcessor::AddRange(range, priority);
        return;
    }
    const std::vector<QSScene> scenes =
        mScript.GetScenesFromRange(QSRangeSpec(range.start, range.end));
    if (scenes.empty())
        return;
    // The scenes' ends come from the scene list, which the call above brought up to date: a
    // scene's own range walks its paragraphs to the next heading, and removing the typed CONT'D
    // marks on open makes an edit of every one.
    const int first = std::max(mScript.FindSceneIndex(range.start), 0);
    const int last = first + static_cast<int>(scenes.size()) - 1;
    const Range scenesRange(mScript.GetSceneRange(first).start, mScript.GetSceneRange(last).end);
    if (FindCastListIn(scenesRange) >= 0)
        QSTextProcessor::AddRange(scenesRange, priority);
}

bool QSAutoCastListProcessor::HasWork() const {
    // The queue is asked first: it is cheap, and the search walks the whole script.
    if (!QSTextProcessor::HasWork() || mScript.GetSceneCount() == 0)
        return false;
    return FindCastListIn(Range(0, mScript.GetSPText()->GetTextLength())) >= 0;
}

void QSAutoCastListProcessor::Process(int budget) {
    if (GetPriorityRanges().IsEmpty() && GetBackgroundRanges().IsEmpty())
        return;
    if (!mScript.GetSPText()->IsTextActive())
        return;
    mScript.UpdateSceneList();
    // The queue may hold many ranges after the last cast list: each would search on to the end
    // of the script, so the pass remembers where none is left, and forgets it when it ends.
    const QSScopedAction forgetAfterPass([] {}, [this] { mNoCastListFrom = -1; });
    QSTextProcessor::Process(budget);
}

int QSAutoCastListProcessor::FindCastList(const QSStyleSheetID& style, int offset) const {
    QSSPText& text = *mScript.GetSPText();
    return text.Formats().FindParagraphOfStyle(
        style, false, QSStyleSheetID(), nullptr,
        QSPositionSpec(std::clamp(offset, 0, text.GetTextLength())));
}

int QSAutoCastListProcessor::FindCastListInPass(const QSStyleSheetID& style, int offset) {
    const int from = std::max(offset, 0);
    if (mNoCastListFrom >= 0 && style.GetParagraphStyleID() == mNoCastListStyle &&
        from >= mNoCastListFrom)
        return -1;
    const int found = FindCastList(style, from);
    if (found < 0) {
        mNoCastListFrom = from;
        mNoCastListStyle = style.GetParagraphStyleID();
    }
    return found;
}

int QSAutoCastListProcessor::FindCastListIn(const Range& range) const {
    const QSElement* castList = mScript.GetElementList().FindElementByName(kCastListElement);
    if (castList == nullptr)
        return -1;
    QSSPText& text = *mScript.GetSPText();
    // The search stops at the range's end: each edit asks about its own scenes, and reading on
    // to the end of the script made the deletions of a long script's load quadratic.
    return QSFindParagraphOfStyleUpTo(text, castList->GetParagraphSpec().GetStyleSheetID(),
                                      std::clamp(range.start, 0, text.GetTextLength()), range.end);
}

std::string QSAutoCastListProcessor::GetCastListText(int offset) {
    const QSScene scene = mScript.GetScene(mScript.FindSceneIndex(offset));
    const QSCastListUtils utils(&mScript);
    QSCastList cast = utils.BuildSceneCastList(scene);
    if (cast.GetCount() == 0)
        return std::string();
    const int sortType = mScript.GetCastListSortType();
    if (sortType == QSCastList::kSortByUserOrder)
        utils.SortByUserOrder(cast);
    else
        cast.Sort(sortType);
    std::string castText = "(";
    for (auto member = cast.Begin(); member != cast.End(); ++member) {
        if (member != cast.Begin())
            castText += ", ";
        castText += member->GetName();
    }
    return castText + ")";
}

int QSAutoCastListProcessor::UpdateCastList(int paragraphStart, const std::string& castText) {
    QSSPText& text = *mScript.GetSPText();
    const QSGenericRange<int> paragraph = ParagraphText(text, paragraphStart);
    const std::string old = text.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
    if (QSStringUtils::EqualsNoCase(old, castText))
        return 0;
    const QSUndoRecordingScope recording(text, kUndoAction, true);
    const QSGenericRange<int> selection = text.GetSelection();
    text.InsertText(castText, QSRangeSpec(paragraph.start, paragraph.end), true, false);
    const int change = ParagraphText(text, paragraphStart).end - paragraph.end;
    text.SetSelectionRange(QSRangeSpec(Moved(selection.start, paragraph, change),
                                       Moved(selection.end, paragraph, change)),
                           false);
    NoteDisplayChange(text.GetParagraphRange(paragraphStart));
    mSceneListDirty = true;
    // The text after it moved: what the pass knew of it goes.
    mNoCastListFrom = -1;
    return change;
}

void QSAutoCastListProcessor::ProcessText(const Range& range, std::vector<Range>&) {
    const QSElement* castList = mScript.GetElementList().FindElementByName(kCastListElement);
    if (castList == nullptr)
        return;
    const QSStyleSheetID style = castList->GetParagraphSpec().GetStyleSheetID();
    QSSPText& text = *mScript.GetSPText();
    Range paragraphs(text.GetParagraphRange(range.start).start,
                     text.GetParagraphRange(range.end).end);

    // From the scene's heading, so that the scene's cast list is found wherever it stands.
    int anchor = -1;
    if (text.Elements().GetElementTypeInRange(QSRangeSpec(paragraphs.start)) ==
        QSElement::kSceneHeading)
        anchor = text.GetParagraphRange(paragraphs.start).end - 1;
    else if (const QSElement* heading = mScript.GetElementList().GetSceneHeading())
        anchor = text.Formats().FindParagraphEndBefore(
            heading->GetParagraphSpec().GetStyleSheetID(), QSPositionSpec(paragraphs.start));

    bool first = true;
    for (int at = anchor;;) {
        at = FindCastListInPass(style, at);
        if (at < 0 || (!first && at >= paragraphs.end))
            break;
        // A cast list before the first scene belongs to none: it is left as the writer wrote it.
        int change = 0;
        if (mScript.FindSceneIndex(at) >= 0)
            change = UpdateCastList(at, GetCastListText(at));
        if (at < paragraphs.end)
            paragraphs.end += change;
        RemoveQueuedRange(paragraphs);
        first = false;
        const int next = text.GetParagraphRange(at).end;
        if (next <= at)
            break;
        at = next;
    }
    if (mSceneListDirty) {
        mSceneListDirty = false;
        mScript.RebuildSceneList();
    }
}
