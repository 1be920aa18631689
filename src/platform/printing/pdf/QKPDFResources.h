// The resources the pages of a PDF document share: graphics states, images and shadings. Each is
// written as an object once, when first used, and a page names in its resources only those it
// uses.
#pragma once

#include <QImage>
#include <QLinearGradient>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

class QKPDFObjects;

// A resource as a page refers to it: its name in the page's resources and its object.
struct QKPDFResource {
    std::string mName;
    int mObject = 0;
};

class QKPDFResources {
public:
    explicit QKPDFResources(QKPDFObjects& objects);

    // The graphics state of those alphas (0 to 1, kept to three decimals) and blend mode
    // ("Normal", "Multiply"...).
    const QKPDFResource& GetState(double fillAlpha, double strokeAlpha, std::string_view blendMode);
    // The image as an XObject: 8-bit RGB or grey, its alpha as a soft mask. Drawings of one
    // image with the same key share one object; a key of 0 always writes a new one. Null
    // images have no object: the name is empty.
    const QKPDFResource& GetImage(const QImage& image, qint64 key);
    // An axial shading of the gradient's stops along its line, in the gradient's own space,
    // extended at both ends.
    QKPDFResource AddShading(const QLinearGradient& gradient);

private:
    int WriteImage(const QImage& image);

    QKPDFObjects& mObjects;
    std::unordered_map<std::string, QKPDFResource> mStates;
    std::unordered_map<qint64, QKPDFResource> mImages;
    QKPDFResource mUnkeyedImage;
    int mImagesWritten = 0;
    int mShadings = 0;
};

// The resources one page names.
class QKPDFPageResources {
public:
    void AddFont(const std::string& name, int object) { mFonts.emplace(name, object); }
    void AddState(const QKPDFResource& state) { mStates.emplace(state.mName, state.mObject); }
    void AddImage(const QKPDFResource& image) { mImages.emplace(image.mName, image.mObject); }
    void AddShading(const QKPDFResource& shading) {
        mShadings.emplace(shading.mName, shading.mObject);
    }
    // The resource dictionary: only the kinds the page uses.
    std::string Write() const;
    void Clear();

private:
    std::map<std::string, int> mFonts;
    std::map<std::string, int> mStates;
    std::map<std::string, int> mImages;
    std::map<std::string, int> mShadings;
};
