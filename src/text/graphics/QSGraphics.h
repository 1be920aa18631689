// The drawing context through which the core draws and measures: a shared platform
// implementation and a current colour, with the screen geometry and the conversions between
// points and device units.
#pragma once

#include "text/graphics/QSGraphicsImp.h"

#include <memory>
#include <string>

class QSShape;

// Copies share the implementation. Each operation passes its arguments to the implementation's
// operation of the same name, unless its comment says what it prepares first.
class QSGraphics {
public:
    // Over a new implementation from the installed graphics maker; raises without one.
    QSGraphics();
    // Shares the implementation; a newly made one is taken over. Raises for a null one.
    explicit QSGraphics(std::shared_ptr<QSGraphicsImp> imp);
    virtual ~QSGraphics() = default;

    QSGraphics(const QSGraphics&) = default;
    QSGraphics& operator=(const QSGraphics&) = default;

    // An offscreen context of the rectangle's size with those bounds, or null when the
    // implementation cannot make one (an empty size, for one); without a rectangle 10 × 10.
    [[nodiscard]] static std::unique_ptr<QSGraphics>
    CreateOffscreen(const QSGenericRect<int>& rect);
    [[nodiscard]] static std::unique_ptr<QSGraphics> CreateOffscreen();

    QSGraphicsImp* GetImp() const { return mImp.get(); }
    // Used only by DrawGraphicsTinted; black at first.
    const QSColor& GetColor() const { return mColor; }
    void SetColor(const QSColor& color) { mColor = color; }

    virtual void SetAntialias(bool antialias);
    virtual void SetFlipped(bool flipped);

    void DrawLine(const QSGenericPoint<int>& from, const QSGenericPoint<int>& to, const QSPen& pen);
    void DrawSegments(const QSSegmentList& segments, const QSPen& pen);
    void DrawEllipse(const QSGenericRect<int>& rect, const QSPen& pen, const QSBrush& brush);
    void DrawImage(int imageIndex, const QSGenericRect<int>& rect);
    // The image at its own size.
    void DrawImage(int imageIndex, const QSGenericPoint<int>& point);
    // A decoded picture scaled into the rectangle, on the screen and on printed pages alike.
    void DrawDecodedImage(const QSDecodedImage& image, const QSGenericRect<int>& rect);
    void DrawImageMask(int imageIndex, const QSGenericRect<int>& rect, const QSColor& color,
                       double angle);
    void DrawGraphics(QSGraphics& source, const QSGenericRect<int>& sourceRect,
                      const QSGenericRect<int>& targetRect);
    // Tinted with the current colour.
    void DrawGraphicsTinted(QSGraphics& source, const QSGenericRect<int>& sourceRect,
                            const QSGenericRect<int>& targetRect);
    void DrawRegion(const QSRegion& region, const QSPen& pen, const QSBrush& brush);
    // The shape's rectangles as a region.
    void DrawShape(const QSShape& shape, const QSPen& pen, const QSBrush& brush);
    void DrawRect(const QSGenericRect<int>& rect, const QSPen& pen, const QSBrush& brush);
    // A one-point grey outline, light or dark; nothing is filled.
    void DrawFocusFrame(const QSGenericRect<int>& rect, bool light);
    void FillGradient(const QSGenericRect<int>& rect, const QSGenericPoint<int>& start,
                      const QSGenericPoint<int>& end, const QSColor& firstColor,
                      const QSColor& secondColor);
    void DrawRoundRect(const QSGenericRect<int>& rect, const QSGenericPoint<int>& cornerSize,
                       const QSPen& pen, const QSBrush& brush);
    void FillRect(const QSGenericRect<int>& rect, const QSColor& color);
    void DrawInsetFrame(const QSGenericRect<int>& rect);
    // The drawing operations get the text as it is: the font's capitals style is the
    // implementation's to apply.
    void DrawTextAt(const std::string& text, const QSGenericPoint<int>& point,
                    const QSFontSpec& font, bool truncate);
    void DrawTextInRect(const std::string& text, const QSGenericRect<int>& rect, int alignment,
                        const QSFontSpec& font, bool truncate);
    void DrawRotatedText(const std::string& text, const QSGenericRect<int>& rect, int alignment,
                         const QSFontSpec& font, int angleDegrees);
    QSGenericRect<int> RectFromPoints(int x1, int y1, int x2, int y2);

    // Measuring answers (0, 0) for empty text without asking the implementation, and measures
    // the text in capitals or lower case when the font's style asks for them.
    QSGenericDimension<int> GetTextExtent(const std::string& text, const QSFontSpec& font);
    QSGenericDimension<int> GetTextExtentInRect(const std::string& text, const QSFontSpec& font,
                                                const QSGenericRect<int>& rect);
    std::string TruncateText(const std::string& text, int maxWidth, const QSFontSpec& font,
                             bool middle);
    QSFontMetrics GetFontMetrics(const QSFontSpec& font);

    bool IsValid() const;
    QSGenericRect<int> GetClipBounds() const;
    void SetClipRegion(const QSRegion& region);
    int GetTag() const;
    void SetTag(int tag);
    QSGenericPoint<int> GetOrigin() const;
    void SetOrigin(const QSGenericPoint<int>& origin);
    QSGenericPoint<int> GetDrawOrigin() const;
    void SetDrawOrigin(const QSGenericPoint<int>& origin);
    QSGenericRect<int> GetBounds() const;
    void SetBounds(const QSGenericRect<int>& bounds);
    void GetScale(int& perMille, double& exactPerMille) const;
    // The zoom factor in thousandths, truncated.
    int GetScale() const;
    void SetScale(int perMille);
    void SaveState();
    void RestoreState();
    void SetDarkenOnly(bool on);
    // True also while an engine text draws through the engine's graphics port.
    bool IsOutputOnly() const;

    // Set by the engine's graphics port for the length of one engine drawing.
    static void SetEngineDrawing(bool drawing);
    static bool IsEngineDrawing();
    // The process-wide printing flag: set while pages are printed, so that every graphics
    // answers that it prints. Main thread only; StPrintingFlag sets it for a scope.
    static void SetPrinting(bool printing);
    static bool IsPrinting();

    // The screens, from the installed graphics factory.
    static QSGenericRect<int> GetDesktopBounds(bool excludeMenuBar);
    static QSGenericRect<int> GetScreenBounds(int index, bool flag);
    // The usable area of the screen a window rectangle belongs to: the one it overlaps most,
    // else the nearest one it faces, else the nearest by any gap, else screen 0.
    static QSGenericRect<int> GetScreenForRect(const QSGenericRect<int>& rect);
    // Moved, not resized, into the desktop without the menu bar.
    static QSGenericRect<int> ConstrainToDesktop(const QSGenericRect<int>& rect);
    // Centred across the desktop without the menu bar, or a third down from its top.
    static QSGenericRect<int> CenterOnDesktop(const QSGenericRect<int>& rect, bool upperThird);

    // Points are 1/72 inch; device units are at the factory's resolution.
    static double GetScreenResolution();
    // The device's resolution when the request is 0, else the larger of the two.
    static float GetResolution(unsigned requestedResolution);
    // The device's resolution as the graphics factory answered it the first time it was asked
    // for, kept for the rest of the process. It is read on first use rather than by a static
    // initialiser, which could run before the platform layer installs the factory.
    static float GetStartupResolution();
    static float PointsToDeviceUnits(int points, unsigned requestedResolution);
    static float DeviceUnitsToPoints(int deviceUnits, unsigned requestedResolution);

    // Hooks that drawing and layout code calls at fixed places; they do nothing here.
    static void NoOpHook(const void* unused);

private:
    std::shared_ptr<QSGraphicsImp> mImp;
    QSColor mColor = QSColor(0, 0, 0);
};

void QSNoOpIntHook(int unused);
