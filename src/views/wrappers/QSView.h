// The handle that a window and its split view hold on one pane, whatever the pane shows.
#pragma once

#include <cstdint>

class QSDisplayPane;

// What a pane of the script window shows. The numbers are stored with the document's split
// view, so they never change.
enum class QSPanelType : int16_t {
    kNone = 0,
    kScript = 1,
    kIndexCards = 3,
    // The outline of older documents, read as kOutline.
    kOldOutline = 4,
    kOutline = 5,
    kRuruRired = 6,
};

class QSView {
public:
    virtual ~QSView() = default;

    virtual QSPanelType GetPanelType() const = 0;
    // The pane as the rest of the program sees it; null when the view shows none.
    virtual QSDisplayPane* GetDisplayPane() const { return nullptr; }
    // The mode of the pane's display: page, speed or normal view for a script pane; 0, and
    // nothing set, without a display pane.
    virtual int32_t GetDisplayMode() const;
    virtual void SetDisplayMode(int32_t mode);
    virtual void Redraw() = 0;

    virtual bool IsFocused() const = 0;
    // Takes the keyboard focus; false when the pane cannot. "Pane Activated" is posted about
    // the display pane only when the focus moved here, never for a pane that had it already.
    virtual bool Focus();
    // Called on a pane about to be replaced in its place.
    virtual void ResignFocus() {}
    // Called on the only pane before the window splits.
    virtual void WillSplit() {}
    // Called on a new pane with the pane it was split from.
    virtual void CopyStateFrom(QSView& /*other*/) {}
    // Called on the other pane when a split is redone.
    virtual void RefreshLayout() {}
    // True while the pane shares its window with another, so that it marks which one has the
    // focus.
    virtual void SetSharesWindow(bool /*shares*/) {}
    // Commits the field the pane edits in place, if any, so that the document holds what the
    // pane shows; called before the document is written.
    virtual void CommitEditing() {}

protected:
    // The platform's part of Focus: gives the pane's view the keyboard focus; false when the
    // window refuses it.
    virtual bool TakeFocus() { return false; }
};
