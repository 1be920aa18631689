// Graphics for benchmarks and fuzz targets of texts that are never shown: a surface attached to
// nothing, a drawing context that measures like 12-point script type and draws nothing, and the
// engine's layout on a device that measures the same way, so that texts lay out and paginate
// without fonts or a display.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "engine/device/PgEngineDevice.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphicsImp.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphicsImp.h"
#include "text/graphics/QSGraphicsImpFactory.h"
#include "text/graphics/QSPaintSurfaceImp.h"
#include "text/regions/QSRegion.h"

#include <memory>
#include <string>

class QSDetachedSurface : public QSPaintSurfaceImp {
public:
    QSGenericPoint<int> ViewToScreen(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericPoint<int> ScreenToView(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericPoint<int> ViewToWindow(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericPoint<int> WindowToView(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericRect<int> GetWindowFrame() const override { return {}; }
};

// Every character six tenths of the size wide, lines as high as the size: three quarters ascent
// and one quarter descent. Draws nothing, and draws engine records as nothing too.
class QSMonospaceGraphicsImp : public QSGraphicsImp, public QSRozavGraphicsImp {
public:
    bool CreateOffscreenContext(const QSGenericRect<int>& rect) override {
        mBounds = rect;
        return true;
    }
    void DrawLine(const QSGenericPoint<int>&, const QSGenericPoint<int>&, const QSPen&) override {}
    void DrawEllipse(const QSGenericRect<int>&, const QSPen&, const QSBrush&) override {}
    void DrawImage(int, const QSGenericRect<int>&) override {}
    void DrawImageMask(int, const QSGenericRect<int>&, const QSColor&, double) override {}
    void DrawGraphics(QSGraphics&, const QSGenericRect<int>&, const QSGenericRect<int>&) override {}
    void DrawGraphicsTinted(QSGraphics&, const QSGenericRect<int>&, const QSGenericRect<int>&,
                            const QSColor&) override {}
    void DrawRegion(const QSRegion&, const QSPen&, const QSBrush&) override {}
    void DrawRect(const QSGenericRect<int>&, const QSPen&, const QSBrush&) override {}
    void FillGradient(const QSGenericRect<int>&, const QSGenericPoint<int>&,
                      const QSGenericPoint<int>&, const QSColor&, const QSColor&) override {}
    void DrawRoundRect(const QSGenericRect<int>&, const QSGenericPoint<int>&, const QSPen&,
                       const QSBrush&) override {}
    void FillRect(const QSGenericRect<int>&, const QSColor&) override {}
    void DrawInsetFrame(const QSGenericRect<int>&) override {}
    void DrawTextAt(const std::string&, const QSGenericPoint<int>&, const QSFontSpec&,
                    bool) override {}
    void DrawTextInRect(const std::string&, const QSGenericRect<int>&, int, const QSFontSpec&,
                        bool) override {}
    bool IsValid() const override { return true; }
    QSGenericRect<int> GetClipBounds() const override { return mBounds; }
    int GetTag() const override { return mTag; }
    QSFontMetrics GetFontMetrics(const QSFontSpec& font) override {
        const int size = font.GetSize() > 0 ? font.GetSize() : 12;
        return QSFontMetrics(size * 3 / 4, size - size * 3 / 4, 0, 0);
    }
    QSGenericPoint<int> GetOrigin() const override { return mOrigin; }
    QSGenericRect<int> GetBounds() const override { return mBounds; }
    QSGenericPoint<int> GetDrawOrigin() const override { return mDrawOrigin; }
    void GetScale(int& perMille, double& exactPerMille) const override {
        perMille = mScale;
        exactPerMille = mScale;
    }
    bool IsOutputOnly() const override { return false; }
    void SetClipRegion(const QSRegion&) override {}
    void SetTag(int tag) override { mTag = tag; }
    void SetOrigin(const QSGenericPoint<int>& origin) override { mOrigin = origin; }
    void SetBounds(const QSGenericRect<int>& bounds) override { mBounds = bounds; }
    void SetDrawOrigin(const QSGenericPoint<int>& origin) override { mDrawOrigin = origin; }
    void SetScale(int perMille) override { mScale = perMille; }
    QSGenericDimension<int> GetTextExtent(const std::string& text,
                                          const QSFontSpec& font) override {
        const int size = font.GetSize() > 0 ? font.GetSize() : 12;
        return {int(text.size()) * size * 3 / 5, size};
    }
    QSGenericDimension<int> GetTextExtentInRect(const std::string& text, const QSFontSpec& font,
                                                const QSGenericRect<int>& rect) override {
        return {rect.width, GetTextExtent(text, font).height};
    }
    std::string TruncateText(const std::string& text, int, const QSFontSpec&, bool) override {
        return text;
    }
    void DrawRozavRef(mem_reference, const QSGenericRect<int>&) override {}

private:
    QSGenericRect<int> mBounds;
    QSGenericPoint<int> mOrigin;
    QSGenericPoint<int> mDrawOrigin;
    int mTag = 0;
    int mScale = 1000;
};

class QSHeadlessGraphics : public QSGraphicsImpFactory {
public:
    std::unique_ptr<QSGraphicsImp> CreateGraphicsImp() override {
        return std::make_unique<QSMonospaceGraphicsImp>();
    }
    std::unique_ptr<QSPaintSurfaceImp> CreatePaintSurfaceImp() override {
        return std::make_unique<QSDetachedSurface>();
    }
};

class QSHeadlessRozavFactory : public QSRozavFactory {
public:
    std::unique_ptr<QSGraphicsImp> NewRozavGraphics(mem_reference) override {
        return std::make_unique<QSMonospaceGraphicsImp>();
    }
};

// The engine's measuring device with the same measures as the drawing context above.
class QSMonospaceDevice : public PgEngineDevice {
public:
    pg_font_metrics GetFontMetrics(const pg_font_request& font) override {
        return {font.size * 0.75, font.size * 0.25, 0, false};
    }
    void MeasureRun(const pg_font_request& font, const uint16_t*, int64_t count,
                    float* positions) override {
        for (int64_t i = 0; i <= count; ++i)
            positions[i] = float(double(i) * font.size * 0.6);
    }
    bool CanDraw() const override { return false; }
    void DrawRun(const pg_font_request&, const color_value&, const uint16_t*, int64_t, const float*,
                 const pg_device_point&) override {}
    void FillRect(const pg_device_rect&, const color_value&) override {}
    void DrawLine(const pg_device_point&, const pg_device_point&, const color_value&, double,
                  bool) override {}
    void DrawHighlight(const pg_device_rect&, const color_value&, const color_value&, double,
                       bool) override {}
    void InvertRect(const pg_device_rect&) override {}
    void SetClip(const pg_device_rect*, int64_t) override {}
    bool GetClipBounds(pg_device_rect*) const override { return false; }
    void SaveState() override {}
    void RestoreState() override {}
};

// Installs the headless graphics once per process.
inline void QSInstallHeadlessGraphics() {
    static const bool installed = [] {
        QSAbstractSingleton<QSGraphicsImpFactory>::Install(std::make_unique<QSHeadlessGraphics>());
        return true;
    }();
    (void)installed;
}

// Installs the engine graphics of records over the headless graphics, once per process.
inline void QSInstallHeadlessRozavFactory() {
    static const bool installed = [] {
        QSAbstractSingleton<QSRozavFactory>::Install(std::make_unique<QSHeadlessRozavFactory>());
        return true;
    }();
    (void)installed;
}

// Lays out every engine text of the process with the monospace device.
inline void QSInstallMonospaceLayout() {
    static QSMonospaceDevice sDevice;
    QKRozavDependancyMgr::Globals().default_port.context = &sDevice;
}

// What engine texts are made, measured and laid out with when nothing is shown: the headless
// graphics, the engine graphics of records over the same, and the monospace layout. Once per
// process.
inline void QSInstallHeadlessEngineTexts() {
    static const bool installed = [] {
        QSInstallHeadlessGraphics();
        QSInstallHeadlessRozavFactory();
        QSInstallMonospaceLayout();
        return true;
    }();
    (void)installed;
}
