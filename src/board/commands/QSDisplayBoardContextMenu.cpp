// The colour entries a board adds to context menus, and what a picked entry does.
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "core/ui/QSColorMenuMgr.h"
#include "core/ui/QSColorPicker.h"
#include "script/document/QSScript.h"

#include <optional>

namespace {

constexpr const char* kColorKind = "color";
constexpr const char* kBufferedPaginated = "Buffered Document was Paginated";

// The "Color" of the list item; none when it has no such attribute.
const QSColor* ColorOf(const QSListItem& item) {
    // The pointer leads to the attribute's own value and is good only while that attribute lives,
    // so the callers copy the colour at once.
    const QSAttributeValue<QSColor>* color = item.GetAttributeValue(QSListItemKeys::kColor);
    return color != nullptr ? &color->GetValue() : nullptr;
}

} // namespace

bool QSDisplayBoard::HandleCommand(const QSContextMenuItem& item,
                                   const std::shared_ptr<QSListItem>& /*clicked*/) {
    // Tested before the kind, so the custom entry is handled whatever its mKind says.
    if (item.mCommandId == QSNamedColor::kCustomColorCommandId) {
        // The picker opens on the colour of the first selected item. kNone stays when nothing is
        // selected, the item is not found or it has no colour.
        QSColor start = QSColor::kNone;
        const std::deque<QSUUID>& selected = GetSelectedItemIDs();
        if (!selected.empty())
            if (const std::shared_ptr<QSListItem> first = FindListItem(selected.front()))
                if (const QSColor* color = ColorOf(*first))
                    start = *color;
        QSColorPickerFactory* pickers = QSAbstractSingleton<QSColorPickerFactory>::Instance();
        const std::unique_ptr<QSColorPicker> picker =
            pickers != nullptr ? pickers->CreateColorPicker() : nullptr;
        // Without a picker nothing changes, but the entry still counts as handled. An invalid
        // choice leaves the cards as they are.
        if (picker) {
            const QSColor chosen = picker->ChooseColor(start);
            if (chosen.IsValid())
                SetSelectedItemsColor(chosen);
        }
        return true;
    }
    if (item.mKind != kColorKind)
        return false;
    QSColor color = QSNamedColor::GetColorForCommandId(item.mCommandId);
    // An entry that yields no usable colour paints the cards white. AddColorMenuItems goes the
    // opposite way and gives the menu kNone for a white card, so the two have to change together.
    if (color == QSColor::kNone || color == QSColor::kInvalid)
        color = QSColor::White();
    SetSelectedItemsColor(color);
    // The pagination notice buffered for the script is out of date once cards change colour.
    if (mScript != nullptr) {
        // The notification only points at this local object, so a receiver may use it during the
        // dispatch and must not keep it.
        QSClearBufferedMessages clear(mScript, {kBufferedPaginated});
        QSNotificationCenter::The().DispatchNotification(QSNotification(&clear, mScript));
    }
    return true;
}

QSContextMenuItems
QSDisplayBoard::GetAdditionalContextMenuItems(const std::shared_ptr<QSListItem>& /*clicked*/) {
    return {};
}

void QSDisplayBoard::AddColorMenuItems(QSContextMenuItems& menu,
                                       const std::shared_ptr<QSListItem>& clicked, int base) {
    // One flag serves all the entries: a disabled clicked item disables them all. With no clicked
    // item, or one the board does not show, they stay enabled.
    bool enabled = true;
    std::optional<QSColor> current;
    if (clicked) {
        if (const std::shared_ptr<QSItem> shown = FindItem(clicked->GetUUID())) {
            enabled = shown->IsEnabled();
            // The menu gets a current colour only for a single selection; with several cards, the
            // clicked card's colour need not be that of the others.
            if (HasOneSelectedItem())
                if (const QSColor* color = ColorOf(*clicked))
                    current = *color == QSColor::White() ? QSColor::kNone : *color;
        }
    }
    for (std::shared_ptr<QSContextMenuItem>& entry :
         QSColorMenuMgr::BuildColorMenuItems(base, current ? &*current : nullptr)) {
        entry->mEnabled = enabled;
        menu.push_back(std::move(entry));
    }
}
