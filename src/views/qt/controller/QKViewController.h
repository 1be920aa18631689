// The base of the controllers of one root view: the pane views' controllers, which lay out and
// keep their own panel, and the accessory views of panels and dialogs, whose root widget the
// base makes, names after its layout and keeps for exactly as long as the controller lives.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QKViewController {
public:
    virtual ~QKViewController();
    QKViewController(const QKViewController&) = delete;
    QKViewController& operator=(const QKViewController&) = delete;

    // The root view; null once a window deleted it.
    virtual QWidget* view() const { return mView.data(); }

protected:
    // A kind that answers its own view.
    QKViewController() = default;
    // An empty root widget named nibName, for the kind to lay out; it goes with the controller,
    // also when a dialog holds it.
    explicit QKViewController(const QString& nibName);

private:
    QPointer<QWidget> mView;
};
