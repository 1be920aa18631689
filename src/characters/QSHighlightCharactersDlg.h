// The Highlight Characters dialog without its window: the script's speaking characters, each
// highlighted or not and in its colour, edited on a copy that OK stores when something changed.
#pragma once

#include "core/prefs/QSColor.h"
#include "script/characters/QSCharacterHighlightList.h"

#include <cstddef>
#include <memory>

class QSScript;

class QSHighlightCharactersDlg {
public:
    static constexpr int kOK = 1;
    static constexpr int kCancel = 0;

    // The script must outlive the dialog. Records "Highlight Characters".
    explicit QSHighlightCharactersDlg(QSScript& script);
    virtual ~QSHighlightCharactersDlg() = default;

    const QSCharacterHighlightList& GetCharacterHighlight() const { return mCharacterHighlight; }
    // The display-all box: on when every row is.
    bool IsDisplayAllOn() const { return mCharacterHighlight.AllHighlighted(); }
    bool IsDocumentDirty() const { return mDocumentIsDirty; }

    // The row's check box. Rows past the end change nothing.
    void ToggleHighlight(std::size_t row);
    // A colour chosen for the row, which turns it on; the colour it has changes nothing. "None"
    // is no highlight: it turns the row off and keeps its colour, since a speech drawn in it
    // would be white on the page.
    void ChooseColor(std::size_t row, const QSColor& color);
    // Every row on, or off.
    void DisplayAll(bool on);
    // Stores the list and has the script drawn again when something changed; answers kOK.
    int OK();
    int Cancel() { return kCancel; }

private:
    QSScript& mScript;
    QSCharacterHighlightList mCharacterHighlight;
    bool mDocumentIsDirty = false;
};

// Opens the dialog's window for a script; the platform installs it.
class QSHighlightCharactersDlgFactory {
public:
    virtual ~QSHighlightCharactersDlgFactory() = default;
    virtual void RunHighlightCharactersDialog(QSScript& script) = 0;
};
