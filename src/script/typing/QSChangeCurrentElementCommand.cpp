#include "script/typing/QSChangeCurrentElementCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/processors/QSTextProcessor.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <string>

namespace {

// The usage event of a change to an element of the type.
const std::string& UsageEventFor(int32_t type) {
    if (type >= QSElement::kOutline1 && type <= QSElement::kOutlineBody)
        return QSUsageEvents::kEventOutlineElement;
    if (type == QSElement::kSceneHeading)
        return QSUsageEvents::kEventSceneHeading;
    return QSUsageEvents::kEventChangeElementTo;
}

} // namespace

QSChangeCurrentElementCommand::QSChangeCurrentElementCommand(QSScript* script,
                                                             const std::string& elementName)
    : mScript(script),
      mElementIndex(script->GetElementList().IndexOf(
          script->GetElementList().FindElementByName(elementName))) {}

bool QSChangeCurrentElementCommand::Execute() {
    const QSElement& element = mScript->GetElementList().ElementAt(mElementIndex);
    TrackAnalyticsEvent(UsageEventFor(element.GetType()), "", "");
    QSSPText& text = *mScript->GetSPText();
    const QSUndoRecordingScope recording(text, kUndoAction, false);
    text.Elements().ChangeElement(&element, qs::textinterface::range::SELECTION, false);
    // In revision mode the paragraphs changed, with the columns of their dual dialogues, are
    // revised.
    if (text.RevisionMode().IsMarkingRevisions()) {
        const QSGenericRange<int> selection = text.GetSelection();
        text.RevisionMode().MarkRevision(
            QSRangeSpec(text.GetParagraphRange(selection.start).start,
                        text.GetParagraphRange(std::max(selection.start, selection.end - 1)).end));
    }
    // Processors that follow the elements (automatic CONT'D, cast lists) look at the paragraph
    // again.
    QSTextProcessor::NotifyTextChanged(&text, text.GetSelection().start, 0);
    text.Typing().OfferCharacterRavuzAraz();
    return true;
}
