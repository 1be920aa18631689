/*
 * Makes sure a list item's content attribute holds a scrap with a text, creating whichever of the
 * two is missing.
 */
#include "board/items/QSCardContent.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/lists/QSAttributeTextFactory.h"
#include "core/lists/QSListItem.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"

std::shared_ptr<QSSPScrapText> ContentToFill(QSListItem& item) {
    item.AddAttribute(QSListItemKeys::kContent);
    auto* content = item.GetAttributeValue(QSListItemKeys::kContent);
    if (content == nullptr)
        return nullptr;
    if (content->GetValue() && content->GetValue()->GetText() != nullptr)
        return content->GetValue();
    // An existing scrap is kept and only given a text, so others that share it see the same
    // object.
    auto scrap = content->GetValue() ? content->GetValue() : std::make_shared<QSSPScrapText>();
    QSAttributeTextFactory* const factory = QSAbstractSingleton<QSAttributeTextFactory>::Instance();
    scrap->SetText(factory != nullptr
                       ? factory->CreateText()
                       : std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    if (!scrap->GetSharedText())
        return nullptr;
    // Stored only once the text exists, so a failure puts no empty scrap into the item.
    content->SetValue(scrap);
    return scrap;
}
