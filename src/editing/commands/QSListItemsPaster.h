// What a paste into a text makes of board items on the clipboard. The boards know their items,
// so the board services install it in QSAbstractSingleton<QSListItemsPaster>; without one, a
// paste passes the clipboard's board items over.
#pragma once

class QSMemObject;
class QSRangeSpec;
class QSRozavText;

class QSListItemsPaster {
public:
    virtual ~QSListItemsPaster() = default;

    // Whether board items can go into the text at all.
    virtual bool CanPasteInto(QSRozavText& text) const = 0;
    // Pastes the text of each board item of the item box into the text, the first at the range
    // and each next one after the one before, in the box's order. Throws for a box that cannot
    // be read, before anything is pasted.
    virtual void PasteListItems(QSRozavText& text, QSMemObject& box, const QSRangeSpec& range) = 0;
};
