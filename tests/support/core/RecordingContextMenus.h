// Context menus without a writer to choose: each pop-up records the items it was shown and
// answers the item carrying the command it was told to choose (depth first), or nothing chosen.
// Tests install it with ScopedFake<QSContextMenuFactory, RecordingContextMenus>.
#pragma once

#include "core/commands/QSContextMenu.h"

#include <memory>
#include <vector>

class RecordingContextMenus : public QSContextMenuFactory {
public:
    struct Shown {
        QSGenericPoint<int> point;
        QSContextMenuItems items;
    };

    std::unique_ptr<QSContextMenuImp> CreateContextMenu() override {
        return std::make_unique<Menu>(*this);
    }

    // 0 dismisses every menu.
    int32_t mChoice = 0;
    std::vector<Shown> mShown;

private:
    class Menu : public QSContextMenuImp {
    public:
        explicit Menu(RecordingContextMenus& owner) : mOwner(owner) {}
        int32_t PopupMenu(int32_t, const QSGenericPoint<int>&) override { return 0; }
        QSContextMenuItem PopupItems(int32_t, const QSGenericPoint<int>& point,
                                     const QSContextMenuItems& items, bool flag) override {
            return PopupItems(point, items, flag);
        }
        QSContextMenuItem PopupItems(const QSGenericPoint<int>& point,
                                     const QSContextMenuItems& items, bool) override {
            mOwner.mShown.push_back({point, items});
            if (mOwner.mChoice != 0) {
                if (const QSContextMenuItem* chosen = Find(items, mOwner.mChoice))
                    return *chosen;
            }
            return QSContextMenuItem();
        }
        std::vector<QSContextMenuItem> GetMenuItems(int32_t, bool) override { return {}; }

    private:
        static const QSContextMenuItem* Find(const QSContextMenuItems& items, int32_t command) {
            for (const auto& item : items) {
                if (item->mCommandId == command)
                    return item.get();
                if (const QSContextMenuItem* sub = Find(item->mSubItems, command))
                    return sub;
            }
            return nullptr;
        }
        RecordingContextMenus& mOwner;
    };
};
