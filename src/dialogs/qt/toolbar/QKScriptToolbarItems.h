// The dialogs' items of a script window's toolbar, made for the windows through their holder.
#pragma once

#include "windows/qt/toolbar/QKToolbarItemFactory.h"

class QKScriptToolbarItems : public QKToolbarItemFactory {
public:
    void AddItem(Item item, QKDocumentToolbar& toolbar) override;
};

// Installs the factory for the script windows made from now on.
void QKInstallToolbarItems();
