// Turns a screenplay printed to PDF back into a plain text that keeps each line's indentation as
// spaces, for the plain-text import's PDF layout to recognise, and recovers what the pages
// carried outside the body: the running header and footer, with the place of the page number,
// and the lines of the title page and of the front-matter pages after it.
#pragma once

#include "document/QSSPDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct QSPdfDocument;
class QSRozavText;

class QSPDFImporterHelper {
public:
    // PDF files larger than this are refused before they are opened.
    static constexpr int64_t kLargestPdf = int64_t(256) * 1024 * 1024;
    // Stands, inside a header or footer word, where the page number's changing digit was.
    static constexpr const char* kPageNumberPlaceholder = "InsertEmbeddedPageNumber";

    // The script text of the PDF. A PDF that cannot be opened, is protected by a password,
    // forbids copying its text, holds no text at all or is larger than the limit throws a
    // QSException saying so.
    static std::string ImportFromMemory(const char* bytes, size_t length, std::string& header,
                                        std::string& footer, std::vector<QSTitlePageItem>& items);
    static std::string ExtractScriptText(QSPdfDocument* document, std::string& header,
                                         std::string& footer,
                                         std::vector<QSTitlePageItem>& items);

    // The first of pages 1 to 3 (short of the last page) whose first word stands between the
    // top and the middle of the page; -1 when none does.
    static int FindTitlePage(QSPdfDocument* document);
    static std::vector<int> FindFrontMatterPages(QSPdfDocument* document, int titlePage);
    static void ReadTitlePage(std::vector<QSTitlePageItem>& items, QSPdfDocument* document,
                              int page, bool appended, int pageOffset);

    // The header's lower edge: 0 (short documents) or -1 (longer ones) when there is none.
    static double FindHeader(QSPdfDocument* document, std::string& header);
    static double FindHeaderByPageNumber(QSPdfDocument* document, std::string& header);
    // The footer's upper edge; -1 when there is none.
    static double FindFooter(QSPdfDocument* document, std::string& footer, int firstPage);

    static std::string GetPageText(QSPdfDocument* document, int page,
                                   std::string& accumulated, double& rightEdge, bool& narrowed,
                                   double pageRightEdge, double headerEdge, double footerEdge,
                                   bool& joined);
    // A speech that ends the accumulated text with "(MORE)" continues where the page resumes it
    // under its repeated cue.
    static void JoinContinuedDialogue(std::string& accumulated, std::string& page, bool& joined);
    // Lines holding nothing but an indented revision mark go.
    static std::string RemoveRevisionMarkLines(const std::string& text);

    static int GetNumWordsInString(const std::string& line);
    // The text of the current word list's word; empty when there is no such word.
    static std::string GetWordText(QSPdfDocument* document, int index);
    static void RemoveLast(std::string& text, const std::string& what);
    static bool IsRomanNumeral(const std::string& text);

    static void ApplyHeader(QSSPDocument& document, const std::string& header);
    static void ApplyFooter(QSSPDocument& document, const std::string& footer);
    static void ApplyTitlePage(QSSPDocument& document, const std::vector<QSTitlePageItem>& items);

private:
    static void InsertWithPageNumber(QSRozavText& text, const std::string& string,
                                     size_t position);
};
