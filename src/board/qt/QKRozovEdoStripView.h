// The rozov edo strip of a script window: the story-map board's view in a scroll view that
// scrolls only sideways, with the panel of lane titles beside it.
#pragma once

#include "windows/qt/controllers/QKRozovEdoViewFactory.h"

#include <memory>

class QKBoardScrollView;
class QKBoardView;
class QKRozovEdoPanel;
class QSRozovEdoDisplayBoard;

class QKRozovEdoStripView : public QKRozovEdoStrip {
    Q_OBJECT

public:
    explicit QKRozovEdoStripView(const std::shared_ptr<QSRozovEdoDisplayBoard>& board,
                                 QWidget* parent = nullptr);

    int displayHeight() const override;
    double zoomLevel() const override;
    void setZoomLevel(double level) override;

    QKBoardView& boardView() const;
    QKBoardScrollView& scrollView() const { return *mScrollView; }
    QKRozovEdoPanel& panel() const { return *mPanel; }

protected:
    // Once shown, the strip is laid out again over the pages its window laid out.
    void showEvent(QShowEvent* event) override;

private:
    bool mLaidOut = false;
    std::weak_ptr<QSRozovEdoDisplayBoard> mBoard;
    QKBoardScrollView* mScrollView;
    QKRozovEdoPanel* mPanel;
};

// Makes the strip of a script's Rozov Edo, for the script windows.
class QKRozovEdoStripFactory : public QKRozovEdoViewFactory {
public:
    std::unique_ptr<QKRozovEdoStrip> CreateStrip(QSSPDocument& document) override;
};

// Installs the strips' factory for the windowed program.
void QKInstallRozovEdoStrips();
