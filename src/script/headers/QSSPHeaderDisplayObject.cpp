#include "script/headers/QSSPHeaderDisplayObject.h"

#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "script/views/QSScriptParagraphLookups.h"

#include <memory>
#include <optional>

QSSPHeaderDisplayObject::QSSPHeaderDisplayObject(int kind, QSSPText& text)
    : QSHeaderDisplayObject(kind, text), mScriptText(text) {}

std::string QSSPHeaderDisplayObject::GetLabelText(int page) {
    switch (GetKind()) {
    case kSceneNumberLabel:
        return GetSceneNumberAt(mScriptText.GetPageRange(page).start);
    case kParagraphLabel:
        return GetParagraphLabelAt(mScriptText.GetPageRange(page).start);
    case kActiveRevisionLabel:
    case kCollatedRevisionsLabel:
        return {};
    default:
        return QSHeaderDisplayObject::GetLabelText(page);
    }
}

std::string QSSPHeaderDisplayObject::GetSceneNumberAt(int offset) {
    const std::optional<int> heading =
        QSFindParagraphOfTypeBackward(mScriptText, offset, QSElement::kSceneHeading);
    if (!heading)
        return {};
    const QSSPParagraphRun* run = mScriptText.GetParagraphDataMgr().FindRunAt(QSPositionSpec(*heading));
    return run ? run->GetNumber() : std::string();
}

std::string QSSPHeaderDisplayObject::GetParagraphLabelAt(int offset) {
    QSSPParagraphDataMgr& runs = mScriptText.GetParagraphDataMgr();
    for (int index = runs.GetRunIndexAt(QSPositionSpec(offset), false); index >= 0; --index)
        if (const QSSPParagraphRun* run = runs.GetRunAt(index); run && !run->GetLabel().empty())
            return run->GetLabel();
    return {};
}

std::unique_ptr<QSHeaderDisplayObject> QSSPText::NewHeaderDisplayObject(int kind) {
    return std::make_unique<QSSPHeaderDisplayObject>(kind, *this);
}
