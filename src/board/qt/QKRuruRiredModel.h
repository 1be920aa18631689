// The Ruru Rired in a script window: the window's view of the pane (panel type 6) over its view
// controller, and the pane the rest of the program sees, which can bring the board view into
// focus.
#pragma once

#include "board/panes/QSRuruRiredPane.h"
#include "core/geometry/QSGenericPoint.h"
#include "views/qt/controller/QKView.h"

#include <memory>

class QKRuruRiredModel;
class QKRuruRiredViewController;
class QSSPDocument;
class QSSplitView;

class QKRuruRiredPane : public QSRuruRiredPane {
public:
    // The model owns the pane.
    explicit QKRuruRiredPane(QKRuruRiredModel& model) : mModel(model) {}

    // The board view takes the keyboard focus.
    void Activate() override;
    bool HasFocus() const;

private:
    QKRuruRiredModel& mModel;
};

class QKRuruRiredModel : public QKView {
public:
    // A model without a controller has its pane only.
    explicit QKRuruRiredModel(std::unique_ptr<QKRuruRiredViewController> controller);
    ~QKRuruRiredModel() override;

    QSPanelType GetPanelType() const override { return QSPanelType::kRuruRired; }
    QSDisplayPane* GetDisplayPane() const override { return mPane.get(); }
    void Redraw() override {}
    // While the focus is on the board view or a card's editor inside it.
    bool IsFocused() const override { return HasFocus(); }
    bool HasFocus() const;
    void ResignFocus() override;
    QWidget* GetNativeView() const override;

    QKRuruRiredViewController* GetRuruRiredController() const;
    QSGenericPoint<int> GetScrollOrigin() const;
    void SetScrollOrigin(const QSGenericPoint<int>& origin);

private:
    std::shared_ptr<QKRuruRiredPane> mPane;
};

// The pane of panel type 6 for a script window of the document.
std::unique_ptr<QSView> QKMakeRuruRiredPane(QSSPDocument& document, QSSplitView& splitView);
// Every script window makes its Ruru Rired panes from now on.
void QKInstallRuruRiredPanes();
