// The drawing interface that a platform implements: every drawing and measuring call of the core
// ends in one of these operations.
#pragma once

#include "core/geometry/QSGenericDimension.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "core/prefs/QSColor.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSFontMetrics.h"
#include "text/graphics/QSPen.h"

#include <list>
#include <string>
#include <utility>

class QSDecodedImage;
class QSFontSpec;
class QSGraphics;
class QSRegion;

// A line from the first point to the second.
using QSSegment = std::pair<QSGenericPoint<int>, QSGenericPoint<int>>;
using QSSegmentList = std::list<QSSegment>;

// Coordinates are integers in document units (points at 100 %), y growing downwards; the
// implementation applies the zoom factor, which is set and read in thousandths. Texts are UTF-8.
class QSGraphicsImp {
public:
    virtual ~QSGraphicsImp() = default;

    // Makes a private bitmap of the rectangle's size and draws into it from then on; false when
    // the size is empty or the bitmap cannot be made.
    virtual bool CreateOffscreenContext(const QSGenericRect<int>& rect) = 0;
    virtual void DrawLine(const QSGenericPoint<int>& from, const QSGenericPoint<int>& to,
                          const QSPen& pen) = 0;
    // Each segment drawn with DrawLine, in list order.
    virtual void DrawSegments(const QSSegmentList& segments, const QSPen& pen);
    // The ellipse inscribed in the rectangle.
    virtual void DrawEllipse(const QSGenericRect<int>& rect, const QSPen& pen,
                             const QSBrush& brush) = 0;
    // One of the application's stock images; a 0 × 0 rectangle means the image's own size.
    virtual void DrawImage(int imageIndex, const QSGenericRect<int>& rect) = 0;
    // A decoded picture scaled into the rectangle; an implementation that cannot draw it draws
    // nothing.
    virtual void DrawDecodedImage(const QSDecodedImage&, const QSGenericRect<int>&) {}
    // Paints the colour through the stock image used as a mask, rotated by the angle in radians.
    virtual void DrawImageMask(int imageIndex, const QSGenericRect<int>& rect, const QSColor& color,
                               double angle) = 0;
    // Copies what was drawn into an offscreen source into the target rectangle.
    virtual void DrawGraphics(QSGraphics& source, const QSGenericRect<int>& sourceRect,
                              const QSGenericRect<int>& targetRect) = 0;
    // DrawGraphics; the colour is ignored.
    virtual void DrawGraphicsTinted(QSGraphics& source, const QSGenericRect<int>& sourceRect,
                                    const QSGenericRect<int>& targetRect, const QSColor& color);
    virtual void DrawRegion(const QSRegion& region, const QSPen& pen, const QSBrush& brush) = 0;
    virtual void DrawRect(const QSGenericRect<int>& rect, const QSPen& pen,
                          const QSBrush& brush) = 0;
    // A linear gradient between the two points, clipped to the rectangle.
    virtual void FillGradient(const QSGenericRect<int>& rect, const QSGenericPoint<int>& start,
                              const QSGenericPoint<int>& end, const QSColor& firstColor,
                              const QSColor& secondColor) = 0;
    virtual void DrawRoundRect(const QSGenericRect<int>& rect,
                               const QSGenericPoint<int>& cornerSize, const QSPen& pen,
                               const QSBrush& brush) = 0;
    virtual void FillRect(const QSGenericRect<int>& rect, const QSColor& color) = 0;
    // The sunken grey frame of a text field, inside the rectangle.
    virtual void DrawInsetFrame(const QSGenericRect<int>& rect) = 0;
    virtual void DrawTextAt(const std::string& text, const QSGenericPoint<int>& point,
                            const QSFontSpec& font, bool truncate) = 0;
    // The alignment takes the values of a paragraph spec's alignment.
    virtual void DrawTextInRect(const std::string& text, const QSGenericRect<int>& rect,
                                int alignment, const QSFontSpec& font, bool truncate) = 0;
    // DrawTextInRect without truncation, unrotated.
    virtual void DrawRotatedText(const std::string& text, const QSGenericRect<int>& rect,
                                 int alignment, const QSFontSpec& font, int angleDegrees);
    // Origin (x1, y1), width x2 - x1 and height y2 - y1, not normalised.
    virtual QSGenericRect<int> RectFromPoints(int x1, int y1, int x2, int y2);
    virtual bool IsValid() const = 0;
    // In document units.
    virtual QSGenericRect<int> GetClipBounds() const = 0;
    virtual int GetTag() const = 0;
    virtual QSFontMetrics GetFontMetrics(const QSFontSpec& font) = 0;
    virtual QSGenericPoint<int> GetOrigin() const = 0;
    virtual QSGenericRect<int> GetBounds() const = 0;
    virtual QSGenericPoint<int> GetDrawOrigin() const = 0;
    // The zoom factor in thousandths, truncated and exact: 1000 and 1000.0 at 100 %.
    virtual void GetScale(int& perMille, double& exactPerMille) const = 0;
    // True for a destination that is only written, such as a printed page.
    virtual bool IsOutputOnly() const = 0;
    virtual void SetClipRegion(const QSRegion& region) = 0;
    virtual void SetTag(int tag) = 0;
    virtual void SetOrigin(const QSGenericPoint<int>& origin) = 0;
    virtual void SetBounds(const QSGenericRect<int>& bounds) = 0;
    virtual void SetDrawOrigin(const QSGenericPoint<int>& origin) = 0;
    virtual void SetScale(int perMille) = 0;
    // Balanced by the callers.
    virtual void SaveState() {}
    virtual void RestoreState() {}
    virtual void SetAntialias(bool) {}
    virtual void SetFlipped(bool) {}
    virtual QSGenericDimension<int> GetTextExtent(const std::string& text,
                                                  const QSFontSpec& font) = 0;
    // The extent of the text wrapped to the rectangle's width, no higher than the rectangle.
    virtual QSGenericDimension<int> GetTextExtentInRect(const std::string& text,
                                                        const QSFontSpec& font,
                                                        const QSGenericRect<int>& rect) = 0;
    // The text shortened to fit the width, ending in "…"; empty when nothing fits.
    virtual std::string TruncateText(const std::string& text, int maxWidth, const QSFontSpec& font,
                                     bool middle) = 0;
    // While on, what is drawn only darkens what lies beneath it (each colour component the
    // lower of the two), so that a light drawing laid over text leaves the text as it was.
    virtual void SetDarkenOnly(bool) {}
};
