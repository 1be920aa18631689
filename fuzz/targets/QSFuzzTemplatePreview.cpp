// The preview of a template file in the template chooser: any bytes read as a template give a
// description and the bytes of a picture, or none, and never more than the largest preview.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "dialogs/templates/QSTemplatePreviewMgr.h"
#include "xml/base/QSXMLBase85.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Gives the input to QSTemplatePreviewMgr::ReadPreview as the text of a template and checks the
// picture that comes back. The description is read but not checked. The seeds are one template
// from the source tree and short XML texts made here, whole, malformed or cut off.
constexpr const char* kTarget = "TemplatePreview";

// Binary mode keeps the file's bytes as they are. If the file does not open, the iterators meet
// the end at once and the seed is an empty string.
std::string ShippedTemplate() {
    std::ifstream in(std::filesystem::path(QS_SOURCE_DIR) /
                         "resources/Templates/Script/Screenplay.qsxt",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The description goes into the XML unescaped, so it must hold no markup characters.
std::string WithPreview(const std::string& description, const std::string& image) {
    return "<?xml version=\"1.0\" "
           "encoding=\"UTF-8\"?>\n<QuillstoneTemplate><Preview><Description>" +
           description + "</Description><Image>" + QSXMLBase85::Encode(image) +
           "</Image></Preview></QuillstoneTemplate>\n";
}

} // namespace

int QSFuzzTemplatePreview(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const QSTemplatePreview preview = QSTemplatePreviewMgr::ReadPreview(input);
        // No picture is a valid answer; one that is there must hold from 1 to kLargestPreview
        // bytes.
        if (preview.image)
            QSFuzzRequire(!preview.image->empty() &&
                              preview.image->size() <= QSTemplatePreviewMgr::kLargestPreview,
                          kTarget, "an empty or oversized picture came through");
    });
}

std::vector<QSFuzzSeed> QSFuzzTemplatePreviewSeeds() {
    // The picture seed is just the eight bytes of the PNG signature, with no image after them.
    return {
        {"shipped-screenplay-template", ShippedTemplate()},
        {"description-and-picture", WithPreview("A pilot in four acts", "\x89PNG\r\n\x1a\n")},
        {"description-only", "<QuillstoneTemplate><Preview><Description>Short film"
                             "</Description></Preview></QuillstoneTemplate>"},
        {"picture-not-base85", "<QuillstoneTemplate><Preview><Image>\x01\x02 <</Image></Preview>"
                               "</QuillstoneTemplate>"},
        {"cut-short", "<QuillstoneTemplate><Preview><Descri"},
    };
}
