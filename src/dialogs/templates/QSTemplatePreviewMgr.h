// The template chooser's cache of template previews: each template's "Preview" element, with
// its "Description" text and the bytes of its "Image", read once per path.
#pragma once

#include <map>
#include <memory>
#include <string>

struct QSTemplatePreview {
    std::string description;
    // Null when the template has none, or more than kLargestPreview bytes of it.
    std::shared_ptr<const std::string> image;
};

class QSTemplatePreviewMgr {
public:
    // Template files and preview images larger than this give no preview.
    static constexpr size_t kLargestPreview = 8u << 20;

    // Empty for a template without a preview, or one that cannot be read.
    std::string GetDescription(const std::string& path);
    std::shared_ptr<const std::string> GetPreviewImage(const std::string& path);

    // The preview of a template's bytes; never raises.
    static QSTemplatePreview ReadPreview(const std::string& bytes);

private:
    const QSTemplatePreview& Get(const std::string& path);

    std::map<std::string, QSTemplatePreview> mPreviews;
};
