// How every engine text measures and draws the pictures embedded in it, whichever handler
// answers its other objects: a picture takes its size in the line, standing on the baseline,
// or no room while the text hides its pictures, and draws its decoded image into that room; an
// image without data (a picture copied from another running program) draws an empty frame.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "engine/embed/PgEngineEmbed.h"

struct point_start;
class QSRozavText;

// The engine is building the line of the record's object: the size goes into the record and
// its style, whose heights the line takes next.
void QSMeasureEmbeddedImage(QSRozavText& text, mem_reference embed, pg_embed_rec* record);
// The frame is in the coordinates of the text's drawing port, as tall as the line.
void QSDrawEmbeddedImage(QSRozavText& text, mem_reference embed, const QSGenericRect<int>& frame,
                         const rozav_rec* rec, const point_start* line);
