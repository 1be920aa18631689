// A view that keeps its view controller in the responder chain: after the view, the chain asks
// its controller, then the view's ancestors.
#pragma once

#include <QPointer>
#include <QWidget>

class QKControlledView : public QWidget {
    Q_OBJECT

public:
    explicit QKControlledView(QWidget* parent = nullptr) : QWidget(parent) {}

    // Not owned; a controller deleted meanwhile leaves the chain. Null takes it out.
    QObject* viewController() const { return mViewController.data(); }
    void setViewController(QObject* controller);

private:
    QPointer<QObject> mViewController;
};
