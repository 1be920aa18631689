// The glyphs that draw text in faces other than the one that lacks its characters: the faces
// fontconfig finds for them, as Qt's own layout falls back to.
#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <QStringView>

#include <vector>

struct QKFallbackGlyphs {
    // At the face's size, placed from an origin on the baseline; none when no face has the
    // characters.
    std::vector<QGlyphRun> mRuns;
    // How far the glyphs take the pen.
    double mAdvance = 0;
};

// The text laid out in one line from the face's family and style, every run of the faces that
// stand in for it kept.
QKFallbackGlyphs QKShapeWithFallbacks(const QRawFont& face, QStringView text);
