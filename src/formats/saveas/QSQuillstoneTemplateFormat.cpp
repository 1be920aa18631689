/*
 * Saves through QSXMLFormat while a scope object holds the document's template flag at true, then
 * puts the earlier value back.
 */
#include "formats/saveas/QSQuillstoneTemplateFormat.h"

#include "core/documents/QSDocument.h"
#include "core/strings/QSStringResource.h"
#include "formats/saveas/QSXMLFormat.h"

namespace {

constexpr unsigned kNameResource = 232;

// The document marked a template for as long as it lives.
class StTemplateMark {
public:
    // The old flag is read in the initializer list, before the body overwrites it; a document that
    // already was a template therefore stays one.
    explicit StTemplateMark(QSDocument& document)
        : mDocument(document), mWasTemplate(document.IsTemplate()) {
        mDocument.SetTemplate(true);
    }
    ~StTemplateMark() { mDocument.SetTemplate(mWasTemplate); }
    StTemplateMark(const StTemplateMark&) = delete;
    StTemplateMark& operator=(const StTemplateMark&) = delete;

private:
    QSDocument& mDocument;
    bool mWasTemplate;
};

} // namespace

std::string QSQuillstoneTemplateFormat::GetFormatName() const {
    return QSStringResource(kNameResource).GetString();
}

void QSQuillstoneTemplateFormat::Export(QSDocument& document, const QSFileSpec& destination,
                                        bool flag) {
    // Needs a name: an unnamed temporary would restore the flag before Save runs.
    const StTemplateMark mark(document);
    QSXMLFormat().Save(document, destination, flag);
}
