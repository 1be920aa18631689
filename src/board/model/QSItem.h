// A display item of a board: a display item that shows one list item, with its kind, its index,
// its selection and focus and the state of the card's editing.
#pragma once

#include "board/model/QSAttributeControlSpec.h"
#include "board/model/QSDisplayData.h"
#include "core/base/QSUUID.h"
#include "core/events/QSMouseEvent.h"
#include "core/geometry/QSGenericDimension.h"
#include "core/geometry/QSGenericRange.h"
#include "core/lists/QSListItem.h"

#include <optional>
#include <string>
#include <unordered_map>

class QSGraphics;

class QSItem : public QSDisplayData {
public:
    static constexpr int kNotEditing = -1;
    // The control of a beat card's body text.
    static constexpr int kBodyControl = 2;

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
    // -1 ends the editing; another state starts it, is remembered as the last one and forgets
    // the saved selection. The state already in force changes nothing.
    virtual void SetEditState(int state);
    void StartEditing() { SetEditState(0); }
    int GetLastEditState() const { return mLastEditState; }
    // Also forgets the saved selection.
    void ResetLastEditState();
    // The next (previous) text control after the one being edited, round the card's controls;
    // nothing when no other control is a text control.
    void ActivateNextControl();
    void ActivatePreviousControl();

    // The selection inside the control being edited. Every selection but none and {0, 0} is
    // also kept as the saved one, which outlives the editing for find and replace.
    QSGenericRange<int> GetEditSelection() const override { return mTextSelection; }
    void SetEditSelection(const QSGenericRange<int>& selection) override;
    const QSGenericRange<int>& GetSavedSelection() const { return mSavedSelection; }
    void ClearSavedSelection() { mSavedSelection = QSGenericRange<int>(); }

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
    // The size a new card of the kind takes; (0, 0) for the base kind.
    virtual std::optional<QSGenericDimension<int>> GetPreferredSize() const {
        return QSGenericDimension<int>(0, 0);
    }
    // An item in a selection of two or more that has a size of its own to take.
    bool HasPreferredSize() const;
    // False for one of two or more selected items, which resize as a group.
    virtual bool IsResizable() const;
    // Selected among two or more selected items of a live board.
    bool IsInMultiSelection() const;

    // The codes of where a point falls on the item, as bits.
    enum HitCode : int {
        kHitPreferredSize = 1,
        kHitDraggable = 2,
        kHitLeftEdge = 4,
        kHitRightEdge = 8,
        kHitTopEdge = 16,
        kHitBottomEdge = 32,
        kHitTextControl = 64,
    };
    // The edges within 10 units of the point (item coordinates) that the item can be grabbed
    // at; 0 outside the item.
    int HitTestEdges(const QSGenericPoint<int>& point) const;
    // The edges of a resizable item first; else the text control being edited under the point,
    // else whether the item has a preferred size and may be dragged.
    int GetHitCode(const QSGenericPoint<int>& point);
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
    // The spec whose identifier is the state; null for none.
    const QSAttributeControlSpec* FindControlSpecByID(int64_t id) const;
    // The spec whose rectangle holds the point, right and bottom edges excluded.
    const QSAttributeControlSpec* FindControlSpecAtPoint(const QSGenericPoint<int>& point) const;
    // Walks the states round the controls by step until a text control.
    void ActivateControlFrom(int start, int step);

    QSItemType mItemType;
    int mEditState = kNotEditing;
    int mLastEditState = kNotEditing;
    bool mGestureMark = false;
    int mIndex = -1;
    QSGenericRange<int> mTextSelection;
    QSGenericRange<int> mSavedSelection;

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
