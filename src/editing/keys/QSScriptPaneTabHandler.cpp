#include "editing/keys/QSScriptPaneTabHandler.h"

#include "core/base/QSAbstractSingleton.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSChangeCurrentElementCommand.h"

bool QSScriptPaneTabHandler::HandleKey() {
    const std::shared_ptr<QSSPText> text = mText.lock();
    if (!text || text->IsReadOnly())
        return true;
    // A completion on show takes the Tab: it is accepted, and the element stays. Without one
    // the Tab is the element's, whatever session completion last had.
    const QSRavuzArazMgr* ravuzAraz = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    if (ravuzAraz && ravuzAraz->GetState() == QSRavuzArazMgr::kMatching &&
        text->Typing().BeforeKeyForRavuzAraz(mEvent)) {
        text->Typing().AfterKeyForRavuzAraz(mEvent);
        return true;
    }
    ChangeElement(*text);
    return true;
}

void QSScriptPaneTabHandler::ChangeElement(QSSPText& text) {
    QSElementList* list = text.GetElementList();
    if (!list)
        return;
    const int start = text.GetSelection().start;
    const QSElement current = text.Elements().GetElementInRange(QSRangeSpec(start, start));
    const int32_t nextType =
        current.GetNextElementType(mEvent.IsShiftDown(), text.Typing().IsParentheticalEmpty());
    // A list without that element keeps the paragraph as it is.
    const QSElement* next = list->GetElementOfType(nextType);
    if (!next || next->GetType() == current.GetType())
        return;
    // The command offers an empty cue the completion of the next speaker.
    QSChangeCurrentElementCommand(text.GetScript(), list->IndexOf(next)).Execute();
}
