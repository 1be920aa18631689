// A note-type definition of the older note form: a name, a marker character, a number and a
// colour. Older documents classify their notes by the definition's number.
#pragma once

#include "core/prefs/QSColor.h"
#include "core/streams/QSNameObject.h"

#include <cstdint>
#include <string>

class QSNoteMarker : public QSNameObject {
public:
    // The numbers and markers of the three definitions a new script starts with.
    static constexpr std::int32_t kContinuityNumber = 1;
    static constexpr std::int32_t kQuestionNumber = 2;
    static constexpr std::int32_t kPropsNumber = 3;
    static constexpr char kContinuityMarker = '!';
    static constexpr char kQuestionMarker = '?';
    static constexpr char kPropsMarker = '*';
    static constexpr const char* kContinuityName = "Continuity";
    static constexpr const char* kQuestionName = "Question";
    static constexpr const char* kPropsName = "Props";

    QSNoteMarker() = default;
    QSNoteMarker(const std::string& name, char marker, std::int32_t number,
                 const QSColor& color = QSColor::Black());

    // The name as a string, the marker and the number as int32, then the colour.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Kept as a signed 8-bit character: 0 means none.
    signed char GetMarkerChar() const { return static_cast<signed char>(mMarkerChar); }
    void SetMarkerChar(std::int32_t marker) { mMarkerChar = static_cast<signed char>(marker); }
    std::int32_t GetNumber() const { return mNumber; }
    void SetNumber(std::int32_t number) { mNumber = number; }
    const QSColor& GetColor() const { return mColor; }
    void SetColor(const QSColor& color) { mColor = color; }

    // "[!] - Continuity"; "[] - Props" without a marker.
    std::string GetLabel() const;

private:
    std::int32_t mMarkerChar = 0;
    std::int32_t mNumber = 1;
    QSColor mColor = QSColor::Black();
};
