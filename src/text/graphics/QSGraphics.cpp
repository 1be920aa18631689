/*
 * Forwards drawing and measuring to a shared implementation object, which both constructors
 * guarantee to be non-null, so the methods use it without a test. Measuring first applies the
 * font's letter case to a copy of the text, while drawing hands the text on unchanged. The static
 * functions need no context: they ask the installed factory for screens and resolution and derive
 * window placement and unit conversions from the answers. Two process-wide flags, for engine
 * drawing and for printing, stand apart from the contexts, and the first also changes what
 * IsOutputOnly answers.
 */
#include "text/graphics/QSGraphics.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSGraphicsFactory.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSEngineDrawing.h"
#include "text/graphics/QSGraphicsImpFactory.h"
#include "text/regions/QSRegion.h"
#include "text/regions/QSShape.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace {
constexpr float kPointsPerInch = 72.0f;

const QSGraphicsFactory& Factory() {
    return QSAbstractSingleton<QSGraphicsFactory>::The();
}

// Turns the maker's sole ownership into shared ownership, so that copies of a context can hold the
// same object. Throwing on null here is what lets the default constructor rely on mImp.
std::shared_ptr<QSGraphicsImp> NewImp() {
    std::unique_ptr<QSGraphicsImp> imp =
        QSAbstractSingleton<QSGraphicsImpFactory>::The().CreateGraphicsImp();
    if (!imp)
        throw QSException("The graphics maker made no drawing object", 0);
    return imp;
}

// The text as the font's capitals or lower-case style shows it, for measuring.
std::string PrepareForMeasuring(const std::string& text, const QSFontSpec& font) {
    std::string prepared = text;
    // All capitals wins when a font carries both style bits. With it "Total" is measured as
    // "TOTAL", the wider form that ends up on the page.
    if (font.GetStyle() & QSFontSpec::kAllCaps)
        QSStringUtils::ToUpper(prepared);
    else if (font.GetStyle() & QSFontSpec::kAllLower)
        QSStringUtils::ToLower(prepared);
    return prepared;
}

// The screen with the smallest distance, the first one on a tie, among those with one;
// distances are 64-bit so that far-off rectangles cannot overflow.
template <typename Distance>
std::optional<QSGenericRect<int>> NearestScreen(const QSGraphicsFactory& factory,
                                                Distance distanceTo) {
    std::optional<QSGenericRect<int>> nearest;
    // INT_MAX doubles as "no distance": the comparison below is strict, so a screen for which the
    // function answers INT_MAX is never chosen.
    int64_t best = INT_MAX;
    for (int i = 0; i < factory.GetScreenCount(); ++i) {
        const QSGenericRect<int> screen = factory.GetScreenBounds(i, false);
        const int64_t d = distanceTo(screen);
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    // An empty nearest screen counts as no result, so the caller goes on to its next rule instead
    // of placing a window in an area without size.
    if (nearest && nearest->IsEmpty())
        return std::nullopt;
    return nearest;
}

// The gaps between a rectangle and a screen on each side, positive where the rectangle lies
// beyond that side.
struct Gaps {
    int64_t above, below, left, right;

    // The casts come before the additions, so the sums are already 64-bit. For a rectangle {1100,
    // 100, 200, 50} and a screen {0, 0, 1000, 800}, right is 1100 - 1000 = 100, while above is
    // -150, below -700 and left -1300: only the side beyond which the rectangle lies is positive.
    Gaps(const QSGenericRect<int>& r, const QSGenericRect<int>& s)
        : above(int64_t(s.y) - (int64_t(r.y) + r.height)),
          below(int64_t(r.y) - (int64_t(s.y) + s.height)),
          left(int64_t(s.x) - (int64_t(r.x) + r.width)),
          right(int64_t(r.x) - (int64_t(s.x) + s.width)) {}
};
} // namespace

QSGraphics::QSGraphics() : mImp(NewImp()) {}

// The null test reads the member and not the parameter, which has been moved from by then. The
// class declares copying but no move, so moving a context copies the pointer too and leaves the
// source usable.
QSGraphics::QSGraphics(std::shared_ptr<QSGraphicsImp> imp) : mImp(std::move(imp)) {
    if (!mImp)
        throw QSException("A drawing context needs a drawing object", 0);
}

std::unique_ptr<QSGraphics> QSGraphics::CreateOffscreen(const QSGenericRect<int>& rect) {
    // A missing graphics maker throws here, while a bitmap that cannot be made gives null below;
    // callers have to expect both.
    auto graphics = std::make_unique<QSGraphics>();
    if (!graphics->mImp->CreateOffscreenContext(rect))
        return nullptr;
    // The implementation is given only the size to make its bitmap from, as far as its contract
    // says, so the position is set here; drawing can then use the coordinates of the rectangle.
    graphics->SetBounds(rect);
    return graphics;
}

std::unique_ptr<QSGraphics> QSGraphics::CreateOffscreen() {
    return CreateOffscreen({0, 0, 10, 10});
}

void QSGraphics::SetAntialias(bool antialias) {
    mImp->SetAntialias(antialias);
}

void QSGraphics::SetFlipped(bool flipped) {
    mImp->SetFlipped(flipped);
}

void QSGraphics::DrawLine(const QSGenericPoint<int>& from, const QSGenericPoint<int>& to,
                          const QSPen& pen) {
    mImp->DrawLine(from, to, pen);
}

void QSGraphics::DrawSegments(const QSSegmentList& segments, const QSPen& pen) {
    mImp->DrawSegments(segments, pen);
}

void QSGraphics::DrawEllipse(const QSGenericRect<int>& rect, const QSPen& pen,
                             const QSBrush& brush) {
    mImp->DrawEllipse(rect, pen, brush);
}

void QSGraphics::DrawImage(int imageIndex, const QSGenericRect<int>& rect) {
    mImp->DrawImage(imageIndex, rect);
}

void QSGraphics::DrawDecodedImage(const QSDecodedImage& image, const QSGenericRect<int>& rect) {
    mImp->DrawDecodedImage(image, rect);
}

void QSGraphics::DrawImage(int imageIndex, const QSGenericPoint<int>& point) {
    // Width and height 0 are the implementation's sign for the image's own size, so the point (5,
    // 7) goes on as {5, 7, 0, 0}.
    mImp->DrawImage(imageIndex, {point.x, point.y, 0, 0});
}

void QSGraphics::DrawImageMask(int imageIndex, const QSGenericRect<int>& rect, const QSColor& color,
                               double angle) {
    mImp->DrawImageMask(imageIndex, rect, color, angle);
}

void QSGraphics::DrawGraphics(QSGraphics& source, const QSGenericRect<int>& sourceRect,
                              const QSGenericRect<int>& targetRect) {
    mImp->DrawGraphics(source, sourceRect, targetRect);
}

void QSGraphics::DrawGraphicsTinted(QSGraphics& source, const QSGenericRect<int>& sourceRect,
                                    const QSGenericRect<int>& targetRect) {
    // The colour belongs to this context and not to the shared implementation: two copies may tint
    // differently. An implementation that keeps the base class's version ignores it.
    mImp->DrawGraphicsTinted(source, sourceRect, targetRect, mColor);
}

void QSGraphics::DrawRegion(const QSRegion& region, const QSPen& pen, const QSBrush& brush) {
    mImp->DrawRegion(region, pen, brush);
}

void QSGraphics::DrawShape(const QSShape& shape, const QSPen& pen, const QSBrush& brush) {
    // The region is owned here and destroyed when the call returns, so an implementation must not
    // hold on to the reference it gets.
    const std::unique_ptr<QSRegion> region = shape.NewRegion();
    mImp->DrawRegion(*region, pen, brush);
}

void QSGraphics::DrawRect(const QSGenericRect<int>& rect, const QSPen& pen, const QSBrush& brush) {
    mImp->DrawRect(rect, pen, brush);
}

void QSGraphics::DrawFocusFrame(const QSGenericRect<int>& rect, bool light) {
    // 65535 × 0.8 and × 0.4.
    const int grey = light ? 0xCCCC : 0x6666;
    mImp->DrawRect(rect, QSPen(1, 1, QSColor(grey, grey, grey), QSPen::kSolid), kHollowBrush);
}

void QSGraphics::FillGradient(const QSGenericRect<int>& rect, const QSGenericPoint<int>& start,
                              const QSGenericPoint<int>& end, const QSColor& firstColor,
                              const QSColor& secondColor) {
    mImp->FillGradient(rect, start, end, firstColor, secondColor);
}

void QSGraphics::DrawRoundRect(const QSGenericRect<int>& rect,
                               const QSGenericPoint<int>& cornerSize, const QSPen& pen,
                               const QSBrush& brush) {
    mImp->DrawRoundRect(rect, cornerSize, pen, brush);
}

void QSGraphics::FillRect(const QSGenericRect<int>& rect, const QSColor& color) {
    mImp->FillRect(rect, color);
}

void QSGraphics::DrawInsetFrame(const QSGenericRect<int>& rect) {
    mImp->DrawInsetFrame(rect);
}

void QSGraphics::DrawTextAt(const std::string& text, const QSGenericPoint<int>& point,
                            const QSFontSpec& font, bool truncate) {
    mImp->DrawTextAt(text, point, font, truncate);
}

void QSGraphics::DrawTextInRect(const std::string& text, const QSGenericRect<int>& rect,
                                int alignment, const QSFontSpec& font, bool truncate) {
    mImp->DrawTextInRect(text, rect, alignment, font, truncate);
}

void QSGraphics::DrawRotatedText(const std::string& text, const QSGenericRect<int>& rect,
                                 int alignment, const QSFontSpec& font, int angleDegrees) {
    mImp->DrawRotatedText(text, rect, alignment, font, angleDegrees);
}

QSGenericRect<int> QSGraphics::RectFromPoints(int x1, int y1, int x2, int y2) {
    return mImp->RectFromPoints(x1, y1, x2, y2);
}

QSGenericDimension<int> QSGraphics::GetTextExtent(const std::string& text, const QSFontSpec& font) {
    if (text.empty())
        return {};
    return mImp->GetTextExtent(PrepareForMeasuring(text, font), font);
}

QSGenericDimension<int> QSGraphics::GetTextExtentInRect(const std::string& text,
                                                        const QSFontSpec& font,
                                                        const QSGenericRect<int>& rect) {
    if (text.empty())
        return {};
    return mImp->GetTextExtentInRect(PrepareForMeasuring(text, font), font, rect);
}

// The result is cut from the case-changed copy, so with a capitals font the caller gets capitals
// back and not its own letters. Unlike the two extent methods, this one passes empty text on to
// the implementation.
std::string QSGraphics::TruncateText(const std::string& text, int maxWidth, const QSFontSpec& font,
                                     bool middle) {
    return mImp->TruncateText(PrepareForMeasuring(text, font), maxWidth, font, middle);
}

QSFontMetrics QSGraphics::GetFontMetrics(const QSFontSpec& font) {
    return mImp->GetFontMetrics(font);
}

bool QSGraphics::IsValid() const {
    return mImp->IsValid();
}

QSGenericRect<int> QSGraphics::GetClipBounds() const {
    return mImp->GetClipBounds();
}

void QSGraphics::SetClipRegion(const QSRegion& region) {
    mImp->SetClipRegion(region);
}

int QSGraphics::GetTag() const {
    return mImp->GetTag();
}

void QSGraphics::SetTag(int tag) {
    mImp->SetTag(tag);
}

QSGenericPoint<int> QSGraphics::GetOrigin() const {
    return mImp->GetOrigin();
}

void QSGraphics::SetOrigin(const QSGenericPoint<int>& origin) {
    mImp->SetOrigin(origin);
}

QSGenericPoint<int> QSGraphics::GetDrawOrigin() const {
    return mImp->GetDrawOrigin();
}

void QSGraphics::SetDrawOrigin(const QSGenericPoint<int>& origin) {
    mImp->SetDrawOrigin(origin);
}

QSGenericRect<int> QSGraphics::GetBounds() const {
    return mImp->GetBounds();
}

// Bounds, origins, clip, scale and tag are set on the shared implementation, so a change made
// through one context shows in its copies as well.
void QSGraphics::SetBounds(const QSGenericRect<int>& bounds) {
    mImp->SetBounds(bounds);
}

void QSGraphics::GetScale(int& perMille, double& exactPerMille) const {
    mImp->GetScale(perMille, exactPerMille);
}

int QSGraphics::GetScale() const {
    // The implementation fills both values, so the exact one is fetched and dropped. An exact
    // factor of 666.7 comes back as 666; callers that need the fraction use the other overload.
    int perMille = 0;
    double exact = 0;
    mImp->GetScale(perMille, exact);
    return perMille;
}

void QSGraphics::SetScale(int perMille) {
    mImp->SetScale(perMille);
}

// Has to be matched by a RestoreState, which may come through a copy because the implementation is
// shared. The current colour lives outside it and is not saved.
void QSGraphics::SaveState() {
    mImp->SaveState();
}

void QSGraphics::SetDarkenOnly(bool on) {
    mImp->SetDarkenOnly(on);
}

void QSGraphics::RestoreState() {
    mImp->RestoreState();
}

// The second half holds for the whole process: during an engine drawing even an offscreen context
// answers true, whatever its own implementation says.
bool QSGraphics::IsOutputOnly() const {
    return mImp->IsOutputOnly() || IsEngineDrawing();
}

// A plain flag and not a count: the latest call decides. If drawings were nested, the inner one's
// false would end the state for the outer one too.
void QSGraphics::SetEngineDrawing(bool drawing) {
    QSAbstractSingleton<QSEngineDrawing>::The().mActive = drawing;
}

bool QSGraphics::IsEngineDrawing() {
    return QSAbstractSingleton<QSEngineDrawing>::The().mActive;
}

namespace {
// Kept per process and not per context, so a context created in the middle of printing sees it
// without being told. Like the engine flag it does not count, so nested scopes must put back the
// value they found.
bool gPrinting = false;
} // namespace

void QSGraphics::SetPrinting(bool printing) {
    gPrinting = printing;
}

bool QSGraphics::IsPrinting() {
    return gPrinting;
}

QSGenericRect<int> QSGraphics::GetDesktopBounds(bool excludeMenuBar) {
    return Factory().GetDesktopBounds(excludeMenuBar);
}

QSGenericRect<int> QSGraphics::GetScreenBounds(int index, bool flag) {
    return Factory().GetScreenBounds(index, flag);
}

// Falls through three rules, each tried only when the one before found no screen. The last two
// share NearestScreen and differ only in the distance function they pass.
QSGenericRect<int> QSGraphics::GetScreenForRect(const QSGenericRect<int>& rect) {
    const QSGraphicsFactory& factory = Factory();

    // The screen the rectangle overlaps most.
    int64_t largestArea = 0;
    std::optional<QSGenericRect<int>> overlapped;
    for (int i = 0; i < factory.GetScreenCount(); ++i) {
        const QSGenericRect<int> screen = factory.GetScreenBounds(i, false);
        const QSGenericRect<int> common = QSGenericRect<int>::Intersection(rect, screen);
        // Tested before the multiplication, because two negative sides would give a positive area.
        if (common.width <= 0 || common.height <= 0)
            continue;
        const int64_t area = int64_t(common.width) * common.height;
        // The strict comparison keeps the lower index on a tie. A window 400 wide and 300 high
        // with 100 of its width on screen 0 and 300 on screen 1 compares 30000 with 90000 and goes
        // to screen 1.
        if (area > largestArea) {
            largestArea = area;
            overlapped = screen;
        }
    }
    if (overlapped)
        return *overlapped;

    // The nearest screen the rectangle faces across one gap.
    const auto facing = [&rect](const QSGenericRect<int>& s) {
        const Gaps gaps(rect, s);
        int64_t d = INT_MAX;
        // Vertical gaps count only when the horizontal ranges really overlap; ranges that merely
        // touch do not. A rectangle spanning x 100 to 300 and ending 100 above a screen that spans
        // x 0 to 1000 gets d = 100, but the same rectangle moved to x 1200 faces nothing and keeps
        // INT_MAX.
        if (int64_t(rect.x) + rect.width > s.x && rect.x < int64_t(s.x) + s.width) {
            if (gaps.above > 0)
                d = gaps.above;
            if (gaps.below > 0)
                d = std::min(d, gaps.below);
        }
        if (int64_t(rect.y) + rect.height > s.y && rect.y < int64_t(s.y) + s.height) {
            if (gaps.left > 0)
                d = std::min(d, gaps.left);
            if (gaps.right > 0)
                d = std::min(d, gaps.right);
        }
        return d;
    };
    // Facing screens go first, so one straight across a gap of 300 is preferred to a diagonal one
    // that is only 50 away on one axis.
    if (const auto screen = NearestScreen(factory, facing))
        return *screen;

    // The nearest screen by any of the gaps.
    const auto anyGap = [&rect](const QSGenericRect<int>& s) {
        const Gaps gaps(rect, s);
        // Takes the smallest positive gap on either axis and not the straight-line distance: a
        // rectangle 30 to the right of a screen and 500 below it counts as 30 away. Above and
        // below cannot both be positive for sizes that are not negative, so the plain assignment
        // for below loses nothing.
        int64_t d = gaps.above > 0 ? gaps.above : INT_MAX;
        if (gaps.below > 0)
            d = gaps.below;
        if (gaps.left > 0)
            d = std::min(d, gaps.left);
        if (gaps.right > 0)
            d = std::min(d, gaps.right);
        return d;
    };
    if (const auto screen = NearestScreen(factory, anyGap))
        return *screen;

    // The last resort, taken also when the factory counts no screens; the caller then gets
    // whatever the factory answers for index 0.
    return factory.GetScreenBounds(0, false);
}

QSGenericRect<int> QSGraphics::ConstrainToDesktop(const QSGenericRect<int>& rect) {
    const QSGenericRect<int> desktop = GetDesktopBounds(true);
    // Works on one axis at a time. With a desktop from 0 to 1440, a window 400 wide at 1300 would
    // end at 1700 and moves to 1040, while one at -20 moves to 0. The end is compared in 64 bits
    // because a far-off position plus the length could overflow an int.
    const auto constrain = [](int position, int length, int start, int extent) {
        if (position < start)
            return start;
        if (int64_t(position) + length > int64_t(start) + extent)
            return start + extent - length;
        return position;
    };
    return {constrain(rect.x, rect.width, desktop.x, desktop.width),
            constrain(rect.y, rect.height, desktop.y, desktop.height), rect.width, rect.height};
}

QSGenericRect<int> QSGraphics::CenterOnDesktop(const QSGenericRect<int>& rect, bool upperThird) {
    const QSGenericRect<int> desktop = GetDesktopBounds(true);
    // On a desktop 900 high a window 300 high leaves 600 free, which puts its top at 300, or at
    // 200 with upperThird. The size is returned unchanged.
    return {(desktop.width - rect.width) / 2, (desktop.height - rect.height) / (upperThird ? 3 : 2),
            rect.width, rect.height};
}

double QSGraphics::GetScreenResolution() {
    return Factory().GetDisplayResolution();
}

float QSGraphics::GetResolution(unsigned requestedResolution) {
    const float deviceResolution = Factory().GetResolution();
    if (requestedResolution == 0)
        return deviceResolution;
    // The request can only raise the resolution: 72 on a 144 device stays 144, while 300 gives
    // 300.
    return std::max(static_cast<float>(requestedResolution), deviceResolution);
}

float QSGraphics::GetStartupResolution() {
    // Initialised once; when no factory is installed yet the initialisation throws and the next
    // call tries again.
    static const float sResolution = Factory().GetResolution();
    return sResolution;
}

// At a resolution of 144, 36 points make 36 × 144 / 72 = 72 units. The result is not rounded; that
// is left to the caller.
float QSGraphics::PointsToDeviceUnits(int points, unsigned requestedResolution) {
    return static_cast<float>(points) * GetResolution(requestedResolution) / kPointsPerInch;
}

// Undoes PointsToDeviceUnits only when given the same requested resolution, since both take their
// factor from GetResolution.
float QSGraphics::DeviceUnitsToPoints(int deviceUnits, unsigned requestedResolution) {
    return static_cast<float>(deviceUnits) * kPointsPerInch / GetResolution(requestedResolution);
}

void QSGraphics::NoOpHook(const void*) {}

void QSNoOpIntHook(int) {}
