// Where a script window gets the toolbar items that belong to the dialogs: the element of the
// current paragraph, change tracking, the show and hide commands and the plain buttons (dual
// dialogue and print). The
// dialogs sit above the windows: their Qt half installs the factory at the windowed start;
// without one a script window shows none of these items.
#pragma once

class QKDocumentToolbar;

// Held by QSAbstractSingleton<QKToolbarItemFactory>, which makes none by itself.
class QKToolbarItemFactory {
public:
    enum class Item { kChangeElement, kDualDialogueButton, kTrackChanges, kShowHide, kPrintButton };

    virtual ~QKToolbarItemFactory() = default;

    // Adds the item at the toolbar's end; the toolbar takes it.
    virtual void AddItem(Item item, QKDocumentToolbar& toolbar) = 0;
};
