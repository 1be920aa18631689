#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/items/QSBeatItem.h"
#include "board/items/QSPeerLinkItem.h"
#include "board/items/QSSceneBeatItem.h"
#include "board/items/QSStructurePointItem.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/prefs/QSThemes.h"
#include "script/document/QSScript.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

constexpr int kCardWidth = 240;
constexpr int kCardHeight = 100;
constexpr const char* kEmptyBoardHint = "Double-click to create a beat";

} // namespace

std::shared_ptr<QSDisplayDataBase> QSBeatDisplayBoard::ItemFactory::CreateItem(int8_t kind) {
    std::shared_ptr<QSItem> item;
    switch (kind) {
    case 1:
    case QSBeatItem::kItemType:
        item = std::make_shared<QSBeatItem>();
        break;
    case QSSceneBeatItem::kItemType:
        item = std::make_shared<QSSceneBeatItem>();
        break;
    case QSStructurePointItem::kItemType:
        item = std::make_shared<QSStructurePointItem>();
        break;
    case QSPeerLinkItem::kItemType:
        item = std::make_shared<QSPeerLinkItem>();
        break;
    default:
        return nullptr;
    }
    const QSGenericRect<int>& rect = item->GetRect();
    if (rect.width < 1 || rect.height < 1)
        item->SetRect({0, 0, kCardWidth, kCardHeight});
    return item;
}

int8_t QSBeatDisplayBoard::ItemFactory::GetItemType(int8_t listItemKind) const {
    if (listItemKind == 6)
        return QSPeerLinkItem::kItemType;
    if (listItemKind == 3)
        return QSSceneBeatItem::kItemType;
    return 1;
}

QSBeatDisplayBoard::QSBeatDisplayBoard() : QSDisplayBoard({1, 4, 8}) {
    std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<ItemFactory>();
    SetItemFactory(factory);
    ResetDisplayArea();
}

void QSBeatDisplayBoard::SetDisplayArea(const QSGenericRect<int>&) {
    ResetDisplayArea();
}

void QSBeatDisplayBoard::ResetDisplayArea() {
    QSDisplayBoard::SetDisplayArea(kDisplayArea);
}

double QSBeatDisplayBoard::ClampScrollLeft(const QSGenericRect<int>& v, double d) const {
    return v.x < std::abs(d) ? -static_cast<double>(v.x) : d;
}

double QSBeatDisplayBoard::ClampScrollUp(const QSGenericRect<int>& v, double d) const {
    return v.y < std::abs(d) ? -static_cast<double>(v.y) : d;
}

double QSBeatDisplayBoard::ClampScrollRight(const QSGenericRect<int>& v, double d) const {
    const QSGenericRect<int> a = GetDisplayArea();
    const double left = static_cast<double>(a.x) + a.width - v.width - v.x;
    return left < std::abs(d) ? 0.0 : d;
}

double QSBeatDisplayBoard::ClampScrollDown(const QSGenericRect<int>& v, double d) const {
    const QSGenericRect<int> a = GetDisplayArea();
    const double left = static_cast<double>(a.y) + a.height - v.height - v.y;
    return left < std::abs(d) ? 0.0 : d;
}

QSGenericRect<int> QSBeatDisplayBoard::GetDefaultItemRect(const std::shared_ptr<QSListItem>& item) {
    if (!item)
        return {0, 0, 0, 0};
    std::set<std::pair<int, int>> origins;
    for (const auto& entry : GetItemMap())
        if (const std::shared_ptr<QSItem> shown = FindItem(entry.second))
            origins.emplace(shown->GetRect().x, shown->GetRect().y);
    QSGenericPoint<int> candidate(0, 0);
    while (origins.count({candidate.x, candidate.y}) != 0) {
        candidate.x += kCascadeStep;
        candidate.y += kCascadeStep;
    }
    return {candidate.x, candidate.y, kCardWidth, kCardHeight};
}

void QSBeatDisplayBoard::PlaceItem(const std::shared_ptr<QSListItem>& item) {
    if (!item)
        return;
    const QSGenericRect<int> rect = GetDefaultItemRect(item);
    if (const std::shared_ptr<QSItem> shown = FindItem(item->GetUUID()))
        shown->SetRect(rect);
}

QSUUID QSBeatDisplayBoard::AddListItem(const std::shared_ptr<QSListItem>& item,
                                       const QSGenericRect<int>* rect) {
    QSScript* const script = GetScript();
    if (!item || script == nullptr)
        return QSUUIDTools::Nil();
    const QSUUID id = item->GetUUID();
    const QSItemType kind = GetItemFactory()->GetItemType(item->GetType());
    const QSGenericRect<int> place = rect != nullptr ? *rect : GetDefaultItemRect(item);
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const QSItemType&,
                              const QSGenericRect<int>&>
        token(this, "AddItem", true, id, kind, place);
    if (!token.TryAcquire())
        return QSUUIDTools::Nil();
    const int status = script->AddListItem(GetSubscriberID(), item);
    if (status != 1 && status != 10)
        return QSUUIDTools::Nil();
    if (const std::shared_ptr<QSItem> shown = FindItem(id))
        shown->SetRect(place);
    PushListItemToBack(id);
    return id;
}

void QSBeatDisplayBoard::RemoveItemByID(QSUUID id) {
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&> token(this, "RemoveItem", true, id);
    if (token.TryAcquire())
        QSDisplayBoard::RemoveItemByID(id);
}

void QSBeatDisplayBoard::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    graphics.FillRect(rect, QSThemes::The().GetColor(nullptr, QSThemes::kBoardBkgColor));
    DrawGrid(graphics, rect);
}

void QSBeatDisplayBoard::DrawGrid(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const double size = GetGridSize();
    const QSPen pen(QSThemes::The().GetColor(nullptr, QSThemes::kBoardForeColor), QSPen::kSolid);
    const double right = static_cast<double>(rect.x) + rect.width;
    const double bottom = static_cast<double>(rect.y) + rect.height;
    const int lineRight = static_cast<int>(right);
    const int lineBottom = static_cast<int>(bottom);
    // Vertical and horizontal lines in turn, one of each, until both sets are done.
    bool vertical = true;
    bool horizontal = true;
    for (int k = 0; vertical || horizontal; ++k) {
        const double at = size / 2 + k * size;
        vertical = vertical && std::round(at) < right;
        horizontal = horizontal && at < bottom;
        const int line = static_cast<int>(std::round(at));
        if (vertical)
            graphics.DrawLine({line, 0}, {line, lineBottom}, pen);
        if (horizontal)
            graphics.DrawLine({0, line}, {lineRight, line}, pen);
    }
}

void QSBeatDisplayBoard::DrawEmptyBoardHint(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const QSFontSpec font("Helvetica", 24, 1, QSColor(0x8C00, 0x8C00, 0x8C00), QSColor::White(), 0,
                          0, 0, 0, 0, 0, 0);
    const QSGenericDimension<int> size = graphics.GetTextExtent(kEmptyBoardHint, font);
    const QSGenericRect<int> box(rect.x + rect.width / 2 - size.width / 2,
                                 rect.y + rect.height / 2 - size.height / 2, size.width,
                                 size.height);
    graphics.DrawTextInRect(kEmptyBoardHint, box, 1, font, false);
}
