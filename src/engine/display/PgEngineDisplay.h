// Drawing engine text: the lines of a range that meet an area, by draw mode, through the style
// and paragraph hooks between the port hook's prepare and release calls; the entry points that
// edits call; page frames; one page drawn for print; and the platform steps beneath.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>

// A record's port and drawing scroll for a scope: the port (when given) stands in for the
// record's own and the scroll (when given) moves the text further, and both are put back as
// they were when the scope ends, however the drawing within it ends.
class PgEngineDrawTarget {
public:
    PgEngineDrawTarget(rozav_rec* rec, const pg_port* port, const co_ordinate* scroll)
        : mRec(rec), mPort(rec->port), mScroll(rec->draw_scroll) {
        if (port)
            rec->port = *port;
        if (scroll) {
            rec->draw_scroll.v -= scroll->v;
            rec->draw_scroll.h -= scroll->h;
        }
    }
    ~PgEngineDrawTarget() {
        mRec->port = mPort;
        mRec->draw_scroll = mScroll;
    }
    PgEngineDrawTarget(const PgEngineDrawTarget&) = delete;
    PgEngineDrawTarget& operator=(const PgEngineDrawTarget&) = delete;

private:
    rozav_rec* mRec;
    pg_port mPort;
    co_ordinate mScroll;
};

// Draws the lines from `from` to `to` (-1: the end) that meet the shape (null: the visible
// area), through the port when given; answers the offset after the last line drawn, the text
// size when it ran to the end, or 0 when the record is not in a drawing pass.
int64_t PgEngineDisplay(rozav_rec* rec, pg_port* port, int64_t from, int64_t to,
                        mem_reference shape, const co_ordinate* scroll, int64_t draw_mode,
                        bool caret);
// Outside a drawing pass nothing is drawn: display gathers instead, in port coordinates and
// within the visible area, the strip of the lines it would have drawn, down to the bottom of
// the visible area for a mode that erases (the lines below may have moved). Take answers the
// strip gathered since it last answered, and false when there is none.
void PgEngineAddChangedArea(rozav_rec* rec, const rectangle& area);
bool PgEngineTakeChangedArea(mem_reference record, rectangle* area);
// While a text holds its drawing back, its edits draw nothing and gather nothing: each notes
// the first offset it changes instead. Releasing gathers, when asked and outside a drawing
// pass, the strip from the line before the first changed paragraph to the bottom of the
// visible area, where everything below may have moved; an empty text gathers the whole area.
void PgEngineHoldChanges(mem_reference record);
void PgEngineReleaseChanges(mem_reference record, bool gather);
// Limits the drawing passes that follow to the area of the port, the rest of which the caller
// keeps as it is; an empty area lifts the limit.
void PgEngineLimitDrawing(mem_reference record, const rectangle& area);
// Display, then the page frames when they are due.
int64_t PgEngineUpdateDisplay(rozav_rec* rec, pg_port* port, int64_t from, int64_t to,
                              mem_reference shape, const co_ordinate* scroll, int64_t draw_mode,
                              bool caret);
// Redraws a range with the caret and the page frames; the temporaries stand in for the
// record's own port, visible area and page area for the call.
void PgEngineDisplayWith(mem_reference record, int64_t from, int64_t to, pg_port* port,
                         mem_reference visible, mem_reference page, const co_ordinate* scroll,
                         int64_t draw_mode);
void PgEngineDisplayAll(mem_reference record, pg_port* port, mem_reference visible,
                        mem_reference page, const co_ordinate* scroll, int64_t draw_mode);
void PgEngineDisplayRange(mem_reference record, int64_t from, int64_t to, pg_port* port,
                          mem_reference visible, mem_reference page, const co_ordinate* scroll,
                          int64_t draw_mode);
// The lines between the offsets under two window points.
void PgEngineDisplayBetweenPoints(mem_reference record, const co_ordinate* first,
                                  const co_ordinate* second, pg_port* port, int64_t draw_mode);

// Prepares the port (the record's when null) through the port hook and limits drawing to
// the shape; answers the port used. End releases it.
pg_port* PgEngineBeginDrawing(rozav_rec* rec, pg_port* port, mem_reference shape);
void PgEngineEndDrawing(rozav_rec* rec);

// A document rectangle or point in the port's coordinates: moved by the port's origin less
// the drawing scroll, and scaled.
rectangle PgEngineDocumentToPort(const rozav_rec* rec, const rectangle& rect);
co_ordinate PgEngineDocumentPointToPort(const rozav_rec* rec, const co_ordinate& point);
// The characters of a record to draw: a last control character is left out.
int64_t PgEngineVisibleRunLength(rozav_rec* rec, const point_start* run, style_walk* walk,
                                 const uint16_t* text, int64_t offset, int64_t length);
// The top and bottom of the line that holds a block offset, over all its records.
void PgEngineBlockLineExtent(const text_block* block, int64_t relative, int64_t* top,
                             int64_t* bottom);

// Frames of the pages that meet the shape, through the hook (the record's when null); draw
// mode -32 erases the pages instead.
void PgEngineDrawPages(rozav_rec* rec, pg_port* port, const co_ordinate* scroll,
                       mem_reference shape, int64_t draw_mode, pg_page_frame_proc hook);
void PgEngineDrawPageFrames(rozav_rec* rec, pg_port* port, const co_ordinate* scroll,
                            mem_reference shape, int64_t draw_mode);
// 1 when pages do not repeat, else the pages the text reaches.
int64_t PgEngineCountPages(rozav_rec* rec);
// After an edit that draws, pages that repeat follow the text: when it reaches another number of
// pages than were last framed, the page it left is erased and the frames are drawn again.
void PgEngineRefreshPageCount(rozav_rec* rec, int64_t draw_mode);

// One page for print: the text from the offset, its line at the offset at the top of the
// page rectangle; answers where the page stopped, 0 at the end of the text.
int64_t PgEngineDrawPage(mem_reference record, pg_port* port, int64_t offset, const rectangle* page,
                         int64_t draw_mode);
// The top of the line that holds the offset within the page that holds it.
int64_t PgEngineLineTopInPage(mem_reference record, int64_t offset);

// Draws the text into another target: its port and scale stand in for the record's, the
// visible area becomes the target's rectangle at the position.
void PgEngineDrawToTarget(mem_reference record, pg_port* target, const co_ordinate* position,
                          mem_reference clip, int64_t draw_mode);

// The platform steps under display: a rectangle filled with the record's background, the
// steps of redrawing one rectangle of a region, the default port hook (0 prepares, 1 releases)
// and the mode typed characters are drawn in.
void PgEngineEraseRect(rozav_rec* rec, const rectangle* rect, int64_t draw_mode);
void PgEngineDrawRegionBegin(rozav_rec* rec, const rectangle* rect, int64_t draw_mode);
bool PgEngineDrawRegionNext(rozav_rec* rec, const rectangle* rect, int64_t draw_mode);
void PgEngineDefaultPortHook(rozav_rec* rec, int64_t verb, void* port, int64_t extra);
int64_t PgEngineChooseTypingDrawMode();
