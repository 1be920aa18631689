// The colour menus on Qt: the manager of colour context menus and its factory, the Format
// menu's colour items, and the program's named colours offered in the colour panel.
#pragma once

#include "core/prefs/QSColor.h"
#include "core/ui/QSColorMenuMgr.h"

#include <string>
#include <vector>

class QMenu;

class QKColorMenuMgr : public QSColorMenuMgr {
public:
    // The colour panel, preset to the current colour.
    bool PickCustomColor(const QSColor& current, QSColor& result) override;
    // Its image is the name of the command's colour, which the menus load from the program's
    // images; no image kind.
    std::shared_ptr<QSContextMenuItem> CreateMenuItem(const std::string& title,
                                                      std::int32_t commandId,
                                                      bool checked) override;
};

class QKColorMenuMgrFactory : public QSColorMenuMgrFactory {
public:
    std::unique_ptr<QSColorMenuMgr> Create() override { return std::make_unique<QKColorMenuMgr>(); }
};

// The named colour titled exactly so (letter case counts); else the highlighter colour. The
// colour menus' actions pass the chosen item's title.
QSColor QKColorFromName(const std::string& name);
// The name of a named colour's command id; empty for any other id.
std::string QKColorNameForCommandId(std::int32_t commandId);

// Replaces the menu's items with one per colour of the list (null: the named colours), each
// with its pill, then "Custom..." with the pill of "None". The menu's first and last items are
// templates: every colour item takes the first one's slot and data (its tag), "Custom..." the
// last one's.
void QKFillColorMenu(QMenu& menu, const std::vector<QSColor>* colors = nullptr);

// Offers the named colours as the colour panel's custom colours, once per run.
void QKAttachColorList();
