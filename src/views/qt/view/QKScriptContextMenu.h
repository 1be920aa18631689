// The context menu of a text pane: a right click moves the selection to the clicked word, and the
// menu offers what the Edit menu offers at that moment, the script's elements, the Script menu's
// script note and non-speaking character, Insert Image, in a character cue its extensions, the
// spelling fixes, and the thesaurus and synonyms of the selected word. The chosen entry goes to the
// pane first, then to the application's menus, then to the menu's own handlers.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/geometry/QSGenericPoint.h"

#include <QPointer>

#include <cstdint>

class QKRozavTextPP;
class QKRozavTextView;

// Lives for one right click; main thread only. Everything does nothing once the view is gone.
class QKScriptContextMenu {
public:
    // The location is where the menu opens and the click point where the writer clicked, both
    // in the view's coordinates.
    QKScriptContextMenu(const QSGenericPoint<int>& location, const QSGenericPoint<int>& clickPoint,
                        QKRozavTextView* view);

    // Before the menu is built: a click on the text, outside the selection and off embedded
    // objects, selects the word under it, or puts the caret at the paragraph's end when the click
    // lies past it. A read-only text keeps its selection.
    void SelectAtClick();
    // Draws the pane afresh, then builds the items, shows them and acts on the choice. Nothing
    // escapes from either step.
    void Show();
    std::vector<std::shared_ptr<QSContextMenuItem>> BuildItems();
    // Shows the items at the location and acts on the chosen entry; nothing escapes from the
    // entry's action.
    void RunMenu(const QSContextMenuItems& items);

    const QSGenericPoint<int>& GetLocation() const { return mLocation; }

private:
    void MoveSelectionToClick();
    // The Edit menu's enabled entries, as its items are titled now.
    void AddEditItems(QSContextMenuItems& items);
    void AddChangeElementItems(QSContextMenuItems& items);
    // The Script menu's script note and non-speaking character, while they are enabled.
    void AddInsertItems(QSContextMenuItems& items);
    void AddCharacterExtensionItems(QSContextMenuItems& items);
    // "Thesaurus" for a selection that is not blank, then up to ten synonyms of it.
    void AddThesaurusItems(QSContextMenuItems& items);
    // The spelling problem at the caret and its fixes, from the pane's checker.
    void AddSpellingItems(QSContextMenuItems& items);
    void Dispatch(const QSContextMenuItem& chosen);
    // The extension's action to the view's responder chain.
    void SendExtensionAction(int32_t command);
    QKRozavTextPP* Pane() const;

    QSGenericPoint<int> mLocation;
    QSGenericPoint<int> mClickPoint;
    QPointer<QKRozavTextView> mView;
    // Set while "Change Element To" is built: the number of elements and one.
    uint32_t mElementItemCount = 0;
};
