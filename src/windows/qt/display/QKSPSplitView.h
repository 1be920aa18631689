// The widget that shows the panes of a script window: a QSplitter whose divider is as wide as
// stored split positions assume, driven by the window's split view model.
#pragma once

#include "windows/display/QSPlatformSplitView.h"

#include <QPointer>
#include <QSplitter>

#include <functional>
#include <vector>

class QKSPSplitView : public QSplitter, public QSPlatformSplitView {
public:
    // The widget that shows a pane; the window that makes the panes knows it.
    using PaneWidget = std::function<QWidget*(QSView&)>;

    explicit QKSPSplitView(PaneWidget paneWidget, QWidget* parent = nullptr);

    int GetSubviewCount() const override { return count(); }
    // Side by side is Qt's horizontal orientation.
    bool IsVertical() const override { return orientation() == Qt::Horizontal; }
    void SetVertical(bool vertical) override;
    int GetWidth() const override { return width(); }
    int GetHeight() const override { return height(); }
    int GetFirstSubviewExtent() const override;
    // The first pane ends at the position, the divider follows it and the second pane takes
    // the rest.
    void SetDividerPosition(int position) override;

    void AddSubview(QSView& view) override;
    // The pane's widget leaves the splitter hidden and without a parent; its view keeps it.
    void RemoveSubview(QSView& view) override;
    void ReplaceSubview(QSView& oldView, QSView& newView) override;
    void SetSubviews(QSView& first, QSView& second) override;
    void AdjustSubviews() override { refresh(); }
    // The pane whose widget holds, or contains, the focus widget of the window.
    QSView* GetResponderView() const override;

private:
    // A pane shown and the widget it was shown with: the view is only compared, never called,
    // once it is in the splitter, so a view destroyed before the splitter is harmless.
    struct Pane {
        QSView* view;
        QPointer<QWidget> widget;
    };

    // The widget of a pane shown here, or null.
    QWidget* WidgetOf(const QSView& view) const;
    std::vector<Pane>::iterator FindPane(const QSView& view);

    PaneWidget mPaneWidget;
    // In the splitter's order.
    std::vector<Pane> mPanes;
};
