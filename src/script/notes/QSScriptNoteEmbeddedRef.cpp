/*
 * Carries a script note's reference between its stored form and the screen. The reference keeps
 * the note's identifier, and both Write and Draw use it to look the note up in the script's note
 * manager at the moment of the call, so they show the note's present body and colour. With no
 * script, manager or matching note they fall back to the reference's own text and to white. Read
 * and Write must keep the same field order.
 */
#include "script/notes/QSScriptNoteEmbeddedRef.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QSRozavEmbedData.h"
#include "enginetext/text/QSRozavText.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

#include <array>

namespace {

// Room the older form kept after a reference for data it never used.
constexpr int kReservedBytes = 44;

QSFontSpec BoxFont(const QSColor& color) {
    return QSFontSpec("Courier Quillstone", 8, 0, color, QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
}

} // namespace

QSScriptNoteEmbeddedRef::QSScriptNoteEmbeddedRef(QSSPText* script, std::int32_t markerNumber,
                                                 std::int32_t markerChar)
    : QSEmbeddedTextRef(kScriptNote), mScript(script), mMarkerNumber(markerNumber),
      mMarkerChar(static_cast<signed char>(markerChar)) {}

// The base reads the common part and the text; the reference's own fields follow them.
QSScriptNoteEmbeddedRef::QSScriptNoteEmbeddedRef(mem_reference embed, QSSPText* script)
    : QSEmbeddedTextRef(embed), mScript(script), mMarkerNumber(0), mMarkerChar(0) {
    // An empty reference keeps marker 0 and note identifier -1.
    if (IsEmpty())
        return;
    mem_reference data = nullptr;
    {
        // The lock covers just the copying of the data handle; it is released before ReadEmbedData
        // works on that handle.
        PgEngineLocked<pg_embed_rec> record(embed);
        data = record->data_size > 0 ? static_cast<mem_reference>(record->data) : nullptr;
    }
    if (data)
        ReadEmbedData(*this, data);
}

void QSScriptNoteEmbeddedRef::Read(QSIStream& stream) {
    QSEmbeddedTextRef::Read(stream);
    // Read through a local so that SetMarkerChar narrows the value to a signed char: a stored 200
    // becomes -56.
    std::int32_t marker = mMarkerChar;
    stream.ReadInt32(marker);
    SetMarkerChar(marker);
    stream.ReadInt32(mMarkerNumber);
    stream.ReadRect(mRect);
    stream.ReadInt32(mNoteId);
}

void QSScriptNoteEmbeddedRef::Write(QSOStream& stream) const {
    // Goes past the text-writing base, because the text object is written below with the note's
    // body in its place.
    QSEmbeddedRef::Write(stream);
    QSRozavText* body = nullptr;
    if (mScript && mScript->ScriptNotes().GetScriptNoteMgr())
        body = mScript->ScriptNotes().GetScriptNoteMgr()->GetNoteBody(mNoteId);
    stream.WriteObject(body ? *body : GetText());
    stream.WriteInt32(mMarkerChar);
    stream.WriteInt32(mMarkerNumber);
    stream.WriteRect(mRect);
    stream.WriteInt32(mNoteId);
    const std::array<char, kReservedBytes> reserved{};
    stream.WriteBytes(reserved.data(), kReservedBytes);
}

QSGenericRect<int> QSScriptNoteEmbeddedRef::GetBoxRect() {
    // 0.18 by 0.155 inch at 72 points per inch, rounded.
    return {0, 0, 13, 11};
}

// For the box (0, 0, 13, 11) the inner frame is (1, 0, 10, 10) and the text box (2, 1, 8, 8); the
// two lines run along x = 11 and y = 10, meeting at (11, 10).
void QSScriptNoteEmbeddedRef::Draw(QSGraphics& graphics, const QSGenericRect<int>& box) const {
    QSColor color = QSColor::White();
    if (mScript && mScript->ScriptNotes().GetScriptNoteMgr())
        if (const auto note = mScript->ScriptNotes().GetScriptNoteMgr()->GetNote(mNoteId))
            color = note->GetColor();
    const QSPen pen(color, 0);
    const int x = box.x, y = box.y, w = box.width, h = box.height;
    graphics.DrawRect(box, pen, kHollowBrush);
    const QSGenericRect<int> inner(x + 1, y, w - 3, h - 1);
    const QSGenericRect<int> textBox(x + 2, y + 1, w - 5, h - 3);
    graphics.DrawTextInRect("1", textBox, 1, BoxFont(color), false);
    graphics.DrawLine({x + w - 2, y + 1}, {x + w - 2, y + h - 1}, pen);
    graphics.DrawLine({x + 2, y + h - 1}, {x + w - 2, y + h - 1}, pen);
    graphics.DrawRect(inner, pen, kHollowBrush);
}
