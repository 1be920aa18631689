// A drawing object that writes the calls it gets into a log, and the maker that hands it out, so
// that tests see what a drawing context passes on.
#pragma once

#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphicsImp.h"
#include "text/graphics/QSGraphicsImpFactory.h"
#include "text/graphics/QSPaintSurface.h"
#include "text/graphics/QSPaintSurfaceImp.h"
#include "text/regions/QSRegion.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Built by appending, which GCC 12 does not mistake for an overlapping copy as it does
// `"(" + std::to_string(...)` in a Release build.
inline std::string ToText(std::initializer_list<int> values) {
    std::string text = "(";
    for (int value : values) {
        // Only the opening parenthesis is there before the first value, so a length above 1 means
        // that a comma is due. {3, 4} gives "(3,4)" and an empty list gives "()".
        if (text.size() > 1)
            text += ',';
        text += std::to_string(value);
    }
    return text += ')';
}

inline std::string ToText(const QSGenericRect<int>& r) {
    // Position and size, not two corners: a rectangle at 10, 20 that is 30 wide and 40 high reads
    // "(10,20,30,40)".
    return ToText({r.x, r.y, r.width, r.height});
}

inline std::string ToText(const QSGenericPoint<int>& p) {
    return ToText({p.x, p.y});
}

inline std::string ToText(const QSColor& c) {
    return c.ToHexString();
}

inline std::string ToText(const QSPen& pen) {
    return "pen " + std::to_string(pen.GetSize().x) + "x" + std::to_string(pen.GetSize().y) + " " +
           ToText(pen.GetColor()) + " style " + std::to_string(pen.GetStyle());
}

inline std::string ToText(const QSBrush& brush) {
    // A hollow brush drops its color, so hollow brushes of different colors read the same in the
    // log.
    return brush.IsHollow() ? "hollow" : "brush " + ToText(brush.GetColor());
}

// Entries go to a log that the creator owns and that must outlive this object. Objects sharing one
// log append to it in call order, so a test can check the sequence across several of them.
// Expected entries must match these texts exactly, so changing a format here changes what tests
// compare against. Some calls leave no entry: gradients, round rectangles, inset frames, clip
// regions, tags, scales and the draw origin.
class RecordingGraphicsImp : public QSGraphicsImp {
public:
    explicit RecordingGraphicsImp(std::vector<std::string>& log) : mLog(log) {}

    // What CreateOffscreenContext answers.
    bool mOffscreenPossible = true;
    // Each measured text is this many points wide per byte.
    int mWidthPerByte = 7;

    bool CreateOffscreenContext(const QSGenericRect<int>& rect) override {
        // Logged before the answer, so a refused attempt shows up as well.
        mLog.push_back("offscreen " + ToText(rect));
        return mOffscreenPossible;
    }
    void DrawLine(const QSGenericPoint<int>& from, const QSGenericPoint<int>& to,
                  const QSPen& pen) override {
        mLog.push_back("line " + ToText(from) + "-" + ToText(to) + " " + ToText(pen));
    }
    void DrawEllipse(const QSGenericRect<int>& rect, const QSPen&, const QSBrush&) override {
        // Pen and brush are not recorded, so a test can check only where the ellipse goes.
        // DrawRect records all three.
        mLog.push_back("ellipse " + ToText(rect));
    }
    void DrawImage(int index, const QSGenericRect<int>& rect) override {
        mLog.push_back("image " + std::to_string(index) + " " + ToText(rect));
    }
    void DrawDecodedImage(const QSDecodedImage&, const QSGenericRect<int>& rect) override {
        mLog.push_back("decoded image " + ToText(rect));
    }
    void DrawImageMask(int index, const QSGenericRect<int>& rect, const QSColor& color,
                       double) override {
        // The last argument, a double, stays out of the entry; masks that differ only in it log
        // alike.
        mLog.push_back("mask " + std::to_string(index) + " " + ToText(rect) + " " + ToText(color));
    }
    void DrawGraphics(QSGraphics&, const QSGenericRect<int>&,
                      const QSGenericRect<int>& target) override {
        // Only the target is recorded, not the source rectangle or the graphics it comes from.
        mLog.push_back("graphics " + ToText(target));
    }
    void DrawGraphicsTinted(QSGraphics&, const QSGenericRect<int>&,
                            const QSGenericRect<int>& target, const QSColor& color) override {
        mLog.push_back("tinted " + ToText(target) + " " + ToText(color));
    }
    void DrawRegion(const QSRegion& region, const QSPen&, const QSBrush& brush) override {
        // The rectangles themselves are not listed: two regions with the same count and the same
        // bounds give the same entry for the same brush.
        mLog.push_back("region of " + std::to_string(region.GetRectCount()) + " " +
                       ToText(region.GetBounds()) + " " + ToText(brush));
    }
    void DrawRect(const QSGenericRect<int>& rect, const QSPen& pen, const QSBrush& brush) override {
        mLog.push_back("rect " + ToText(rect) + " " + ToText(pen) + " " + ToText(brush));
    }
    void FillGradient(const QSGenericRect<int>&, const QSGenericPoint<int>&,
                      const QSGenericPoint<int>&, const QSColor&, const QSColor&) override {}
    void DrawRoundRect(const QSGenericRect<int>&, const QSGenericPoint<int>&, const QSPen&,
                       const QSBrush&) override {}
    void FillRect(const QSGenericRect<int>& rect, const QSColor& color) override {
        mLog.push_back("fill " + ToText(rect) + " " + ToText(color));
    }
    void DrawInsetFrame(const QSGenericRect<int>&) override {}
    void DrawTextAt(const std::string& text, const QSGenericPoint<int>& point, const QSFontSpec&,
                    bool) override {
        mLog.push_back("text '" + text + "' at " + ToText(point));
    }
    void DrawTextInRect(const std::string& text, const QSGenericRect<int>& rect, int,
                        const QSFontSpec&, bool) override {
        mLog.push_back("text '" + text + "' in " + ToText(rect));
    }
    bool IsValid() const override { return true; }
    // Clip regions are ignored, so the clip is always the full bounds last set.
    QSGenericRect<int> GetClipBounds() const override { return mBounds; }
    int GetTag() const override { return mTag; }
    // Every font gets the same metrics, so layout under test does not depend on the fonts of the
    // machine.
    QSFontMetrics GetFontMetrics(const QSFontSpec&) override { return QSFontMetrics(10, 2, 0, 0); }
    QSGenericPoint<int> GetOrigin() const override { return mOrigin; }
    QSGenericRect<int> GetBounds() const override { return mBounds; }
    QSGenericPoint<int> GetDrawOrigin() const override { return mOrigin; }
    void GetScale(int& perMille, double& exact) const override {
        perMille = mScale;
        exact = mScale;
    }
    bool IsOutputOnly() const override { return false; }
    void SetClipRegion(const QSRegion&) override {}
    void SetTag(int tag) override { mTag = tag; }
    void SetOrigin(const QSGenericPoint<int>& origin) override {
        mLog.push_back("origin " + ToText(origin));
        mOrigin = origin;
    }
    void SetBounds(const QSGenericRect<int>& bounds) override {
        mLog.push_back("bounds " + ToText(bounds));
        mBounds = bounds;
    }
    // Shares its field with SetOrigin, so whichever is called last decides what both getters
    // return. Only SetOrigin writes to the log.
    void SetDrawOrigin(const QSGenericPoint<int>& origin) override { mOrigin = origin; }
    void SetScale(int perMille) override { mScale = perMille; }
    QSGenericDimension<int> GetTextExtent(const std::string& text, const QSFontSpec&) override {
        mLog.push_back("measure '" + text + "'");
        // Counts bytes, not characters, and ignores the font: with the default of 7, "abcd"
        // measures 28 by 12, and a letter stored as two UTF-8 bytes counts for 14.
        return {mWidthPerByte * static_cast<int>(text.size()), 12};
    }
    QSGenericDimension<int> GetTextExtentInRect(const std::string& text, const QSFontSpec&,
                                                const QSGenericRect<int>& rect) override {
        mLog.push_back("measure '" + text + "' in " + ToText(rect));
        // No wrapping is worked out: the text takes the full width of the rectangle and a height
        // of 12, however long it is.
        return {rect.width, 12};
    }
    std::string TruncateText(const std::string& text, int maxWidth, const QSFontSpec&,
                             bool) override {
        mLog.push_back("truncate '" + text + "' to " + std::to_string(maxWidth));
        // The text comes back whole even when it is wider than maxWidth, so later entries show the
        // caller's full string; the limit can be checked only in this entry.
        return text;
    }

private:
    std::vector<std::string>& mLog;
    QSGenericRect<int> mBounds;
    QSGenericPoint<int> mOrigin;
    int mTag = 1;
    int mScale = 1000;
};

// A surface attached to nothing, as the platform makes one for a text that is not shown.
class DetachedPaintSurfaceImp : public QSPaintSurfaceImp {
public:
    using QSPaintSurfaceImp::QSPaintSurfaceImp;

    QSGenericPoint<int> ViewToScreen(const QSGenericPoint<int>& point) const override {
        // Screen and view coordinates coincide in this direction only. The other three conversions
        // ignore their argument and return a default point, so a round trip does not give the
        // point back.
        return point;
    }
    QSGenericPoint<int> ScreenToView(const QSGenericPoint<int>&) const override { return {}; }
    QSGenericPoint<int> ViewToWindow(const QSGenericPoint<int>&) const override { return {}; }
    QSGenericPoint<int> WindowToView(const QSGenericPoint<int>&) const override { return {}; }
    QSGenericRect<int> GetWindowFrame() const override { return {}; }
};

// A surface of a view in a window, showing the bounds at scale 1.
inline QSPaintSurface ViewSurface(const QSGenericRect<int>& bounds) {
    // Only the address matters here: it gives the surface something non-null to be attached to.
    // Being static, it stays valid for as long as any surface holds it, and all surfaces made here
    // share it.
    static int window = 0;
    return QSPaintSurface(std::make_unique<DetachedPaintSurfaceImp>(&window, &window, bounds,
                                                                    QSGenericPoint<int>{}, 1.0));
}

// Every drawing object it makes gets the same log, which must outlive both the maker and those
// objects.
class RecordingGraphicsMaker : public QSGraphicsImpFactory {
public:
    explicit RecordingGraphicsMaker(std::vector<std::string>& log) : mLog(log) {}

    // What the drawing objects made from now on answer to CreateOffscreenContext.
    bool mOffscreenPossible = true;

    std::unique_ptr<QSGraphicsImp> CreateGraphicsImp() override {
        auto imp = std::make_unique<RecordingGraphicsImp>(mLog);
        // Copied at creation, so changing the maker's flag later does not affect objects already
        // handed out; each has its own flag.
        imp->mOffscreenPossible = mOffscreenPossible;
        return imp;
    }
    std::unique_ptr<QSPaintSurfaceImp> CreatePaintSurfaceImp() override {
        // Made without a view, window or bounds, unlike the one in ViewSurface.
        return std::make_unique<DetachedPaintSurfaceImp>();
    }

private:
    std::vector<std::string>& mLog;
};
