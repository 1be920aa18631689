// The toolbar's highlighter: a button that highlights the selection with the highlighter
// colour, drawn in its image, and beside it a menu of the colours to choose from.
#pragma once

#include "core/notify/QSObserver.h"
#include "windows/qt/toolbar/QKToolbarItem.h"

#include <QWidget>

class QMenu;
class QToolButton;

class QKHighlighterToolbarItem : public QWidget, public QKToolbarItem, public QSObserver {
    Q_OBJECT

public:
    explicit QKHighlighterToolbarItem(QWidget* parent = nullptr);
    // Stops following the highlighter colour first.
    ~QKHighlighterToolbarItem() override;

    QToolButton& highlightAction() const { return *mHighlightAction; }
    QMenu& highlighterMenu() const { return *mHighlighterMenu; }

    // Fills the colour menu, draws the button and follows "Highlighter Color Changed".
    void setup();
    void shutdown();
    // The highlighter colour in a 23 by 12 frame of the 44 by 32 image.
    void updateHighlightButtonColor();
    // Only in a shown window with a controller: the button is enabled while the script text is
    // the active pane.
    void validate() override;

    void Notify(const QSNotification& notification) override;

private:
    // Highlights the selection of the window's text view.
    void highlight();

    QToolButton* mHighlightAction;
    QToolButton* mHighlightColorOptions;
    QMenu* mHighlighterMenu;
    bool mObserving = false;
};
