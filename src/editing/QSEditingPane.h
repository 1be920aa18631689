// What the key handlers, the mouse listener and the text-pane commands need of the pane they
// act in: the views' text panes implement it, and so do the tests.
#pragma once

class QSKeyEvent;
class QSRozavText;
class QSTextPaneSpelling;
class QSUndoMgr;

class QSEditingPane {
public:
    virtual ~QSEditingPane() = default;

    // The engine text the pane shows; null before one is attached.
    virtual QSRozavText* GetRozavText() = 0;
    // The manager that records the pane's edits; may be null, and then nothing is recorded.
    virtual QSUndoMgr* GetUndoMgr() = 0;
    // Hands a key that no handler of the pane took to the text.
    virtual void KeyDown(QSKeyEvent& event) = 0;
    // Takes over the text's selection after a handler or the mouse moved it.
    virtual void SyncSelectionFromText() = 0;
    // Brings the selection into view: the common tail of caret navigation.
    virtual void ScrollSelectionIntoView() = 0;
    // The part that checks the pane's spelling, whose problem the spelling commands fix; null
    // for a pane without one.
    virtual QSTextPaneSpelling* GetSpelling() { return nullptr; }
};
