/*
 * Reads the paragraph data of one kind into a list of names and paragraph starts with
 * CollectParData, and writes that list back for the same kind with ApplyToText. Find and FindNext
 * pick an item from the list without searching the text again, and both end in GoTo, which does
 * the selecting and scrolling.
 */
#include "views/find/QSParDataFinder.h"

#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "views/panes/QSTextDisplay.h"

#include <algorithm>
#include <functional>

namespace {

namespace range = qs::textinterface::range;

QSSPText* ScriptTextOf(QSTextDisplay* display) {
    return display != nullptr ? dynamic_cast<QSSPText*>(display->GetTextInterface()) : nullptr;
}

// The whole paragraph that holds the offset, its break included.
QSGenericRange<int> ParagraphAt(QSTextInterface& text, int offset) {
    return text.ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph,
                                                  QSRangeSpec(offset)));
}

// Each item of the kind in text order, until the visitor answers false.
void VisitParData(QSSPText& text, int kind,
                  const std::function<void(const QSParDataInfo&)>& visit) {
    QSSceneNumberMgr& numbers = text.GetTextData().GetSceneNumberMgr();
    int from = 0;
    while (true) {
        const QSParDataInfo found = numbers.GetParData(kind, QSPositionSpec(from), true, nullptr);
        // A negative start is the manager's answer that no item is left.
        if (found.mStart < 0)
            return;
        visit(found);
        const int next = ParagraphAt(text, found.mStart).end + 1;
        // A paragraph that ends where it starts would be found again.
        if (next <= from)
            return;
        from = next;
    }
}

bool ShowsHiddenText(int32_t type) {
    return type == QSElement::kOutline1 || type == QSElement::kOutline2 ||
           type == QSElement::kOutlineBody;
}

} // namespace

void QSParDataFinder::CollectParData(int kind, QSTextDisplay* display) {
    mItems.clear();
    mKind = kind;
    if (QSSPText* text = ScriptTextOf(display))
        VisitParData(*text, kind, [this](const QSParDataInfo& found) {
            mItems.emplace_back(found.mText, found.mStart);
        });
}

void QSParDataFinder::Find(const std::string& text, QSTextDisplay& display) {
    // Names may repeat; the list is in text order, so the first in the text wins.
    const auto found =
        std::find_if(mItems.begin(), mItems.end(), [&text](const QSParDataObject& item) {
            return QSStringUtils::EqualsNoCase(item.GetName(), text);
        });
    if (found != mItems.end())
        GoTo(*found, display);
}

void QSParDataFinder::FindNext(bool backward, QSTextDisplay& display) {
    if (mItems.empty())
        return;
    QSTextInterface* text = display.GetTextInterface();
    // GoTo leaves the selection at the start of an item's paragraph, so both comparisons below are
    // strict: with items at 10, 40 and 90 and the caret at 40, forward gives 90 and backward 10,
    // not 40 again. From 90, forward wraps to 10.
    const int caret = text != nullptr ? text->ResolveRange(range::SELECTION).start : 0;
    if (!backward) {
        const auto next =
            std::find_if(mItems.begin(), mItems.end(),
                         [caret](const QSParDataObject& item) { return item.GetOffset() > caret; });
        GoTo(next != mItems.end() ? *next : mItems.front(), display);
        return;
    }
    // The last item before the caret; before the first item the list wraps to its last.
    const auto after =
        std::find_if(mItems.rbegin(), mItems.rend(),
                     [caret](const QSParDataObject& item) { return item.GetOffset() < caret; });
    GoTo(after != mItems.rend() ? *after : mItems.back(), display);
}

void QSParDataFinder::GoTo(const QSParDataObject& item, QSTextDisplay& display) {
    QSTextInterface* text = display.GetTextInterface();
    if (text == nullptr)
        return;
    // Resolved from the current text, so the selection covers the paragraph's present length, not
    // one stored at collection.
    const QSGenericRange<int> paragraph = ParagraphAt(*text, item.GetOffset());
    // Shown first, so that the view scrolls to where the paragraph is laid out.
    if (QSSPText* script = ScriptTextOf(&display))
        if (ShowsHiddenText(script->Elements().GetElementTypeInRange(QSRangeSpec(paragraph.start))))
            script->SetShouldDisplayHiddenText(QSRozavText::kShowHiddenText);
    display.SetSelection(QSRangeSpec(paragraph), true);
    // Scrolls to the selection, so it must follow SetSelection.
    display.ShowRange(0, range::SELECTION);
}

void QSParDataFinder::ApplyToText(QSSPText& text) const {
    QSSceneNumberMgr& numbers = text.GetTextData().GetSceneNumberMgr();
    // The starts are gathered before the first write, because the walk reads the same data that
    // the writes change.
    std::vector<int> held;
    VisitParData(text, mKind,
                 [&held](const QSParDataInfo& found) { held.push_back(found.mStart); });
    // Clearing first and then writing the list needs no comparison of old and new: with items at
    // 10, 40 and 90 in the text and 40 deleted from the list, three are cleared, then 10 and 90
    // are set again. An empty list therefore only clears.
    for (const int start : held)
        numbers.SetParData(mKind, std::string(), QSPositionSpec(start));
    for (const QSParDataObject& item : mItems)
        numbers.SetParData(mKind, item.GetName(), QSPositionSpec(item.GetOffset()));
}
