// Finds the paragraph-data items of one kind (scene numbers, labels, bookmarks or summaries) in
// a script text, lists them in text order and moves the caret to one of them. The bookmark
// menu, its editing dialog and the find window's go-to page use it.
#pragma once

#include "core/streams/QSNameObject.h"
#include "views/find/QSFinder.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class QSSPText;

// One item as the finder lists it: its text (a scene number, label, bookmark or summary) and the
// start of the paragraph that carries it. Only the name belongs to the stream form; the offset is
// not stored.
class QSParDataObject : public QSNameObject {
public:
    QSParDataObject(std::string name, int offset)
        : QSNameObject(std::move(name)), mOffset(offset) {}

    int GetOffset() const { return mOffset; }

private:
    int mOffset;
};

// The list is only as fresh as its last CollectParData: callers collect again right before they
// list or move.
class QSParDataFinder : public QSFinder {
public:
    // Rebuilds the list of the kind from the display's text; empty without a display or when
    // its text is not a script text. The kind is kept either way.
    void CollectParData(int kind, QSTextDisplay* display);
    // Matches names ignoring letter case.
    void Find(const std::string& text, QSTextDisplay& display) override;
    // From the start of the selection: forward the first item after it, else the first item;
    // backward the last item before it, else the last item.
    void FindNext(bool backward, QSTextDisplay& display) override;
    // Selects the item's whole paragraph and scrolls it into view; an outline paragraph's hidden
    // text is shown first.
    void GoTo(const QSParDataObject& item, QSTextDisplay& display);
    // Throws std::out_of_range for an index past the end.
    const QSParDataObject& GetObjectAt(size_t index) const { return mItems.at(index); }
    const std::vector<QSParDataObject>& GetObjects() const { return mItems; }
    std::vector<QSParDataObject>& GetObjects() { return mItems; }
    // The text's items of the kind become the list: items gone from the list lose their text,
    // renamed ones take their new name, and no other paragraph changes.
    void ApplyToText(QSSPText& text) const;

private:
    std::vector<QSParDataObject> mItems;
    int mKind = 0;
};
