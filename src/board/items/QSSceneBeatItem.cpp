#include "board/items/QSSceneBeatItem.h"

#include "board/model/QSDisplayBoard.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"

using namespace QSListItemKeys;

QSSceneBeatItem::QSSceneBeatItem() {
    SetItemType(kItemType);
    Initialize();
}

void QSSceneBeatItem::Initialize() {
    mControlSpecs.clear();
    auto store = [this](const QSKeyBase& key, int type, uint64_t id) {
        QSAttributeControlSpec& spec = mControlSpecs[key.GetName()];
        spec.mControlType = type;
        spec.mEditControlID = id;
    };
    store(kContent, QSAttributeControlSpec::kRichText, 0);
    store(kSummary, QSAttributeControlSpec::kRichText, 1);
    store(kColor, QSAttributeControlSpec::kNoControl, 2);
    SetRect({0, 0, 240, 100});
}

// In card coordinates, as the beat card and the card views place their controls.
void QSSceneBeatItem::UpdateLayout() {
    const QSGenericRect<int>& rect = GetRect();
    QSAttributeControlSpec& content = mControlSpecs[kContent.GetName()];
    content.mRect = {10, 10, rect.width - 20, 14};
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    if (board != nullptr && board->GetScript() != nullptr) {
        if (const QSElement* heading = board->GetScript()->GetElementList().GetSceneHeading())
            content.mFont = heading->GetFontSpec();
    }
    mControlSpecs[kSummary.GetName()].mRect = {10, 26, rect.width - 20, rect.height - 39};
    MarkLayoutValid();
}

QSColor QSSceneBeatItem::GetBackgroundColor() const {
    const QSAttributeValue<QSColor>* color =
        mListItem != nullptr ? mListItem->GetAttributeValue(kColor) : nullptr;
    return color != nullptr ? color->GetValue() : QSColor::White();
}
