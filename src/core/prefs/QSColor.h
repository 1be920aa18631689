// The one colour value of the program: 16-bit day components, an opacity, and the night
// components that are shown instead while the current theme is "Night-Mode".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class QSIStream;
class QSOStream;

class QSColor {
public:
    constexpr QSColor() : QSColor(0, 0, 0) {}
    constexpr QSColor(int32_t red, int32_t green, int32_t blue)
        : QSColor(red, green, blue, red, green, blue) {}
    // A 48-bit value written as four hexadecimal digits per component (0xRRRRGGGGBBBB); the
    // upper 16 bits are ignored.
    constexpr explicit QSColor(uint64_t rgb48)
        : QSColor(static_cast<int32_t>((rgb48 >> 32) & 0xFFFF),
                  static_cast<int32_t>((rgb48 >> 16) & 0xFFFF),
                  static_cast<int32_t>(rgb48 & 0xFFFF)) {}

    // The platform layer's colours arrive as components on the scale 0.0 to 1.0; they are
    // truncated toward zero onto the 16-bit scale.
    static QSColor FromUnitComponents(double red, double green, double blue);
    // The components on the scale 0.0 to 1.0, for building a platform colour (opacity 1.0).
    void GetUnitComponents(double& red, double& green, double& blue) const;

    int32_t GetRed() const { return mRed; }
    int32_t GetGreen() const { return mGreen; }
    int32_t GetBlue() const { return mBlue; }
    double GetAlpha() const { return mAlpha; }
    void SetRed(int32_t red) { mRed = red; }
    void SetGreen(int32_t green) { mGreen = green; }
    void SetBlue(int32_t blue) { mBlue = blue; }
    void SetAlpha(double alpha) { mAlpha = alpha; }
    void SetRGB(int32_t red, int32_t green, int32_t blue);

    // Night components are deliberately left out: a colour is the same colour in both looks.
    bool operator==(const QSColor& other) const {
        return mRed == other.mRed && mGreen == other.mGreen && mBlue == other.mBlue &&
               mAlpha == other.mAlpha;
    }
    bool operator!=(const QSColor& other) const { return !(*this == other); }

    bool IsValid() const;

    std::string ToHexString() const;
    static QSColor FromHexString(const std::string& text);
    std::string GetName() const;
    static QSColor FromName(const std::string& text);

    // The day components only; reading leaves the opacity and night components as they were,
    // and a component that cannot be read becomes 0.
    QSOStream& WriteToStream(QSOStream& stream) const;
    QSIStream& ReadFromStream(QSIStream& stream);

    QSColor GetThemedColor() const;
    QSColor ContrastingTextColor() const;
    QSColor Modulate(const QSColor& other) const;
    QSColor Scale(double factor) const;
    static QSColor FromRGB8(int32_t red, int32_t green, int32_t blue);
    // The colour as a document stores it: day components only; inside a
    // StLegacyColorConversion, a colour of the old palette becomes its current counterpart.
    static QSColor FromDocumentColor(const QSColor& color);

    struct Hash {
        std::size_t operator()(const QSColor& color) const;
    };

    // Copies of process-wide values that ResetPredefinedColors sets again.
    static QSColor Black();
    static QSColor White();
    static QSColor GrayCC();
    static QSColor Gray66();
    static QSColor GrayDD();
    static QSColor GrayA4();
    static QSColor Gray88();
    static QSColor GrayEC();
    static QSColor GrayC6();
    // The platform's background colour of selected text, read anew on every call.
    static QSColor SelectionColor();
    static void ResetPredefinedColors();

    static const QSColor kNone;
    static const QSColor kInvalid;
    static const QSColor kPink;
    static const QSColor kRed;
    static const QSColor kOrange;
    static const QSColor kYellow;
    static const QSColor kOlive;
    static const QSColor kGreen;
    static const QSColor kMint;
    static const QSColor kBlue;
    static const QSColor kViolet;
    static const QSColor kPurple;
    static const QSColor kBrown;
    static const QSColor kGray;
    static const QSColor kBlack;
    static const QSColor kWhite;

private:
    constexpr QSColor(int32_t red, int32_t green, int32_t blue, int32_t nightRed,
                      int32_t nightGreen, int32_t nightBlue)
        : mRed(red), mGreen(green), mBlue(blue), mAlpha(1.0), mNightRed(nightRed),
          mNightGreen(nightGreen), mNightBlue(nightBlue) {}

    static constexpr QSColor WithNight(int32_t red, int32_t green, int32_t blue, int32_t nightRed,
                                       int32_t nightGreen, int32_t nightBlue) {
        return QSColor(red, green, blue, nightRed, nightGreen, nightBlue);
    }

    int32_t mRed;
    int32_t mGreen;
    int32_t mBlue;
    double mAlpha;
    int32_t mNightRed;
    int32_t mNightGreen;
    int32_t mNightBlue;
};

// Constant-initialised, so other units may use them in their own static initialisers.
inline constexpr QSColor QSColor::kNone{65536, 65536, 65536};
inline constexpr QSColor QSColor::kInvalid{-1, -1, -1};
inline constexpr QSColor QSColor::kPink{58082, 39064, 56797};
inline constexpr QSColor QSColor::kRed{60395, 25186, 31611};
inline constexpr QSColor QSColor::kOrange{61423, 42148, 25186};
inline constexpr QSColor QSColor::kYellow{58853, 52171, 27756};
inline constexpr QSColor QSColor::kOlive{37522, 37008, 0};
inline constexpr QSColor QSColor::kGreen{36751, 50115, 27242};
inline constexpr QSColor QSColor::kMint{34952, 51914, 47288};
inline constexpr QSColor QSColor::kBlue{25443, 42919, 61423};
inline constexpr QSColor QSColor::kViolet{39578, 44718, 56283};
inline constexpr QSColor QSColor::kPurple{44975, 37779, 59624};
inline constexpr QSColor QSColor::kBrown{45746, 31868, 29555};
inline constexpr QSColor QSColor::kGray{49344, 49344, 49344};
// Black text turns white at night.
inline constexpr QSColor QSColor::kBlack = QSColor::WithNight(0, 0, 0, 65535, 65535, 65535);
inline constexpr QSColor QSColor::kWhite{65535, 65535, 65535};

// Turns the legacy conversion of FromDocumentColor on (or off) for the length of a scope: the
// document reader holds one while it reads a document of a format version below 5. The end of
// the scope puts back the setting it found, also when the read fails.
class StLegacyColorConversion {
public:
    explicit StLegacyColorConversion(bool legacy = true);
    ~StLegacyColorConversion();
    StLegacyColorConversion(const StLegacyColorConversion&) = delete;
    StLegacyColorConversion& operator=(const StLegacyColorConversion&) = delete;

private:
    bool mPrevious;
};

template <> struct std::hash<QSColor> {
    std::size_t operator()(const QSColor& color) const { return QSColor::Hash()(color); }
};
