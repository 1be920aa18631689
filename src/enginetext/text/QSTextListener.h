// Told by an engine text each time its characters, formats or embedded objects change; the text
// holds its listener without owning it.
#pragma once

class QSRozavText;

class QSTextListener {
public:
    virtual ~QSTextListener() = default;

    virtual void TextChanged(QSRozavText& text) = 0;
};
