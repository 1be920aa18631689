/*
 * Builds colour menu items and resolves them back to colours, with the colour's name as the link
 * in both directions. A command id becomes a name that is stored as the item's value, and a chosen
 * title is looked up in the named colours again. The Format menu is rebuilt from its own first and
 * last items, whose data is carried over to the new ones. The same list of named colours also
 * fills the custom places of Qt's colour dialog.
 */
#include "dialogs/qt/colors/QKColorMenus.h"

#include "core/prefs/QSNamedColor.h"
#include "text/qt/QKColorPill.h"
#include "text/qt/QKStyleBridge.h"
#include "views/qt/widgets/QKColorPanel.h"

#include <QAction>
#include <QColorDialog>
#include <QIcon>
#include <QMenu>

#include <mutex>

bool QKColorMenuMgr::PickCustomColor(const QSColor& current, QSColor& result) {
    return QKShowColorPanel(current, result);
}

std::shared_ptr<QSContextMenuItem>
QKColorMenuMgr::CreateMenuItem(const std::string& title, std::int32_t commandId, bool checked) {
    auto item = std::make_shared<QSContextMenuItem>();
    item->mTitle = title;
    item->mCommandId = commandId;
    item->mEnabled = true;
    item->mChecked = checked;
    // An id that belongs to no named colour leaves the value empty, while the item itself stays
    // enabled.
    item->mValue = QKColorNameForCommandId(commandId);
    return item;
}

QSColor QKColorFromName(const std::string& name) {
    // The comparison is exact and the first match wins, so a title such as "Custom...", unless a
    // colour bears that name, ends at the highlighter colour below.
    for (const QSColor& color : QSNamedColor::GetColorList()) {
        if (color.GetName() == name)
            return color;
    }
    return QSColorMenuMgr::GetHighlighterColor();
}

std::string QKColorNameForCommandId(std::int32_t commandId) {
    const QSColor color = QSNamedColor::GetColorForCommandId(commandId);
    return color.IsValid() ? color.GetName() : std::string();
}

void QKFillColorMenu(QMenu& menu, const std::vector<QSColor>* colors) {
    const QList<QAction*> templates = menu.actions();
    // The menu's own triggered signal is the action of every item, which tells the colours apart
    // by their titles; the templates give the items their data.
    const QVariant colorData = templates.isEmpty() ? QVariant() : templates.front()->data();
    // Both values are copied before clear, which can delete the template actions and leave their
    // pointers dangling. With a single template, the first and the last are the same item; with
    // none, the new items get empty data.
    const QVariant customData = templates.isEmpty() ? QVariant() : templates.back()->data();
    menu.clear();
    const std::vector<QSColor>& list = colors != nullptr ? *colors : QSNamedColor::GetColorList();
    for (const QSColor& color : list) {
        QAction* item = menu.addAction(QIcon(QKColorPill::PillWithColor(color)),
                                       QString::fromStdString(color.GetName()));
        item->setData(colorData);
        item->setEnabled(true);
        item->setVisible(true);
    }
    QAction* custom = menu.addAction(QIcon(QKColorPill::PillWithColor(QSColor::kNone)),
                                     QStringLiteral("Custom..."));
    custom->setData(customData);
}

void QKAttachColorList() {
    static std::once_flag attached;
    // Later calls do nothing, so colours the user has since put in the custom places are not
    // overwritten.
    std::call_once(attached, [] {
        const std::vector<QSColor>& list = QSNamedColor::GetColorList();
        // The panel has 16 custom places; "None" takes its first as white, the panel's "no
        // colour".
        for (size_t index = 0; index < list.size() && index < 16; ++index) {
            const QSColor& color = list[index];
            // A colour's place is its position in the list: the first goes to place 0, the
            // sixteenth to 15, and a seventeenth gets none.
            QColorDialog::setCustomColor(static_cast<int>(index),
                                         color == QSColor::kNone ? QColor(Qt::white)
                                                                 : QKToQColor(color));
        }
    });
}
