// The toolbar's element drop-down: it shows the element of the current paragraph, and its menu
// of the script's elements gives the selection another. It follows "Selection Changed" and
// "Element Changed", and rebuilds its menu on "elements changed" and on its first validation.
// A window that is hidden is left as it is.
#pragma once

#include "core/notify/QSObserver.h"
#include "windows/qt/toolbar/QKDropDownToolbarItem.h"

class QKChangeElementMenuDelegate;
class QSSPText;

class QKChangeElementToolbarItem : public QKDropDownToolbarItem, public QSObserver {
    Q_OBJECT

public:
    explicit QKChangeElementToolbarItem(QWidget* parent = nullptr);
    ~QKChangeElementToolbarItem() override;

    QKChangeElementMenuDelegate& toolbarDelegate() const { return *mDelegate; }
    // The checked item, or null; the button shows the title of the element selected.
    QAction* selectedItem() const;

    void buildPopStatus();
    void updatePopStatus();
    void validate() override;

    void Notify(const QSNotification& notification) override;

private:
    // The script of this window's document, else of the active document window.
    QSSPText* ScriptText() const;
    void SelectItem(QAction* item);

    QKChangeElementMenuDelegate* mDelegate;
    bool mBuildMenu = true;
};
