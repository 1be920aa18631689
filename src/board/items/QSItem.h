// A display item of a board: a display item that shows one list item, with its kind, its index,
// its selection and focus and the state of the card's editing.
#pragma once

#include "board/items/QSAttributeControlSpec.h"
#include "board/items/QSDisplayData.h"
#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericDimension.h"
#include "core/events/QSMouseEvent.h"
#include "core/lists/QSListItem.h"

#include <optional>
#include <string>
#include <unordered_map>

class QSGraphics;

class QSItem : public QSDisplayData {
public:
    static constexpr int kNotEditing = -1;

    explicit QSItem(QSItemType type = 1) : mItemType(type) {}

    QSItemType GetItemType() const { return mItemType; }
    // The shown list item's identifier; nil without one.
    QSUUID GetID() const;

    // Does nothing and answers the present flag while the item is not enabled; otherwise keeps
    // the old flag as the was-selected flag, stores the new one and answers it.
    bool SetSelected(bool on);
    // A change of focus lays the item out again.
    void SetFocused(bool on);

    bool IsEditing() const { return mEditState != kNotEditing; }
    int GetEditState() const { return mEditState; }
    // -1 ends the editing; another state starts it and is remembered as the last one.
    virtual void SetEditState(int state);
    void StartEditing() { SetEditState(0); }
    int GetLastEditState() const { return mLastEditState; }
    void ResetLastEditState() { mLastEditState = kNotEditing; }

    // A click on a card that was selected already, in card coordinates: the card's own controls
    // take it. Nothing here.
    virtual void MouseDown(const QSMouseEvent&) {}
    virtual void MouseUp(const QSMouseEvent&) {}

    // Set on the selected items while the mouse is down.
    bool HasGestureMark() const { return mGestureMark; }
    void SetGestureMark(bool on) { mGestureMark = on; }

    using ControlSpecs = std::unordered_map<std::string, QSAttributeControlSpec>;

    // Lays the item out when its layout is not valid.
    virtual void UpdateLayout();
    virtual const ControlSpecs& GetControlSpecs() { return mControlSpecs; }
    // The spec of an attribute name; null when the card shows none.
    const QSAttributeControlSpec* FindControlSpec(const std::string& name) const;

    // Fills the rectangle with the background colour.
    virtual void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect);
    // Strokes the rectangle with the border, kept inside it when wider than 1.
    virtual void DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect);
    virtual int GetMaxBorderWidth() const { return GetBorderWidth(); }
    virtual int GetBorderWidth() const { return 0; }
    virtual QSColor GetBorderColor() const { return QSColor::Black(); }
    // The list item's colour; the theme's colour when it is the default one; black without.
    virtual QSColor GetBackgroundColor() const;
    // The colour that stands for no colour chosen.
    virtual QSColor GetDefaultBackgroundColor() const { return QSColor::White(); }
    virtual std::string GetBackgroundThemeKey() const;
    virtual bool IsDraggable() const { return true; }
    // Tells the owning board where on the card the pointer stands.
    virtual void SetBoundaryLocation(int location);
    // Whether a view shows the item through a card view of its controls.
    virtual bool HasCardView() const { return true; }

    // --- Geometry that the card kinds answer each in their own way.
    // Where the pointer stands on a card, as bits; a corner is the sum of two edges.
    enum BoundaryLocation : int {
        kInside = 4,
        kLeftEdge = 8,
        kTopEdge = 16,
        kRightEdge = 32,
        kBottomEdge = 64,
    };
    // The board's place of the item among its kind (a scene's index on the Rozov Edo).
    void SetIndex(int index) { mIndex = index; }
    int GetIndex() const { return mIndex; }
    // The height of n lines of 12-point card text with their spacing.
    static int GetTextHeight(int lines) { return lines * (12 + 6) + 4; }
    // The size a new card of the kind takes; none for the base kind.
    virtual std::optional<QSGenericDimension<int>> GetPreferredSize() const { return std::nullopt; }
    // False for one of two or more selected items, which resize as a group.
    virtual bool IsResizable() const;
    // The boundary locations the item can be grabbed at.
    virtual int GetResizeEdges() const;
    // A point of the card to the board: the item's origin plus the point, less the board's
    // origin.
    virtual QSGenericPoint<int> MapPoint(const QSGenericPoint<int>& point) const;

protected:
    void SetItemType(QSItemType type) { mItemType = type; }
    // The delegate's wish to show the item highlighted.
    bool IsHighlighted() const;

    ControlSpecs mControlSpecs;

private:
    QSItemType mItemType;
    int mEditState = kNotEditing;
    int mLastEditState = kNotEditing;
    bool mGestureMark = false;
    int mIndex = -1;

public:
    // --- What the card view's text controls ask of the item: its specs by attribute, whether
    // it is being edited and which control is, and its colour.
    std::optional<QSItemControlSpec> GetControlSpec(const std::string& key) const override;
    bool CanTakeFocus() const override { return true; }
    bool AcceptsFocus() const override { return IsEnabled(); }
    // Only the editing flag: the controls read nothing else of it.
    uint32_t GetStateFlags() const override;
    void SelectOnBoard() override;
    // The edit state, -1 while no control is edited (a card's first control has the number 0).
    int32_t GetEditControlID() const override { return GetEditState(); }
    void ClearEditingState() override { SetEditState(kNotEditing); }
    QSColor GetColor() const override { return GetBackgroundColor(); }
    bool IsHidden() const override { return !IsShown(); }
};
