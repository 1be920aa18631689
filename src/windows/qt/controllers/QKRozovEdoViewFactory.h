// Where a script window gets the strip of its script's rozov edo. The strip belongs to the
// boards, which sit above the windows: the boards' Qt half installs the factory at the windowed
// start; without one a script window shows no strip.
#pragma once

#include <QWidget>

#include <memory>

class QSSPDocument;

// The strip as a script window holds it: a widget that the window places above its panes.
class QKRozovEdoStrip : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The height of the board's display area; 0 once the board is gone.
    virtual int displayHeight() const = 0;
    // The board's zoom level; -1 once the board is gone.
    virtual double zoomLevel() const = 0;
    // Nothing once the board is gone.
    virtual void setZoomLevel(double level) = 0;
};

// Held by QSAbstractSingleton<QKRozovEdoViewFactory>, which makes none by itself.
class QKRozovEdoViewFactory {
public:
    virtual ~QKRozovEdoViewFactory() = default;

    // The strip of the document's rozov edo; null when its script has none.
    [[nodiscard]] virtual std::unique_ptr<QKRozovEdoStrip> CreateStrip(QSSPDocument& document) = 0;
};
