/*
 * Pairs a highlight button with a drop-down of colours and keeps the button's icon in step with
 * the current highlighter colour. Picking a menu entry sends its action through QKMenuValidation.
 * A change of colour comes back as a notification, which redraws the icon. A click on the button
 * reads the colour from QSColorMenuMgr and applies it to the focused text view. setup() starts the
 * observing and shutdown(), also run by the destructor, ends it, with mObserving tracking which
 * state holds.
 */
#include "windows/qt/toolbar/QKHighlighterToolbarItem.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSNamedColor.h"
#include "core/ui/QSColorMenuMgr.h"
#include "text/qt/QKColorPill.h"
#include "text/qt/QKStyleBridge.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/toolbar/QKToolbarContext.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr QSize kImageSize(44, 32);
// drawRect with a one-pixel pen covers one pixel more each way than the rectangle's size: 24 by 13
// here. Across, that is pixels 10 to 33 of 44, leaving 10 clear on both sides.
constexpr QRect kSwatch(10, 10, 23, 12);

} // namespace

QKHighlighterToolbarItem::QKHighlighterToolbarItem(QWidget* parent)
    : QWidget(parent), mHighlightAction(new QToolButton(this)),
      mHighlightColorOptions(new QToolButton(this)), mHighlighterMenu(new QMenu(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(mHighlightAction);
    row->addWidget(mHighlightColorOptions);
    mHighlightAction->setToolTip(tr("Highlight"));
    mHighlightAction->setIconSize(kImageSize);
    mHighlightAction->setAutoRaise(true);
    mHighlightColorOptions->setToolTip(tr("Highlighter colour"));
    mHighlightColorOptions->setPopupMode(QToolButton::InstantPopup);
    mHighlightColorOptions->setAutoRaise(true);
    // A click must not take the focus from the text view, because highlight() looks for that view
    // as the window's first responder.
    for (QToolButton* button : {mHighlightAction, mHighlightColorOptions})
        button->setFocusPolicy(Qt::NoFocus);
    connect(mHighlightAction, &QToolButton::clicked, this, &QKHighlighterToolbarItem::highlight);
    setup();
}

QKHighlighterToolbarItem::~QKHighlighterToolbarItem() {
    shutdown();
}

// May be called again: the menu is emptied and refilled, and the observer is not added twice.
void QKHighlighterToolbarItem::setup() {
    mHighlighterMenu->clear();
    for (const QSColor& color : QSNamedColor::GetColorList()) {
        QAction* item = mHighlighterMenu->addAction(
            QKColorPill::PillWithColor(color), QString::fromStdString(color.GetName()));
        // The colour entries share one command number, so the number alone does not tell which
        // colour was picked.
        item->setProperty(QKNSWindow::kTagProperty, kQSHighlightColorMenuCommand);
        item->setProperty(QKMenuValidation::kActionProperty, "textBackgroundColor");
    }
    QAction* custom = mHighlighterMenu->addAction(tr("Custom..."));
    custom->setProperty(QKNSWindow::kTagProperty, kQSCustomHighlightColorCommand);
    custom->setProperty(QKMenuValidation::kActionProperty, "textCustomBackgroundColor");
    // Runs after the custom entry is added, so that entry is connected along with the colours.
    for (QAction* item : mHighlighterMenu->actions())
        connect(item, &QAction::triggered, this,
                [this, item] { QKMenuValidation::PerformItem(*item, window()); });
    mHighlightColorOptions->setMenu(mHighlighterMenu);
    updateHighlightButtonColor();
    if (!mObserving) {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kHighlighterColorChanged,
                                                nullptr);
        mObserving = true;
    }
}

void QKHighlighterToolbarItem::shutdown() {
    if (!mObserving)
        return;
    mObserving = false;
    // The notification centre may already be gone at shutdown, hence Instance() with a null check.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QKHighlighterToolbarItem::updateHighlightButtonColor() {
    QPixmap image(kImageSize);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setBrush(QKToQColor(QSColorMenuMgr::GetHighlighterColor()));
    painter.drawRect(kSwatch);
    // Painting ends before the icon takes the pixmap, so the icon gets the finished image.
    painter.end();
    mHighlightAction->setIcon(QIcon(image));
}

// An early return leaves the button's last enabled state in place. The colour drop-down is not
// touched here, so it does not depend on the active pane.
void QKHighlighterToolbarItem::validate() {
    if (!QKToolbarContext::IsInVisibleWindow(*this) ||
        QKResponderChain::GetController(window()) == nullptr)
        return;
    mHighlightAction->setEnabled(QKToolbarContext::ActivePanelTypeOf(*this) ==
                                 QSPanelType::kScript);
}

void QKHighlighterToolbarItem::Notify(const QSNotification& notification) {
    if (notification.GetName() == QSNotificationNames::kHighlighterColorChanged)
        updateHighlightButtonColor();
}

// If the first responder is null or another kind of widget, the cast gives null and the click does
// nothing.
void QKHighlighterToolbarItem::highlight() {
    if (auto* view = dynamic_cast<QKRozavTextView*>(QKResponderChain::FirstResponder(window())))
        view->setHighlightColor(QSColorMenuMgr::GetHighlighterColor());
}
