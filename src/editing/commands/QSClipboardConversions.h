// The conversions between the clipboard's RTF and the script scrap. They need the platform's
// attributed strings, so the application installs them in QSAbstractSingleton<
// QSClipboardConversions>; without one, the clipboard's RTF is passed over.
#pragma once

#include <string>

class QSRozavScrapText;

class QSClipboardConversions {
public:
    virtual ~QSClipboardConversions() = default;

    // When the general clipboard holds RTF and no script scrap: the RTF is read into a rich text
    // (with the elements its paragraphs name when asked to map them), and a scrap of the whole
    // text joins the RTF on the clipboard. Answers whether it did. Throws "Corrupted file" for
    // RTF that cannot be read, and leaves the clipboard as it was.
    virtual bool AddClipboardScrap(bool useElementMapping) = 0;
    // The RTF of the scrap's text with the names of its paragraphs' elements, as UTF-8.
    virtual std::string MakeRTFFromScrap(QSRozavScrapText& scrap) = 0;
};
