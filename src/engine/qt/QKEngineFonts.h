// The fonts the engine measures and draws with on Qt: a family name as a document gives it
// resolved to a face once for each size and pair of traits, the kind of the family, and the
// widths of runs, fixed-pitch Courier families at a whole-point advance.
#pragma once

#include "engine/device/PgEngineDevice.h"
#include "text/qt/QKFontFace.h"

#include <QRawFont>
#include <QString>

#include <cstdint>

// Font kinds: from the family name the document gives, not from the face drawn.
constexpr int kQKFontFixedPitch = 1;
constexpr int kQKFontProportional = 2;
constexpr int kQKFontCourier = 6;
constexpr int kQKFontDevanagari = 8;
constexpr int kQKFontProgramFamily = 0x80;

// One font at one size with its traits.
struct QKEngineFontEntry {
    QString mFamily; // as the document names it
    const QKFontFace* mFace = nullptr;
    double mSize = 12;
    int mKind = kQKFontProportional;
    // QKEngineCourierAdvance of a Courier family, worked out when the entry is made.
    double mCourierAdvance = 0;
};

// The entry of a request, made on first use and kept for the process (main thread only).
const QKEngineFontEntry& QKEngineFontEntryFor(const pg_font_request& font);
// The kind of a family name: proportional, fixed pitch when its face is, Courier and
// Devanagari by name, with the program's own families marked.
int QKEngineFontKind(const QString& family, const QKFontFace& face);
// Whether the family's text is placed by the shaper rather than at the engine's positions:
// the two families whose shaping needs it.
bool QKEngineShapesItself(const QString& family);

// The advance of every character of a Courier family: the face's pitch rounded to a whole
// point (7 for 12-point text, where FreeMono's is 7.2). Stored pagination relies on it, so a
// change of pitch belongs here alone.
double QKEngineCourierAdvance(const QKEngineFontEntry& entry);
// count + 1 positions of a run from 0: whole-point steps for a Courier family, else the
// face's design advances, a character of two units wide on its first.
void QKEngineMeasureRun(const QKEngineFontEntry& entry, const uint16_t* units, int64_t count,
                        float* positions);
