/*
 * Turns graphics states, images and gradients into PDF objects and hands back the name and object
 * number by which a page refers to them. States and keyed images are looked up in a map first and
 * written only on a miss, while each shading is written anew. An object's number is reserved
 * before its body is written, so that another object can refer to it. The page's own list gathers
 * these names by kind, and its dictionary is built from that list, not from the document's maps.
 */
#include "platform/printing/pdf/QKPDFResources.h"

#include "platform/printing/pdf/QKPDFObjects.h"

#include <algorithm>
#include <cmath>

namespace {

// The exponential function from one colour to the next.
std::string ColorStep(const QColor& from, const QColor& to) {
    // With an exponent of 1 the function is a straight blend: at x it gives C0 + x * (C1 - C0), so
    // from 0 to 1 it gives 0.25 at a quarter of the way. Both colours need as many components as
    // the shading's colour space, which is three for DeviceRGB.
    std::string function = "<< /FunctionType 2 /Domain [0 1] /C0 [";
    QKAppendPDFColor(function, from);
    function += "] /C1 [";
    QKAppendPDFColor(function, to);
    function += "] /N 1 >>";
    return function;
}

// The colours of the stops as a function of the position along the gradient's line: one step
// between two stops, the steps stitched together for more.
std::string StopsFunction(const QGradientStops& stops) {
    // No stops give black and a single stop its own colour, each as a step between two equal
    // colours. The code below can then count on two stops or more.
    if (stops.isEmpty())
        return ColorStep(Qt::black, Qt::black);
    if (stops.size() == 1)
        return ColorStep(stops.first().second, stops.first().second);
    if (stops.size() == 2 && stops.first().first <= 0 && stops.last().first >= 1)
        return ColorStep(stops.first().second, stops.last().second);
    // Stops inside (0, 1) get a flat step to each end.
    QGradientStops all = stops;
    // Red at 0.25 and blue at 0.75 become four stops at 0, 0.25, 0.75 and 1: red stays flat up to
    // 0.25, blends to blue, then blue stays flat to the end.
    if (all.first().first > 0)
        all.prepend({0, all.first().second});
    if (all.last().first < 1)
        all.append({1, all.last().second});
    std::string functions, bounds, encode;
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        functions += ColorStep(all[i].second, all[i + 1].second);
        functions += ' ';
        encode += "0 1 ";
        // A stitching function takes one bound fewer than it has functions, so the first stop is
        // left out here and the last is never reached. The four stops above give three functions,
        // the bounds 0.25 and 0.75, and three pairs "0 1", which map each part onto its step's
        // whole domain.
        if (i > 0) {
            QKAppendPDFNumber(bounds, all[i].first, 4);
            bounds += ' ';
        }
    }
    return "<< /FunctionType 3 /Domain [0 1] /Functions [" + functions + "] /Bounds [" + bounds +
           "] /Encode [" + encode + "] >>";
}

} // namespace

QKPDFResources::QKPDFResources(QKPDFObjects& objects) : mObjects(objects) {}

const QKPDFResource& QKPDFResources::GetState(double fillAlpha, double strokeAlpha,
                                              std::string_view blendMode) {
    // The text of the entries is both the key of the map and the body of the object, so alphas
    // that are written alike share one state. Clamping comes first: an alpha of 1.2 finds the
    // state of 1.
    std::string entries = "/ca ";
    QKAppendPDFNumber(entries, std::clamp(fillAlpha, 0.0, 1.0));
    entries += " /CA ";
    QKAppendPDFNumber(entries, std::clamp(strokeAlpha, 0.0, 1.0));
    entries += " /BM ";
    QKAppendPDFName(entries, blendMode);
    const auto found = mStates.find(entries);
    if (found != mStates.end())
        return found->second;
    QKPDFResource state{"GS" + std::to_string(mStates.size() + 1), mObjects.Reserve()};
    mObjects.Write(state.mObject, "<< /Type /ExtGState " + entries + " >>");
    // The text moves into the map only after the object was written from it. References into an
    // unordered_map stay valid as it grows, so earlier results survive later calls.
    return mStates.emplace(std::move(entries), std::move(state)).first->second;
}

const QKPDFResource& QKPDFResources::GetImage(const QImage& image, qint64 key) {
    if (key != 0) {
        const auto found = mImages.find(key);
        if (found != mImages.end())
            return found->second;
    }
    QKPDFResource written;
    if (!image.isNull()) {
        written.mObject = WriteImage(image);
        written.mName = "Im" + std::to_string(++mImagesWritten);
    }
    // These results stay out of the map and share one member, so the reference returned holds only
    // until the next such call. A null image does not occupy its key: a real image can still be
    // stored under it later.
    if (key == 0 || image.isNull()) {
        mUnkeyedImage = std::move(written);
        return mUnkeyedImage;
    }
    return mImages.emplace(key, std::move(written)).first->second;
}

int QKPDFResources::WriteImage(const QImage& image) {
    const bool alpha = image.hasAlphaChannel();
    const bool grey = image.allGray();
    // Both formats fix the order of the bytes in memory as red, green, blue, whatever the
    // machine's byte order. RGBA8888 is also not premultiplied, so the colours are not darkened by
    // the alpha that goes into the mask.
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888
                                                      : QImage::Format_RGB888);
    const int width = pixels.width();
    const int height = pixels.height();
    const int channels = alpha ? 4 : 3;
    std::string colour, mask;
    colour.reserve(size_t(width) * size_t(height) * (grey ? 1 : 3));
    if (alpha)
        mask.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // Rows are padded to four bytes, so each is fetched by its number: three RGB pixels take 9
        // bytes but the row takes 12. The padding must not get into the stream.
        const uchar* line = pixels.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const uchar* pixel = line + size_t(x) * size_t(channels);
            if (grey) {
                // In a grey image the three components are equal, so the first stands for all. A
                // grey image of 3 by 2 pixels with alpha gives 6 bytes of colour and 6 of mask.
                colour += char(pixel[0]);
            } else {
                colour += char(pixel[0]);
                colour += char(pixel[1]);
                colour += char(pixel[2]);
            }
            if (alpha)
                mask += char(pixel[3]);
        }
    }
    const std::string size =
        "/Width " + std::to_string(width) + " /Height " + std::to_string(height);
    const int number = mObjects.Reserve();
    std::string entries = "/Type /XObject /Subtype /Image " + size + " /BitsPerComponent 8";
    entries += grey ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB";
    if (alpha) {
        // The mask is an image object of its own with the same size, and its stream is written
        // whole before that of the image that refers to it.
        const int maskNumber = mObjects.Reserve();
        mObjects.WriteStream(maskNumber,
                             "/Type /XObject /Subtype /Image " + size +
                                 " /BitsPerComponent 8 /ColorSpace /DeviceGray",
                             mask);
        entries += " /SMask " + QKPDFObjects::Reference(maskNumber);
    }
    mObjects.WriteStream(number, entries, colour);
    return number;
}

QKPDFResource QKPDFResources::AddShading(const QLinearGradient& gradient) {
    std::string body = "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [";
    for (const double value : {gradient.start().x(), gradient.start().y(),
                               gradient.finalStop().x(), gradient.finalStop().y()}) {
        QKAppendPDFNumber(body, value);
        body += ' ';
    }
    body += "] /Function " + StopsFunction(gradient.stops()) + " /Extend [true true] >>";
    // Nothing is looked up here: two calls with the same gradient write two objects under
    // different names.
    QKPDFResource shading{"Sh" + std::to_string(++mShadings), mObjects.Reserve()};
    mObjects.Write(shading.mObject, body);
    return shading;
}

std::string QKPDFPageResources::Write() const {
    std::string out = "<<";
    // A kind without names adds nothing, so a page that uses no resources gets an empty
    // dictionary. The maps keep names in text order, GS10 before GS2, so the same set is written
    // the same way whatever the order of drawing.
    const auto kind = [&out](const char* key, const std::map<std::string, int>& named) {
        if (named.empty())
            return;
        out += ' ';
        out += key;
        out += " <<";
        for (const auto& [name, object] : named) {
            out += ' ';
            QKAppendPDFName(out, name);
            out += ' ';
            out += QKPDFObjects::Reference(object);
        }
        out += " >>";
    };
    kind("/Font", mFonts);
    kind("/ExtGState", mStates);
    kind("/XObject", mImages);
    kind("/Shading", mShadings);
    out += " >>";
    return out;
}

// Only the page's names go: the objects stay in the document, and a later page can name them
// again.
void QKPDFPageResources::Clear() {
    mFonts.clear();
    mStates.clear();
    mImages.clear();
    mShadings.clear();
}
