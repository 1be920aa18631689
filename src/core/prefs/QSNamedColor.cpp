/*
 * Keeps one table of built-in colours that serves two purposes: its row order is the stored index
 * of a colour, and its ids tie menu commands to colours. The list functions work on a vector
 * copied from the table at first use, or on a caller's own list; the command functions search the
 * table directly.
 */
#include "core/prefs/QSNamedColor.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <array>

namespace {

struct ColorRow {
    const QSColor* color;
    int32_t commandId;
};

// The command ids are the menus' own and do not follow the list's order.
constexpr std::array<ColorRow, 13> kColorTable = {{
    {&QSColor::kNone, 1424},
    {&QSColor::kPink, 1425},
    {&QSColor::kRed, 1426},
    {&QSColor::kOrange, 1427},
    {&QSColor::kYellow, 1428},
    {&QSColor::kOlive, 1429},
    {&QSColor::kGreen, 1430},
    {&QSColor::kMint, 1431},
    {&QSColor::kBlue, 1433},
    {&QSColor::kViolet, 1434},
    {&QSColor::kPurple, 1435},
    {&QSColor::kBrown, 1432},
    {&QSColor::kGray, 1436},
}};

} // namespace

// The base part comes first because Write puts it first; the two orders must change together.
void QSNamedColor::Read(QSIStream& stream) {
    QSNameObject::Read(stream);
    mColor.ReadFromStream(stream);
}

void QSNamedColor::Write(QSOStream& stream) const {
    QSNameObject::Write(stream);
    mColor.WriteToStream(stream);
}

const std::vector<QSColor>& QSNamedColor::GetColorList() {
    // A constant table, made once.
    static const std::vector<QSColor> list = [] {
        std::vector<QSColor> colors;
        for (const ColorRow& row : kColorTable)
            colors.push_back(*row.color);
        return colors;
    }();
    return list;
}

int QSNamedColor::GetColorCount(const std::vector<QSColor>* list) {
    return static_cast<int>((list != nullptr ? *list : GetColorList()).size());
}

// A negative number passed as the index becomes a huge size_t and so gives the invalid colour too.
QSColor QSNamedColor::GetColorAtIndex(size_t index, const std::vector<QSColor>* list) {
    const std::vector<QSColor>& colors = list != nullptr ? *list : GetColorList();
    return index < colors.size() ? colors[index] : QSColor::kInvalid;
}

int QSNamedColor::GetColorIndex(const QSColor& color, const std::vector<QSColor>* list) {
    const std::vector<QSColor>& colors = list != nullptr ? *list : GetColorList();
    for (size_t i = 0; i < colors.size(); ++i)
        if (colors[i] == color)
            return static_cast<int>(i);
    return -1;
}

int32_t QSNamedColor::GetCommandIdForColor(const QSColor& color) {
    for (const ColorRow& row : kColorTable)
        if (*row.color == color)
            return row.commandId;
    return -1;
}

// The id has to be searched for, not computed: 1432 is the brown row at index 11, while 1432 -
// 1424 would give 8, the blue row.
QSColor QSNamedColor::GetColorForCommandId(int32_t commandId) {
    for (const ColorRow& row : kColorTable)
        if (row.commandId == commandId)
            return *row.color;
    return QSColor::kInvalid;
}
