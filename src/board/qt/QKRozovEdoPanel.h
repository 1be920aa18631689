// The widget left of the Rozov Edo's strip that draws its lane panel and shows a lane's tooltip
// under the pointer. It does not scroll with the strip.
#pragma once

#include <QWidget>

#include <memory>

class QSRozovEdoDisplayBoard;
class QSRozovEdoPanel;

class QKRozovEdoPanel : public QWidget {
    Q_OBJECT

public:
    explicit QKRozovEdoPanel(const std::weak_ptr<QSRozovEdoDisplayBoard>& board,
                             QWidget* parent = nullptr);
    ~QKRozovEdoPanel() override;

    QSRozovEdoPanel& panel() const { return *mPanel; }
    // The lane under the y coordinate; -1 for none.
    int laneAt(int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A tooltip event shows the tooltip of the lane under the pointer.
    bool event(QEvent* event) override;

private:
    std::weak_ptr<QSRozovEdoDisplayBoard> mBoard;
    std::unique_ptr<QSRozovEdoPanel> mPanel;
};
