// A widget that shows and edits one small engine text through its own engine text edit: the
// base of the fields placed on cards and in dialogs.
#pragma once

#include "views/qt/edit/QKCocoaRozavTextEdit.h"
#include "views/qt/view/QKViewInput.h"
#include "views/qt/widgets/QKCommandValidator.h"

#include <QWidget>

#include <memory>

class QKRozavEditView : public QWidget,
                        public QKCommandValidator,
                        public QKUserInterfaceValidations {
    Q_OBJECT
public:
    explicit QKRozavEditView(QWidget* parent = nullptr);
    ~QKRozavEditView() override;

    QKCocoaRozavTextEdit& textEdit() { return *mEdit; }

    // The edit's own validation: its text-pane commands, Undo and Redo disabled.
    bool updateCommand(QSCommandUIObject& command) override;
    bool validateUserInterfaceItem(QAction& item) override;

    // The Edit menu's commands on the field's selection.
    Q_INVOKABLE void cut();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void deleteSelection();
    Q_INVOKABLE void selectAll();

protected:
    bool event(QEvent* event) override;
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
    void RunCommand(int32_t commandId);

    std::unique_ptr<QKCocoaRozavTextEdit> mEdit;
    QKClickCounter mClicks;
};
