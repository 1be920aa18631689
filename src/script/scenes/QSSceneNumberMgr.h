// The keeper of a script's scene numbers and of how they are shown: the font of the numbers,
// whether they stand in the left and right margins and where, and the scheme by which a scene
// inserted between two numbered scenes is numbered.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSFontTable.h"

#include <cstdint>
#include <memory>
#include <string>

class QSSceneNumberMgr : public QSStreamObject {
public:
    // Letters after the number for inserted scenes ("1A"), or before it ("A2"). Any other
    // scheme numbers as the suffix scheme does.
    static constexpr int32_t kSuffixScheme = 0;
    static constexpr int32_t kPrefixScheme = 1;
    // 0.75 and 7.38 inches from the paper's left edge.
    static constexpr int32_t kDefaultLeftLocation = 54;
    static constexpr int32_t kDefaultRightLocation = 531;

    // The application's default font at 12 points, numbers on both sides, the suffix scheme.
    QSSceneNumberMgr() = default;
    QSSceneNumberMgr(const QSSceneNumberMgr&) = default;
    QSSceneNumberMgr& operator=(const QSSceneNumberMgr&) = default;
    ~QSSceneNumberMgr() override = default;

    [[nodiscard]] static std::unique_ptr<QSSceneNumberMgr> Create(int32_t scheme);
    [[nodiscard]] virtual std::unique_ptr<QSSceneNumberMgr> Clone() const;

    // The font, both switches and both locations; the scheme is kept apart from this form. The
    // font name is mapped to an installed font after reading; damaged data throws and leaves
    // the settings as they were.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    virtual int32_t GetNumberScheme() const { return mNumberScheme; }
    virtual void SetNumberScheme(int32_t scheme) { mNumberScheme = scheme; }

    const QSFontSpec& GetFontSpec() const { return mFontSpec; }
    // A font the table does not know becomes the script font.
    void SetFontSpec(const QSFontSpec& font, const QSFontTable& table = QSFontTable::Instance());
    bool GetShowNumbersOnLeft() const { return mShowNumbersOnLeft; }
    void SetShowNumbersOnLeft(bool show) { mShowNumbersOnLeft = show; }
    bool GetShowNumbersOnRight() const { return mShowNumbersOnRight; }
    void SetShowNumbersOnRight(bool show) { mShowNumbersOnRight = show; }
    // In points from the paper's left edge.
    int32_t GetLeftLocation() const { return mLeftLocation; }
    void SetLeftLocation(int32_t points) { mLeftLocation = points; }
    int32_t GetRightLocation() const { return mRightLocation; }
    void SetRightLocation(int32_t points) { mRightLocation = points; }

private:
    QSFontSpec mFontSpec;
    bool mShowNumbersOnLeft = true;
    bool mShowNumbersOnRight = true;
    int32_t mLeftLocation = kDefaultLeftLocation;
    int32_t mRightLocation = kDefaultRightLocation;
    int32_t mNumberScheme = kSuffixScheme;
};
