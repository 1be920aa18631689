// A colour with a name, as the document's colour lists keep it, and the built-in list of named
// colours that colour menus offer. Older paragraph data stores a colour as an index into that
// list, so its order and count are part of the stored form.
#pragma once

#include "core/prefs/QSColor.h"
#include "core/streams/QSNameObject.h"

#include <cstdint>
#include <string>
#include <vector>

class QSNamedColor : public QSNameObject {
public:
    // The colour command id of the "Custom..." menu entry, which names no colour of the list.
    static constexpr int32_t kCustomColorCommandId = 1442;

    // An empty name and the invalid colour.
    QSNamedColor() : mColor(QSColor::kInvalid) {}
    QSNamedColor(const QSColor& color, std::string name)
        : QSNameObject(std::move(name)), mColor(color) {}

    QSColor GetColor() const { return mColor; }
    void SetColor(const QSColor& color) { mColor = color; }

    // Names equal ignoring letter case, and the same colour.
    bool operator==(const QSNamedColor& other) const {
        return EqualsNoCase(*this, other) && mColor == other.mColor;
    }

    // The name, then the colour's keyed components.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // The thirteen built-in colours in menu order, "None" first.
    static const std::vector<QSColor>& GetColorList();
    // Each of these reads the built-in list when given none.
    static int GetColorCount(const std::vector<QSColor>* list = nullptr);
    // The invalid colour for an index at or past the end.
    static QSColor GetColorAtIndex(size_t index, const std::vector<QSColor>* list = nullptr);
    // The position of the first equal colour; -1 when the list has none.
    static int GetColorIndex(const QSColor& color, const std::vector<QSColor>* list = nullptr);

    // The menu command id of a built-in colour; -1 for any other colour.
    static int32_t GetCommandIdForColor(const QSColor& color);
    // The built-in colour of a command id; the invalid colour for any other id.
    static QSColor GetColorForCommandId(int32_t commandId);

private:
    QSColor mColor;
};
