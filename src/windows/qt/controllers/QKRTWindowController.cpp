/*
 * Fills a rich-text window with one margin-free container and puts the style and alignment items
 * on its toolbar. The text view's panel is added later through placeInTextView. Menu actions are
 * validated by passing this controller to the shared command validation.
 */
#include "windows/qt/controllers/QKRTWindowController.h"

#include "document/QSRTDocument.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/toolbar/QKSegmentedControlToolbarItem.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/wrappers/QKScriptWindow.h"

#include <QVBoxLayout>
#include <QWidget>

QKRTWindowController::QKRTWindowController(QSRTDocument& document)
    : QKRozavWindowController(std::make_unique<QKTextDocumentWindow>(document)),
      mTextView(new QWidget) {
    auto* layout = new QVBoxLayout(mTextView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    window().setCentralWidget(mTextView);
    toolbar().addItem(new QKSegmentedControlStyleItem);
    toolbar().addItem(new QKAlignmentToolbarItem);
}

QKRTWindowController::~QKRTWindowController() = default;

void QKRTWindowController::placeInTextView(QWidget& panel) {
    mTextView->layout()->addWidget(&panel);
}

bool QKRTWindowController::updateCommand(QSCommandUIObject& command) {
    // The toolbar is asked only when night mode did not claim the command; false from both leaves
    // it unanswered.
    return updateNightModeCommand(command) || updateToolbarCommand(command);
}

bool QKRTWindowController::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}
