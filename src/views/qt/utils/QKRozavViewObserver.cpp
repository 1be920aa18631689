/*
 * Listens to one engine text for changes of its content and its scroll position, and answers both
 * by marking the view's cursor rectangles stale. Nothing is computed here; the rectangles are
 * rebuilt lazily when the pointer next needs them.
 */
#include "views/qt/utils/QKRozavViewObserver.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/text/QSRozavText.h"
#include "views/qt/utils/QKCursorRects.h"

namespace QKRozavUtils {

QKRozavViewObserver::QKRozavViewObserver(QWidget* view, std::weak_ptr<QSRozavText> text)
    : mView(view), mText(std::move(text)), mCenter(&QSNotificationCenter::The()) {
    if (const std::shared_ptr<QSRozavText> alive = mText.lock()) {
        mCenter->AddObserver(this, QSNotificationNames::kTextChanged, alive->AsSubject());
        mCenter->AddObserver(this, QSNotificationNames::kScrollPositionChanged, alive->AsSubject());
    }
}

QKRozavViewObserver::~QKRozavViewObserver() {
    QSNotificationCenter* center = QSNotificationCenter::Instance();
    if (center != nullptr && center == mCenter)
        center->RemoveObserver(this, "");
}

void QKRozavViewObserver::Notify(const QSNotification&) {
    // The QPointer reads as null once the view is destroyed, and Of answers null for that, so a
    // late notification does nothing.
    if (QKCursorRects* rects = QKCursorRects::Of(mView))
        rects->Invalidate();
}

} // namespace QKRozavUtils
