// The toolbar of a document window. It refreshes its items' states while it is shown, and a
// change of its look redraws every open document window, whose layout it changes.
#pragma once

#include <QToolBar>

#include <vector>

class QKToolbarItem;
class QTimer;

class QKDocumentToolbar : public QToolBar {
    Q_OBJECT

public:
    // How often the items are validated while the toolbar shows, in ms.
    static constexpr int kValidationInterval = 250;

    explicit QKDocumentToolbar(QWidget* parent = nullptr);

    // The item is the widget the toolbar shows; the toolbar takes it.
    template <typename Item> Item* addItem(Item* item) {
        addWidget(item);
        followDisplayMode(*item);
        mItems.push_back(item);
        return item;
    }
    // Asks every item for its state now.
    void validateItems();

    // Text, icons or both.
    void setDisplayMode(Qt::ToolButtonStyle style);
    void setVisible(bool visible) override;

    // Every visible document window is drawn again.
    static void redrawAllOpenedWindows();

private:
    // A tool button item keeps its own look until the toolbar's look changes, then shows text,
    // icons or both as the toolbar does: in text only a drop-down is its title with its menu.
    void followDisplayMode(QWidget& item);

    std::vector<QKToolbarItem*> mItems;
    QTimer* mValidation;
};
