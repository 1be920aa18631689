// Told by an engine text of each change of its characters, right after the engine made it, by
// whatever edit, undo or reader; the text holds its watchers without owning them.
#pragma once

class QSRozavText;

class QSTextEditWatcher {
public:
    virtual ~QSTextEditWatcher() = default;

    // The characters changed at the position by the length: inserted there when it is positive,
    // removed from there when it is negative.
    virtual void TextEdited(QSRozavText& text, int position, int lengthChange) = 0;
};
