/*
 * Carries a command's answer to a toolbar item. SetEnabled writes the caller's flag and SetChecked
 * reads it back before it changes an image, so the two calls depend on their order. GetTag works
 * out the item's command number from the action's tag and, for two special tags, from its object
 * name.
 */
#include "views/qt/validation/QKToolbarCommandUIObject.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/strings/QSStringResource.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"

#include <QAction>
#include <QIcon>
#include <QVariant>

namespace {
constexpr const char* kSelected = "Selected";
constexpr const char* kPrintIdentifier = "Print";
} // namespace

QKToolbarCommandUIObject::QKToolbarCommandUIObject(QAction* item, bool* result)
    : mItem(item), mResult(result) {}

void QKToolbarCommandUIObject::SetImageNamed(QAction& item, const QString& name) {
    item.setProperty(kImageNameProperty, name);
    item.setIcon(QIcon::fromTheme(name));
}

void QKToolbarCommandUIObject::SetChecked(bool checked) {
    if (mItem == nullptr)
        return;
    // A toggle button shows the state itself.
    if (mItem->isCheckable()) {
        mItem->setChecked(checked);
        return;
    }
    if (!*mResult)
        return;
    const QString name = mItem->property(kImageNameProperty).toString();
    const qsizetype selected = name.indexOf(QLatin1String(kSelected));
    // "Bold" when checked becomes "BoldSelected", and when unchecked is cut back to "Bold". A name
    // already in the right form is left alone, so repeated calls do not pile up suffixes.
    if (selected < 0 && checked)
        SetImageNamed(*mItem, name + QLatin1String(kSelected));
    else if (selected >= 0 && !checked)
        SetImageNamed(*mItem, name.left(selected));
}

int32_t QKToolbarCommandUIObject::GetTag() const {
    if (mItem == nullptr)
        return 0;
    const int32_t tag = QKMenuCommandUIObject::TagOf(*mItem);
    const std::string identifier = mItem->objectName().toStdString();
    if (tag == kQSRozovEdoItemCommand)
        return identifier == QSStringResource(kRozovEdoItemIdentifier).GetString()
                   ? kQSHideRozovEdoCommand
                   : kQSRozovEdoItemCommand;
    if (tag == -1)
        return identifier == kPrintIdentifier ? kQSPrintCommand : -1;
    return tag;
}
