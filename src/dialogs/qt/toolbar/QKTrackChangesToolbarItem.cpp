/*
 * Shows the tracking state through two images, on the drop-down's face and on its first menu item,
 * and offers the commands that accept or reject changes. Two updates run apart from each other:
 * validate sets the images from the current document, while opening the menu validates its items.
 */
#include "dialogs/qt/toolbar/QKTrackChangesToolbarItem.h"

#include "core/app/QSApp.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSDocument.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kImageSize = 16;

// A dot filled for on, a ring for off.
QIcon StateImage(bool on) {
    QPixmap image(kImageSize, kImageSize);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 1.5));
    painter.setBrush(on ? QBrush(QColor(0x43, 0xa0, 0x47)) : QBrush(Qt::NoBrush));
    // With a size of 16 the circle starts at 3 and is 10 wide, ending at 13, which leaves room for
    // the 1.5 pen inside the pixmap.
    painter.drawEllipse(QRectF(3, 3, kImageSize - 6, kImageSize - 6));
    // Painting must end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(image);
}

} // namespace

QKTrackChangesToolbarItem::QKTrackChangesToolbarItem(QWidget* parent)
    : QKDropDownToolbarItem(tr("Track Changes"), tr("Track Changes"), parent),
      mFace(new QAction(tr("Track Changes"), this)) {
    setObjectName(QStringLiteral("TrackChangesToolbarItem"));
    mFace->setProperty(QKNSWindow::kTagProperty, kFaceTag);
    mFace->setIcon(offStateImage());
    setDefaultAction(mFace);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addMenuItem(tr("Track Changes"), kQSTrackChangesToolbarCommand, "toggleTrackChanges")
        ->setIcon(offStateImage());
    menu()->addSeparator();
    addMenuItem(tr("Accept Change"), kQSAcceptChangeCommand, "acceptTrackedChange");
    addMenuItem(tr("Reject Change"), kQSRejectChangeCommand, "rejectTrackedChange");
    addMenuItem(tr("Accept All Changes"), kQSAcceptAllChangesCommand, "acceptAllTrackedChanges");
    addMenuItem(tr("Reject All Changes"), kQSRejectAllChangesCommand, "rejectAllTrackedChanges");
    // The state is in the images.
    for (QAction* item : menu()->actions())
        item->setCheckable(false);
    // Like the window's menus, the items are validated as the menu opens.
    connect(menu(), &QMenu::aboutToShow, this,
            [this] { QKMenuValidation::ValidateMenu(*menu(), window()); });
}

QIcon QKTrackChangesToolbarItem::onStateImage() {
    // Made on the first call and shared afterwards; a QPixmap needs the application object, so it
    // cannot be made during static initialisation.
    static const QIcon image = StateImage(true);
    return image;
}

QIcon QKTrackChangesToolbarItem::offStateImage() {
    static const QIcon image = StateImage(false);
    return image;
}

bool QKTrackChangesToolbarItem::isTracking() {
    QSApp* application = QSApp::Instance();
    // The shared pointer keeps the document alive while the tracker, a plain pointer into it, is
    // in use.
    const std::shared_ptr<QSDocument> document =
        application != nullptr ? application->GetCurrentDocument() : nullptr;
    // No application, no document and a document that is no change tracker all end as null here,
    // which reads as not tracking.
    const auto* tracker = dynamic_cast<const QSChangeTracker*>(document.get());
    return tracker != nullptr && tracker->GetTrackingState() == QSChangeTracker::kTracking;
}

QAction* QKTrackChangesToolbarItem::stateItem(int32_t tag) const {
    // The face is held apart from the menu's items, so its tag is answered before the menu is
    // searched.
    return tag == kFaceTag ? mFace : itemWithTag(tag);
}

void QKTrackChangesToolbarItem::validate() {
    const bool tracking = isTracking();
    for (const int32_t tag : kStateItemTags) {
        if (QAction* item = stateItem(tag))
            item->setIcon(tracking ? onStateImage() : offStateImage());
    }
}
