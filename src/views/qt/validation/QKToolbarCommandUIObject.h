// The command UI object of a toolbar item: the command's answer goes to the caller, and the
// checked state shows on the item's button or through the "Selected" form of its image.
#pragma once

#include "core/commands/QSCommandUIObject.h"

#include <QPointer>
#include <QString>

class QAction;

class QKToolbarCommandUIObject : public QSCommandUIObjectImp {
public:
    // The name of the item's image, kept in this property of its action.
    static constexpr const char* kImageNameProperty = "qsImageName";
    // The identifier of the Rozov Edo's item, whose tag then stands for the command that hides
    // it.
    static constexpr unsigned kRozovEdoItemIdentifier = 61602;

    // The action's object name is the item's identifier. Enabling writes into the caller's
    // flag, which outlives this object.
    QKToolbarCommandUIObject(QAction* item, bool* result);

    // Kept, not shown: the toolbar shows its items' own labels.
    void SetTitle(const std::string& title) override { mTitle = title; }
    std::string GetTitle() const override { return mTitle; }
    void SetEnabled(bool enabled) override { *mResult = enabled; }
    // Enable first: the image follows the state only of an enabled item.
    void SetChecked(bool checked) override;
    void SetMenuChecked(bool) override {}
    int32_t GetTag() const override;
    bool IsToolbarItem() const override { return true; }

    // Names the action's image and shows the icon of that name.
    static void SetImageNamed(QAction& item, const QString& name);

private:
    QPointer<QAction> mItem;
    std::string mTitle;
    bool* mResult;
};
