// A drawing device of fixed widths for exact layout tests: every unit of a run is half its
// font's size wide, fonts are three quarters ascent and one quarter descent, and whatever is
// drawn is recorded.
#pragma once

#include "engine/device/PgEngineDevice.h"

#include <algorithm>
#include <string>
#include <vector>

// Answers metric and measuring calls by arithmetic on the font size and appends each drawing call
// to public vectors that a test reads afterwards. Runs and fills land in separate lists, so a run
// also stores how many fills came before it, which keeps their relative order. Clip, save depth
// and measuring count are plain state beside those lists, and a test may change mPitch or mCanDraw
// directly.
class FakeDevice : public PgEngineDevice {
public:
    struct DrawnRun {
        std::u16string text;
        double h;
        double v;
        double size;
        bool bold;
        // Holds one entry more than text has units; the last is the offset of the run's end.
        std::vector<float> positions;
        color_value color;
        // How many fills were made before the run was drawn.
        size_t fills_before;
    };

    pg_font_metrics GetFontMetrics(const pg_font_request& font) override {
        return {font.size * 0.75, font.size * 0.25, 0, false};
    }
    // Writes count + 1 offsets, so positions needs that much room. At 12 points and a pitch of 0.5
    // the advance is 6, and three units give 0, 6, 12, 18; a count of 0 still writes one 0.
    void MeasureRun(const pg_font_request& font, const uint16_t*, int64_t count,
                    float* positions) override {
        ++mMeasureCalls;
        const double advance = font.size * mPitch;
        for (int64_t i = 0; i <= count; ++i)
            positions[i] = float(double(i) * advance);
    }
    bool CanDraw() const override { return mCanDraw; }
    void DrawRun(const pg_font_request& font, const color_value& color, const uint16_t* units,
                 int64_t count, const float* positions, const pg_device_point& origin) override {
        // Units and positions are copied, so the record stays valid once the caller's buffers are
        // gone.
        mRuns.push_back({std::u16string(units, units + count), origin.h, origin.v, font.size,
                         font.bold, std::vector<float>(positions, positions + count + 1), color,
                         mFills.size()});
    }
    void FillRect(const pg_device_rect& rect, const color_value& color) override {
        mFills.push_back(rect);
        mFillColors.push_back(color);
    }
    void DrawLine(const pg_device_point& from, const pg_device_point& to, const color_value&,
                  double, bool) override {
        // The ends are kept in the order given, not sorted, so a line drawn leftwards still has
        // its start first.
        mLines.push_back({from.h, from.v, to.h, to.v});
    }
    void DrawHighlight(const pg_device_rect& rect, const color_value&, const color_value&, double,
                       bool exclusion) override {
        mHighlights.push_back(rect);
        // One flag serves all highlights: it tells how the latest was drawn.
        mExclusion = exclusion;
    }
    void InvertRect(const pg_device_rect& rect) override { mInverted.push_back(rect); }
    void SetClip(const pg_device_rect* rects, int64_t count) override {
        mClip.assign(rects, rects + count);
    }
    // The union starts from the first rectangle, not from zeros, which would pull the origin in.
    // Rectangles spanning 10 to 20 and 40 to 50 give 10 to 50, gap included. With no clip, bounds
    // is left untouched.
    bool GetClipBounds(pg_device_rect* bounds) const override {
        if (mClip.empty())
            return false;
        *bounds = mClip[0];
        for (const pg_device_rect& rect : mClip) {
            bounds->left = std::min(bounds->left, rect.left);
            bounds->top = std::min(bounds->top, rect.top);
            bounds->right = std::max(bounds->right, rect.right);
            bounds->bottom = std::max(bounds->bottom, rect.bottom);
        }
        return true;
    }
    void SaveState() override { ++mSaves; }
    void RestoreState() override { --mSaves; }

    // The clip, the save depth, the measuring count and the exclusion flag survive, so a second
    // drawing can be checked alone under the same clip.
    void ClearDrawing() {
        mRuns.clear();
        mFills.clear();
        mFillColors.clear();
        mLines.clear();
        mHighlights.clear();
        mInverted.clear();
    }

    double mPitch = 0.5;
    bool mCanDraw = true;
    int mMeasureCalls = 0;
    // Saves minus restores: 0 once they balance.
    int mSaves = 0;
    bool mExclusion = false;
    std::vector<DrawnRun> mRuns;
    std::vector<pg_device_rect> mFills;
    std::vector<color_value> mFillColors;
    std::vector<pg_device_rect> mLines;
    std::vector<pg_device_rect> mHighlights;
    std::vector<pg_device_rect> mInverted;
    std::vector<pg_device_rect> mClip;
};
