// The reference to a script note that a text carries as an embedded object (kind 1): the older
// binary form keeps its notes this way. It holds a scratch copy of the note's body and draws a
// small framed "1" in the note's colour.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "enginetext/text/QSEmbeddedTextRef.h"

#include <cstdint>

class QSGraphics;
class QSSPText;

class QSScriptNoteEmbeddedRef : public QSEmbeddedTextRef {
public:
    static constexpr int kScriptNote = 1;

    // A new reference of kind 1 in the script text.
    explicit QSScriptNoteEmbeddedRef(QSSPText* script, std::int32_t markerNumber = 0,
                                     std::int32_t markerChar = 0);
    // The reference an engine record holds.
    QSScriptNoteEmbeddedRef(mem_reference embed, QSSPText* script);

    std::int32_t GetNoteId() const { return mNoteId; }
    void SetNoteId(std::int32_t id) { mNoteId = id; }
    std::int32_t GetMarkerNumber() const { return mMarkerNumber; }
    void SetMarkerNumber(std::int32_t number) { mMarkerNumber = number; }
    signed char GetMarkerChar() const { return static_cast<signed char>(mMarkerChar); }
    void SetMarkerChar(std::int32_t marker) { mMarkerChar = static_cast<signed char>(marker); }
    const QSGenericRect<int>& GetRect() const { return mRect; }
    void SetRect(const QSGenericRect<int>& rect) { mRect = rect; }

    // The base's fields, the body (the note's when the script knows it, else the own text), the
    // marker character and number, the rectangle and the note's identifier; writing ends with
    // 44 zero bytes, which reading leaves.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // The box the engine lays out for the reference: (0, 0, 13, 11) in points.
    static QSGenericRect<int> GetBoxRect();
    // Frames the box in the note's colour (white for an unknown note) with a "1" inside.
    void Draw(QSGraphics& graphics, const QSGenericRect<int>& box) const;

private:
    QSSPText* mScript; // not owned
    std::int32_t mMarkerNumber;
    std::int32_t mMarkerChar;
    std::int32_t mNoteId = -1;
    QSGenericRect<int> mRect;
};
