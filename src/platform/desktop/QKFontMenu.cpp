#include "platform/desktop/QKFontMenu.h"

#include "core/base/QSAbstractSingleton.h"
#include "text/formats/QSFontFamilyProvider.h"

#include <QAction>
#include <QMenu>

namespace {
// The property that carries an item's command number, as every menu of the program has it.
constexpr const char* kTagProperty = "qsTag";
} // namespace

void FillFontMenu(QMenu& menu, const std::function<void(QAction*)>& action, int32_t tag) {
    menu.clear();
    const QSFontFamilyProvider* provider = QSAbstractSingleton<QSFontFamilyProvider>::Instance();
    if (provider == nullptr)
        return;
    for (const std::string& family : provider->GetAvailableFontFamilies()) {
        QAction* item = menu.addAction(QString::fromStdString(family));
        item->setProperty(kTagProperty, tag);
        QObject::connect(item, &QAction::triggered, &menu, [action, item] {
            if (action)
                action(item);
        });
    }
}
