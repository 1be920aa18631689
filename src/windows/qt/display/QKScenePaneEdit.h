// The edit through which an index-card or outline pane lets others work on the text of the card
// being edited (its heading, its summary or its outline title) as a QSEdit. Each kind of pane has
// its own subclass, which reads and writes the fields of its cards.
#pragma once

#include "views/edit/QSEdit.h"

#include <cstdint>

class QWidget;

// What a card of a scene pane offers the edit.
class QKSceneCardCell {
public:
    virtual ~QKSceneCardCell() = default;
    // The card itself, and its scene-heading field.
    virtual QWidget* cellView() const = 0;
    virtual QWidget* sceneHeading() const = 0;
};

// What the edit asks of the index-card or outline pane whose card it edits.
class QKSceneCardPane {
public:
    virtual ~QKSceneCardPane() = default;
    virtual void scrollToCard(int32_t index) = 0;
    virtual void selectCard(int32_t index) = 0;
    // The area of the card being edited, one of QKScenePaneEdit's areas.
    virtual int32_t editedArea() const = 0;
    // The card at the index, or null.
    virtual QKSceneCardCell* cellAtIndex(int32_t index) const = 0;
};

class QKScenePaneEdit : public QSEdit {
public:
    enum Area : int32_t { kHeadingArea = 0, kSummaryArea = 1, kNoArea = 2, kTitleArea = 3 };

    // Shows and selects the card at the index, takes the area the pane says is being edited as
    // both the area and the start area, and puts the focus in the heading field when that is it.
    // The subclasses focus their own areas after this.
    virtual void BeginEdit(QKSceneCardPane* pane, int32_t index);
    // Gives the focus back to the card, when the pane still has it, and leaves no area edited.
    virtual void EndEdit();
    // The scene-heading field of the card, or null.
    QWidget* GetHeadingField() const;

    QKSceneCardPane* GetPane() const { return mPane; }
    int32_t GetIndex() const { return mIndex; }
    int32_t GetArea() const { return mArea; }
    int32_t GetStartArea() const { return mStartArea; }

protected:
    QKScenePaneEdit() = default;

    // The card at the edited index, or null.
    QKSceneCardCell* GetCell() const;
    // Brings the field's window to the front and gives the field the focus, unless it is hidden.
    static void Focus(QWidget* field);

private:
    QKSceneCardPane* mPane = nullptr;
    int32_t mIndex = 0;
    int32_t mArea = kNoArea;
    int32_t mStartArea = kNoArea;
};
