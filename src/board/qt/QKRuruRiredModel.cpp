/*
 * Connects the window's view and pane interfaces to the board's view controller. The model
 * resolves the controller, and through it the board view or panel, afresh on each call, so a
 * missing controller gives null, false or the origin (0, 0). The pane holds no view of its own and
 * calls back into the model that made it. The functions at the end supply and register the maker
 * for this panel type.
 */
#include "board/qt/QKRuruRiredModel.h"

#include "board/model/QSDisplayBoard.h"
#include "board/qt/QKRuruRiredView.h"
#include "board/qt/QKRuruRiredViewController.h"
#include "document/QSSPDocument.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"

#include <QApplication>

void QKRuruRiredPane::Activate() {
    if (QWidget* view = mModel.GetNativeView())
        view->setFocus(Qt::OtherFocusReason);
}

bool QKRuruRiredPane::HasFocus() const {
    return mModel.HasFocus();
}

QKRuruRiredModel::QKRuruRiredModel(std::unique_ptr<QKRuruRiredViewController> controller)
    : QKView(std::move(controller)), mPane(std::make_shared<QKRuruRiredPane>(*this)) {
    // The pane gets its script when the controller, its view and a board are all present;
    // otherwise it is built without one.
    const QKRuruRiredViewController* ruru = GetRuruRiredController();
    if (ruru == nullptr || ruru->ruruRiredView() == nullptr)
        return;
    if (const std::shared_ptr<QSDisplayBoard> board = ruru->ruruRiredView()->GetBoard())
        mPane->SetScript(board->GetScript());
}

QKRuruRiredModel::~QKRuruRiredModel() {
    // The pane refers back to this model, so the model's share of it goes while the model is still
    // whole.
    mPane.reset();
}

QKRuruRiredViewController* QKRuruRiredModel::GetRuruRiredController() const {
    return dynamic_cast<QKRuruRiredViewController*>(GetViewController());
}

QWidget* QKRuruRiredModel::GetNativeView() const {
    const QKRuruRiredViewController* ruru = GetRuruRiredController();
    return ruru != nullptr ? ruru->ruruRiredView() : nullptr;
}

bool QKRuruRiredModel::HasFocus() const {
    const QKRuruRiredViewController* ruru = GetRuruRiredController();
    QWidget* panel = ruru != nullptr ? ruru->view() : nullptr;
    if (panel == nullptr)
        return false;
    // A window's focusWidget is also the child that would regain the focus, so this can hold while
    // the window is inactive.
    const QWidget* focus = panel->window()->focusWidget();
    return focus != nullptr && (focus == panel || panel->isAncestorOf(focus));
}

void QKRuruRiredModel::ResignFocus() {
    if (HasFocus())
        if (QWidget* focus = GetNativeView()->window()->focusWidget())
            focus->clearFocus();
}

QSGenericPoint<int> QKRuruRiredModel::GetScrollOrigin() const {
    const QKRuruRiredViewController* ruru = GetRuruRiredController();
    return ruru != nullptr && ruru->ruruRiredView() != nullptr
               ? ruru->ruruRiredView()->GetScrollOrigin()
               : QSGenericPoint<int>{0, 0};
}

void QKRuruRiredModel::SetScrollOrigin(const QSGenericPoint<int>& origin) {
    const QKRuruRiredViewController* ruru = GetRuruRiredController();
    if (ruru != nullptr && ruru->ruruRiredView() != nullptr)
        ruru->ruruRiredView()->SetScrollOrigin(origin);
}

std::unique_ptr<QSView> QKMakeRuruRiredPane(QSSPDocument& document, QSSplitView& /*splitView*/) {
    return std::make_unique<QKRuruRiredModel>(
        std::make_unique<QKRuruRiredViewController>(document.GetScript()));
}

void QKInstallRuruRiredPanes() {
    QKScriptPaneViewFactory::RegisterMaker(QSPanelType::kRuruRired, QKMakeRuruRiredPane);
}
