// The command UI object of a menu item: a command enables, checks and titles the item's action
// through it while its menu is validated.
#pragma once

#include "core/commands/QSCommandUIObject.h"

#include <QPointer>

class QAction;

class QKMenuCommandUIObject : public QSCommandUIObjectImp {
public:
    // The action carries its command number in the "qsTag" property. Enabling writes into the
    // caller's flag, which the validation answers and the caller applies to the action; the
    // flag outlives this object.
    QKMenuCommandUIObject(QAction* item, bool* result);

    // The first "&" of a core title before a letter or digit marks the item's key, any other
    // shows; a title that marks none keeps the key the item's first title marked.
    void SetTitle(const std::string& title) override;
    // The same for any menu item whose title changes.
    static void SetItemTitle(QAction& item, const std::string& title);
    // The title as shown, without Qt's mnemonic markers.
    std::string GetTitle() const override;
    void SetEnabled(bool enabled) override { *mResult = enabled; }
    // Qt menus always have a column for the check mark, so the state images are never needed;
    // an unchecked item shows no mark at all.
    void SetChecked(bool checked) override;
    void SetMenuChecked(bool checked) override { SetChecked(checked); }
    // 0 for an item without a tag.
    int32_t GetTag() const override;

    // The number in the action's "qsTag" property, or 0.
    static int32_t TagOf(const QAction& item);

private:
    QPointer<QAction> mItem;
    bool* mResult;
};
