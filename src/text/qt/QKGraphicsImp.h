// The drawing implementation on Qt: every operation of the core's drawing context over one
// QPainter, which draws on a view, a printed page, a PDF page or a bitmap of its own.
#pragma once

#include "text/graphics/QSGraphicsImp.h"
#include "text/regions/QSRegion.h"

#include <QImage>
#include <QRectF>
#include <Qt>

#include <cstdint>
#include <memory>
#include <string>

class QKFontFace;
class QKTextPainter;
class QPainter;
class QPainterPath;
class QSGraphics;

// Coordinates arrive in document units; the implementation multiplies them by the zoom factor
// and rounds them with QSRoundToInt before they reach the painter, except where an operation
// says otherwise. Without a painter the drawing operations draw nothing and the extents are
// (0, 0). Main thread only.
class QKGraphicsImp : public QSGraphicsImp {
public:
    // No painter and empty bounds: what the graphics maker hands out, ready for an offscreen
    // context.
    QKGraphicsImp();
    // Over a painter that stays active, and is not owned, for the object's life (a view's
    // drawing pass, a printed page), with the drawing bounds in the painter's user space.
    QKGraphicsImp(QPainter* painter, const QRectF& bounds);
    ~QKGraphicsImp() override;

    QKGraphicsImp(const QKGraphicsImp&) = delete;
    QKGraphicsImp& operator=(const QKGraphicsImp&) = delete;

    // A bitmap of the rectangle's size, in the screen's device pixel ratio, which this object
    // draws into from then on; false for an empty size or a bitmap too large to make.
    bool CreateOffscreenContext(const QSGenericRect<int>& rect) override;
    void DrawLine(const QSGenericPoint<int>& from, const QSGenericPoint<int>& to,
                  const QSPen& pen) override;
    // Each segment is a line of its own.
    void DrawSegments(const QSSegmentList& segments, const QSPen& pen) override;
    void DrawEllipse(const QSGenericRect<int>& rect, const QSPen& pen,
                     const QSBrush& brush) override;
    // The stock images come with the image factory of the dialogs; until then nothing is drawn.
    void DrawImage(int imageIndex, const QSGenericRect<int>& rect) override;
    // Smoothly scaled; a picture of another platform's decoder draws nothing.
    void DrawDecodedImage(const QSDecodedImage& image, const QSGenericRect<int>& rect) override;
    // Image 11, a link's end cap, is an arrowhead filling the rectangle and pointing up before
    // it turns by the angle (radians, clockwise on screen) about the rectangle's centre; other
    // images draw nothing.
    void DrawImageMask(int imageIndex, const QSGenericRect<int>& rect, const QSColor& color,
                       double angle) override;
    // The source's bitmap into the target rectangle, which is used as it is, unscaled.
    void DrawGraphics(QSGraphics& source, const QSGenericRect<int>& sourceRect,
                      const QSGenericRect<int>& targetRect) override;
    void DrawRegion(const QSRegion& region, const QSPen& pen, const QSBrush& brush) override;
    // Sharp edges; a dashed pen dashes 3 on and 3 off at any zoom.
    void DrawRect(const QSGenericRect<int>& rect, const QSPen& pen, const QSBrush& brush) override;
    // Unscaled; the second colour lies at the start point, and nothing is drawn beyond the end.
    void FillGradient(const QSGenericRect<int>& rect, const QSGenericPoint<int>& start,
                      const QSGenericPoint<int>& end, const QSColor& firstColor,
                      const QSColor& secondColor) override;
    void DrawRoundRect(const QSGenericRect<int>& rect, const QSGenericPoint<int>& cornerSize,
                       const QSPen& pen, const QSBrush& brush) override;
    void FillRect(const QSGenericRect<int>& rect, const QSColor& color) override;
    // Unscaled.
    void DrawInsetFrame(const QSGenericRect<int>& rect) override;
    // The point is the top left of the text's line.
    void DrawTextAt(const std::string& text, const QSGenericPoint<int>& point,
                    const QSFontSpec& font, bool truncate) override;
    // Wrapped to the rectangle's width, or with truncation each paragraph shortened to one line.
    // A rectangle under 16 high first grows upwards by a quarter, unless the font's style has
    // bit 31 or a higher one.
    void DrawTextInRect(const std::string& text, const QSGenericRect<int>& rect, int alignment,
                        const QSFontSpec& font, bool truncate) override;
    // From the bottom left of the rectangle, turned anticlockwise by the angle.
    void DrawRotatedText(const std::string& text, const QSGenericRect<int>& rect, int alignment,
                         const QSFontSpec& font, int angleDegrees) override;
    bool IsValid() const override { return true; }
    QSGenericRect<int> GetClipBounds() const override;
    int GetTag() const override { return mTag; }
    // Each rounded to the nearest point, at the font's own size.
    QSFontMetrics GetFontMetrics(const QSFontSpec& font) override;
    QSGenericPoint<int> GetOrigin() const override { return mOrigin; }
    QSGenericRect<int> GetBounds() const override;
    QSGenericPoint<int> GetDrawOrigin() const override { return GetOrigin(); }
    void GetScale(int& perMille, double& exactPerMille) const override;
    bool IsOutputOnly() const override { return false; }
    // Kept; no drawing operation reads it.
    void SetClipRegion(const QSRegion& region) override { mClip = region; }
    void SetTag(int tag) override { mTag = tag; }
    // Moves the painter's origin to the point, unless origins are locked.
    void SetOrigin(const QSGenericPoint<int>& origin) override;
    void SetBounds(const QSGenericRect<int>& bounds) override;
    void SetDrawOrigin(const QSGenericPoint<int>& origin) override { SetOrigin(origin); }
    void SetScale(int perMille) override { mScale = perMille / 1000.0; }
    void SaveState() override;
    // A restore without its save is ignored.
    void RestoreState() override;
    void SetAntialias(bool antialias) override;
    void SetDarkenOnly(bool on) override;
    void SetFlipped(bool flipped) override { mFlipped = flipped; }
    // At the zoom; the width rounded to the nearest point for "Courier Quillstone", up to the
    // next for every other font; the height is the font's ascent and descent.
    QSGenericDimension<int> GetTextExtent(const std::string& text, const QSFontSpec& font) override;
    QSGenericDimension<int> GetTextExtentInRect(const std::string& text, const QSFontSpec& font,
                                                const QSGenericRect<int>& rect) override;
    // Measured unzoomed and without a painter.
    std::string TruncateText(const std::string& text, int maxWidth, const QSFontSpec& font,
                             bool middle) override;

    QPainter* GetContext() const { return mPainter; }
    const QRectF& GetBoundsRect() const { return mBounds; }
    // The bitmap of an offscreen context, or null.
    const QImage* GetImage() const { return mImage.get(); }

    // Sets the origin even while origins are locked, then locks them, so that the drawing code
    // of a printed card cannot move it; UnlockOrigin ends that.
    static void SetOriginLocked(QSGraphics& graphics, const QSGenericPoint<int>& point);
    static void UnlockOrigin();
    // An ARGB32 premultiplied bitmap of the size in points, at the screen's device pixel ratio,
    // cleared; null for an empty or negative size, or one too large to make.
    static std::unique_ptr<QImage> CreateBitmapContext(const QSGenericRect<int>& rect);

    // For the engine's graphics port, which attaches its own painter: back to the state of a new
    // object, and the painter's state saved and restored without the virtual calls.
    void ResetState();
    void SaveContextState();
    void RestoreContextState();

private:
    class DrawingScope;

    // Fills the shape with the brush unless it is hollow, then strokes it with the pen.
    void FillAndStroke(const QPainterPath& shape, const QSPen& pen, const QSBrush& brush,
                       Qt::PenCapStyle cap);
    void ApplyPen(const QSPen& pen) const;
    void ApplyBrush(const QSBrush& brush) const;
    int ScaledValue(int value) const;
    // A painter of the font at the scale. A paint draws most of its texts in one font: the face
    // of the last font asked for is kept for the context's life.
    QKTextPainter PainterFor(const QSFontSpec& font, double scale) const;

    // Declared before the painter that draws on it, so that the painter ends first.
    std::unique_ptr<QImage> mImage;
    std::unique_ptr<QPainter> mOwnedPainter;
    QPainter* mPainter = nullptr;
    QRectF mBounds;
    double mScale = 1.0;
    // The face of the last font asked for, by its mapped family and its bold and italic bits.
    mutable std::string mLastFaceFamily;
    mutable uint64_t mLastFaceStyle = 0;
    mutable const QKFontFace* mLastFace = nullptr;
    int mDepth = 0;
    int mTag = 1;
    QSGenericPoint<int> mOrigin;
    QSRegion mClip;
    // Qt's painter is always y-down; the flag is kept for the callers that set it.
    bool mFlipped = true;
};
