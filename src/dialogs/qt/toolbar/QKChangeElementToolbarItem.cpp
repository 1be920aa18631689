/*
 * Keeps a drop-down's caption and check mark in step with the element at the selection.
 * Notifications arrive in Notify, which either rebuilds the menu or just moves the mark; validate
 * does the first build and then the same light update. The script is looked up afresh on each pass
 * and no pointer to it is kept, so a changed document needs no special handling.
 */
#include "dialogs/qt/toolbar/QKChangeElementToolbarItem.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "dialogs/qt/toolbar/QKChangeElementMenuDelegate.h"
#include "document/QSRozavDocument.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/controllers/QKDocumentWindowController.h"
#include "windows/qt/toolbar/QKToolbarContext.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"

#include <QAction>
#include <QMenu>

namespace names = QSNotificationNames;

// The base class comes first because the delegate is made on its menu. The finder captures this
// item and is called when a menu is built, not during construction.
QKChangeElementToolbarItem::QKChangeElementToolbarItem(QWidget* parent)
    : QKDropDownToolbarItem(tr("Element"), tr("Change Element"), parent),
      mDelegate(new QKChangeElementMenuDelegate(*menu(), [this] { return ScriptText(); })) {
    setObjectName(QStringLiteral("ChangeElementToolbarItem"));
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : {names::kSelectionChanged, names::kElementChanged,
                             names::kElementsChanged})
        center.AddObserver(this, name, nullptr);
    // Like the window's menus, the items are validated as the menu opens.
    connect(menu(), &QMenu::aboutToShow, this,
            [this] { QKMenuValidation::ValidateMenu(*menu(), window()); });
}

QKChangeElementToolbarItem::~QKChangeElementToolbarItem() {
    // The center may no longer exist when the item goes, hence Instance() and the null test. While
    // it does exist, it must drop its pointer to this observer.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QKChangeElementToolbarItem::Notify(const QSNotification& notification) {
    // A changed list makes the items themselves stale; the other two names change at most which
    // item is shown.
    if (notification.GetName() == names::kElementsChanged)
        buildPopStatus();
    else
        updatePopStatus();
}

QSSPText* QKChangeElementToolbarItem::ScriptText() const {
    // The item's own window is tried first, so a toolbar in a background window follows its own
    // document and not the active one.
    QKDocumentWindow* documentWindow = nullptr;
    if (const auto* controller = dynamic_cast<QKDocumentWindowController*>(
            QKResponderChain::GetController(window())))
        documentWindow = dynamic_cast<QKDocumentWindow*>(controller->macDocumentWindow());
    if (documentWindow == nullptr)
        documentWindow = QKDisplayMgr::GetActiveDocumentWindow();
    QSRozavDocument* document = documentWindow != nullptr ? documentWindow->GetDocument() : nullptr;
    return document != nullptr ? dynamic_cast<QSSPText*>(document->GetRozavText().get())
                               : nullptr;
}

QAction* QKChangeElementToolbarItem::selectedItem() const {
    for (QAction* item : menu()->actions()) {
        if (item->isChecked())
            return item;
    }
    return nullptr;
}

void QKChangeElementToolbarItem::SelectItem(QAction* item) {
    for (QAction* each : menu()->actions())
        each->setChecked(each == item);
    setText(item->text());
}

void QKChangeElementToolbarItem::buildPopStatus() {
    if (!QKToolbarContext::IsInVisibleWindow(*this))
        return;
    mDelegate->buildElementsMenu(*menu());
    // With no item checked the caption stays as it was.
    if (QAction* shown = selectedItem())
        setText(shown->text());
}

void QKChangeElementToolbarItem::updatePopStatus() {
    if (!QKToolbarContext::IsInVisibleWindow(*this))
        return;
    QSSPText* script = ScriptText();
    if (script == nullptr)
        return;
    const QString name = QString::fromStdString(
        script->Elements().GetElementInRange(qs::textinterface::range::SELECTION).GetName());
    if (text() == name)
        return;
    // A name without an item, as before the first build, leaves the caption and the check marks
    // alone.
    for (QAction* item : menu()->actions()) {
        if (item->text() == name) {
            SelectItem(item);
            return;
        }
    }
}

void QKChangeElementToolbarItem::validate() {
    // A window still hidden builds its menu when it is first validated shown.
    if (mBuildMenu && QKToolbarContext::IsInVisibleWindow(*this)) {
        // buildPopStatus returns without building in a hidden window, so the flag may be cleared
        // only inside this visibility test; otherwise the first build would be lost.
        buildPopStatus();
        mBuildMenu = false;
    }
    updatePopStatus();
}
