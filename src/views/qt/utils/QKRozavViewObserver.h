// Keeps a view's cursor rectangles in step with its engine text: whenever the text changes or
// scrolls, they are marked stale and rebuilt before the next mouse event.
#pragma once

#include "core/notify/QSObserver.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QSNotificationCenter;
class QSRozavText;

namespace QKRozavUtils {

class QKRozavViewObserver : public QSObserver {
public:
    // A text that is gone already is not observed.
    QKRozavViewObserver(QWidget* view, std::weak_ptr<QSRozavText> text);
    ~QKRozavViewObserver() override;

    QKRozavViewObserver(const QKRozavViewObserver&) = delete;
    QKRozavViewObserver& operator=(const QKRozavViewObserver&) = delete;

    void Notify(const QSNotification& notification) override;

private:
    QPointer<QWidget> mView;
    std::weak_ptr<QSRozavText> mText;
    // Compared, never followed, at destruction: a centre replaced meanwhile holds nothing of us.
    QSNotificationCenter* mCenter;
};

} // namespace QKRozavUtils
