// The margins page of the page layout window: the window answers the four margins in points
// and the paper's name, and Save applies them to the text.
#pragma once

#include <cstdint>
#include <string>

class QSMultiPageText;

class QSDocumentMarginsPage {
public:
    // The least height, in points, that the margins must leave for the text on the paper.
    static constexpr int kLeastTextHeight = 72;

    // The text is not owned.
    explicit QSDocumentMarginsPage(QSMultiPageText& text) : mText(text) {}
    virtual ~QSDocumentMarginsPage() = default;

    virtual int32_t GetTopMargin() = 0;
    virtual int32_t GetBottomMargin() = 0;
    virtual int32_t GetHeaderMargin() = 0;
    virtual int32_t GetFooterMargin() = 0;
    virtual std::string GetPaperName() = 0;

    // The four margins in points.
    struct Margins {
        int32_t mTop = 0;
        int32_t mBottom = 0;
        int32_t mHeader = 0;
        int32_t mFooter = 0;
    };

    // Margins and paper into the text, which is laid out again: a known paper name takes that
    // paper's size, any other the print settings' default paper.
    static void ApplyMargins(QSMultiPageText& text, const Margins& margins,
                             const std::string& paperName);

    // Whether the top and bottom margins leave at least an inch of text on the chosen paper.
    bool LeavesTextHeight();
    // Margins and paper into the text, which is paginated again; then the header and footer
    // check against the default printer's printable area, skipped when there is no printer.
    void Save();

protected:
    QSMultiPageText& mText;
};
