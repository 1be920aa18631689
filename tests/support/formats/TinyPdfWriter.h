// Writes small PDF files for the tests of the PDF layer: pages of words in Helvetica at given
// positions (points from the page's bottom left, as PDF places them), a word turned a quarter
// when asked, and files embedded in the document.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qs::test {

// The baseline of the word starts at (mX, mY), and mSize is the font size in points. A turned word
// starts from the same point and runs up the page.
struct PdfWord {
    std::string mText;
    double mX = 0;
    double mY = 0;
    double mSize = 12;
    bool mTurned = false;
};

using PdfPage = std::vector<PdfWord>;

struct PdfAttachment {
    std::string mName;
    std::string mBytes;
};

inline std::string TinyPdf(const std::vector<PdfPage>& pages, double width = 612,
                           double height = 792,
                           const std::vector<PdfAttachment>& attachments = {}) {
    // Entry i of this list is written as object i + 1, and references are made from computed
    // numbers before their targets exist, so the order of the push_back calls must match those
    // numbers.
    std::vector<std::string> objects;
    std::string kids;
    // Objects 1 to 3 are the catalog, the page tree and the font; each page then takes two
    // numbers, itself and its content stream. Two pages get 4 and 6 with contents 5 and 7, so the
    // first attachment is 8 and its bytes are 9.
    const size_t firstPage = 4;
    for (size_t i = 0; i < pages.size(); ++i)
        kids += std::to_string(firstPage + 2 * i) + " 0 R ";
    std::string names;
    const size_t firstAttachment = firstPage + 2 * pages.size();
    for (size_t i = 0; i < attachments.size(); ++i)
        names += "(" + attachments[i].mName + ") " + std::to_string(firstAttachment + 2 * i) +
                 " 0 R ";
    objects.push_back(attachments.empty()
                          ? "<< /Type /Catalog /Pages 2 0 R >>"
                          : "<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles << /Names [" +
                                names + "] >> >> >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " +
                      std::to_string(pages.size()) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    char box[96];
    std::snprintf(box, sizeof box, "[0 0 %g %g]", width, height);
    for (size_t i = 0; i < pages.size(); ++i) {
        std::string content;
        // Every word has its own BT and ET. BT resets the text matrix, so Td counts from the
        // page's origin and not from the word before.
        for (const PdfWord& word : pages[i]) {
            char placement[128];
            if (word.mTurned)
                std::snprintf(placement, sizeof placement, "BT /F1 %g Tf 0 1 -1 0 %g %g Tm (",
                              word.mSize, word.mX, word.mY);
            else
                std::snprintf(placement, sizeof placement, "BT /F1 %g Tf %g %g Td (", word.mSize,
                              word.mX, word.mY);
            content += placement + word.mText + ") Tj ET\n";
        }
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox " + std::string(box) +
                          " /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                          std::to_string(firstPage + 2 * i + 1) + " 0 R >>");
        // A page without words still gets a stream, of length 0, which keeps the numbering in
        // step.
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "endstream");
    }
    for (size_t i = 0; i < attachments.size(); ++i) {
        objects.push_back("<< /Type /Filespec /F (" + attachments[i].mName + ") /EF << /F " +
                          std::to_string(firstAttachment + 2 * i + 1) + " 0 R >> >>");
        // The newline before endstream is not counted in Length, so a reader gets back exactly
        // mBytes.
        objects.push_back("<< /Type /EmbeddedFile /Length " +
                          std::to_string(attachments[i].mBytes.size()) + " >>\nstream\n" +
                          attachments[i].mBytes + "\nendstream");
    }
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at the object's number: the first is
        // at 9, just past the header line.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    // The count is one more than the objects because entry 0 heads the free list.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets) {
        // An entry must be exactly 20 bytes, which is why a space precedes the newline.
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace qs::test
