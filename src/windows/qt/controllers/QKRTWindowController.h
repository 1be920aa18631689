// The controller of a rich-text ("Text") document's window: the text view's panel sits in a
// container that fills the window, and the window-level commands are answered here.
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"
#include "windows/qt/controllers/QKRozavWindowController.h"

class QSRTDocument;

class QKRTWindowController : public QKRozavWindowController,
                             public QKCommandValidator,
                             public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // The document is not owned: it owns this controller.
    explicit QKRTWindowController(QSRTDocument& document);
    ~QKRTWindowController() override;

    // The container in which the text view's panel is placed; it fills the window.
    QWidget& textView() const { return *mTextView; }
    // The panel fills the container, which takes it over.
    void placeInTextView(QWidget& panel);

    // Night mode (50508) is enabled and checked while on, the toolbar's item (90008) titled;
    // nothing else is the window's.
    bool updateCommand(QSCommandUIObject& command) override;
    // Through the commands, the application's gate first, then updateCommand.
    bool validateUserInterfaceItem(QAction& item) override;

private:
    QWidget* mTextView;
};
