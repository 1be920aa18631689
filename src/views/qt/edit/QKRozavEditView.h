// A widget that shows and edits one small engine text through its own engine text edit: the
// base of the fields placed on cards and in dialogs.
#pragma once

#include "views/qt/edit/QKCocoaRozavTextEdit.h"
#include "views/qt/view/QKViewInput.h"

#include <QWidget>

#include <memory>

class QKRozavEditView : public QWidget {
    Q_OBJECT
public:
    explicit QKRozavEditView(QWidget* parent = nullptr);
    ~QKRozavEditView() override;

    QKCocoaRozavTextEdit& textEdit() { return *mEdit; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<QKCocoaRozavTextEdit> mEdit;
    QKClickCounter mClicks;
};
