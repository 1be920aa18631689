/*
 * Switches a paged text between its two views and tells which one it shows. The pane's command
 * factory turns the view commands into a QSChangeDisplayModeCommand that carries the pane and a
 * mode. No mode is stored here: the getter asks the text itself, so the answer follows the text
 * that Lock gives at that moment.
 */
#include "views/qt/view/QKRTRozavTextView.h"

#include "core/commands/QSCommandNumbers.h"
#include "editing/QSEditingPane.h"
#include "editing/commands/QSTextPaneCommandFactory.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "views/panes/QSChangeDisplayModeCommand.h"
#include "views/panes/QSDisplayPane.h"

namespace {

class QSRTPaneCommandFactory : public QSTextPaneCommandFactory {
public:
    QSCommand MakeCommand(int32_t id, QSEditingPane& pane) override {
        auto* display = dynamic_cast<QSDisplayPane*>(&pane);
        // -1 marks an id that is no view command, which then goes to the base factory, as does a
        // pane that is no QSDisplayPane.
        const int32_t mode = id == kQSPageViewCommand ? QKRTDisplay::kPageView
                             : id == kQSNormalViewCommand || id == kQSOtherViewCommand
                                 ? QKRTDisplay::kNormalView
                                 : -1;
        if (display != nullptr && mode >= 0)
            return QSCommand(std::make_unique<QSChangeDisplayModeCommand>(*display, mode));
        return QSTextPaneCommandFactory::MakeCommand(id, pane);
    }
};

} // namespace

QKRTDisplay::QKRTDisplay(QKRozavTextView* view) : QKRozavTextPP(view) {
    SetCommandFactory(std::make_unique<QSRTPaneCommandFactory>());
}

void QKRTDisplay::SetDisplayMode(int mode) {
    // Held to the end so that the raw pages pointer stays valid.
    const std::shared_ptr<QSRozavText> text = Lock();
    QSMultiPageText* pages = text ? text->AsMultiPageText() : nullptr;
    if (pages == nullptr || GetDisplayMode() == mode)
        return;
    if (mode == kPageView)
        pages->SetPageView();
    else
        pages->SetNormalView();
}

int QKRTDisplay::GetDisplayMode() {
    const std::shared_ptr<QSRozavText> text = Lock();
    QSMultiPageText* pages = text ? text->AsMultiPageText() : nullptr;
    return pages == nullptr || pages->IsPageView() ? kPageView : kNormalView;
}

// A virtual call in the base constructor cannot reach this class's createDisplayPaneImp.
QKRTRozavTextView::QKRTRozavTextView(QWidget* parent) : QKRozavTextView(parent) {
    // The base made its own pane while this class was not yet built.
    createDisplayPane();
}

std::unique_ptr<QKRozavTextPP> QKRTRozavTextView::createDisplayPaneImp() {
    return std::make_unique<QKRTDisplay>(this);
}

// The view has no parent, so the caller must give it one or delete it.
QKRozavTextView* QKMakeRTRozavTextView() {
    return new QKRTRozavTextView;
}
