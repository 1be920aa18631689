// The engine text laid out on pages of paper: page data with margins and the header manager,
// the paper, page numbers, the watermark and the three views (page, normal and speed view).
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "enginetext/pages/QSMultiPageData.h"
#include "enginetext/pages/QSPaper.h"
#include "enginetext/text/QSRozavText.h"

#include <functional>
#include <memory>
#include <string>

class QSHeaderDisplayObject;
class QSWatermark;

class QSMultiPageText : public QSRozavText {
public:
    using PageNumberFormatter = std::function<std::string(int)>;
    using PageNumberParser = std::function<int(const std::string&)>;

    // Without a paper entry, the paper of the default printer. The flag makes the scroller
    // observe the text's scroll limits.
    QSMultiPageText(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget,
                    const QSPaperEntry* paper = nullptr, bool observeScrolling = true);
    ~QSMultiPageText() override;
    QSMultiPageText* AsMultiPageText() override { return this; }

    // --- Stored form: the engine text's, then the page data.
    void ReadTextData(QSIStream& stream) override;
    void WriteTextData(QSOStream& stream) const override;

    // --- The hidden paginated copy that answers page questions in speed view.
    virtual void CreateLinkedText();
    virtual void UpdateLinkedText();

    // --- Colours: the header manager's follow the text's.
    void SetBackgroundColor(const QSColor& color) override;
    void SetForegroundColor(const QSColor& color) override;
    virtual QSColor GetPageSurroundColor();
    virtual QSColor GetPageEdgeColor();
    virtual QSColor GetPageColor(int page);
    virtual QSColor GetAlternatePageColor(int page);

    // --- Page numbers as the user sees them: the page index plus the first page plus 1.
    int ParsePageNumber(const std::string& text) override;
    std::string FormatPageNumberAt(QSRozavText& text, const QSPositionSpec& position) override;
    std::string FormatPageNumber(int page) override;
    void SetPageNumberFormatter(PageNumberFormatter formatter, PageNumberParser parser);

    // --- The watermark.
    std::string GetWatermarkText() override;
    void SetWatermarkText(const std::string& text, bool notify) override;
    QSWatermark& GetWatermark() const { return *mWatermark; }

    // --- Outputs: a plain paged text is never printed or exported as such.
    virtual bool IsPDFOutput() { return false; }
    virtual bool IsPrintOutput() { return false; }
    bool ShowsMisspellings() override {
        return !Drawing().IsPrinting() && !IsPDFOutput() && !IsPrintOutput();
    }
    virtual bool UsesPageColorsInOutput() { return false; }
    virtual bool IsPrintOptionSet() { return false; }

    // --- Views.
    // Keeps the origin of the engine page area and answers the page-area bounds.
    virtual QSGenericRect<int> CachePageAreaOrigin();
    virtual void SetPageView();
    bool IsPageView() const { return mPageData.mViewMode == QSMultiPageData::kPageView; }
    virtual void SetSpeedView();
    bool IsSpeedView() const { return mPageData.mViewMode == QSMultiPageData::kSpeedView; }
    virtual void SetNormalView();
    bool IsNormalView() const { return mPageData.mViewMode == QSMultiPageData::kNormalView; }
    // Turns the engine's pagination on or off and lays the text out again.
    virtual void UpdatePageLayout(bool paginate);
    // Called after the paper or the view changed.
    virtual void PageSetupChanged() {}
    // Whether the engine lays the text out in pages: the paginated copy's answer in speed view.
    bool IsPaginated();

    // --- Drawing on screen: inside a drawing pass and outside printing and output, the text
    // is drawn through a buffer over the graphics, on its background when paginated.
    void DrawInGraphics(QSGraphics& graphics) override;

    // --- Drawing pages, the engine's procedures calling. Answers false when the text is not
    // paginated, for the engine to draw the page.
    bool DrawPage(QSGraphics& graphics, int page, const QSGenericRect<int>& rect,
                  bool lastPage) override;
    // What the text adds to the page around its text, drawn with the page on screen and on paper
    // alike, before the page's header and footer: nothing for a plain paged text.
    virtual void DrawPageDecorations(QSGraphics&, int, const QSGenericRect<int>&) {}
    // The header and footer of the page, where the graphics' clip meets them.
    virtual void DrawHeaderFooterAreas(QSGraphics& graphics, int page,
                                       const QSGenericRect<int>& rect);
    // Into its rectangle, for the zero-based page, when the page shows it.
    virtual void DrawHeader(QSGraphics& graphics, const QSGenericRect<int>& rect, int page);
    void DrawFooter(QSGraphics& graphics, const QSGenericRect<int>& rect, int page);
    // The page rectangle moved down by the header margin, with the height.
    QSGenericRect<int> GetHeaderRect(const QSGenericRect<int>& page, int height);
    // Ending the footer margin above the page's bottom.
    QSGenericRect<int> GetFooterRect(const QSGenericRect<int>& page, int height);
    bool IsHeaderShown();
    bool IsFooterShown();

    // --- Headers and footers.
    QSHeaderMgr& GetHeaderMgr() { return mPageData.mHeaderMgr; }
    // Fills the copy's labels, found in the header (footer) it was made from, with their text
    // for the page, and gives it the page's colours.
    void PrepareHeaderText(QSRozavText& copy, QSRozavText* source, int page);
    // A new display object for the header field kind over this text; the caller owns it.
    [[nodiscard]] virtual std::unique_ptr<QSHeaderDisplayObject> NewHeaderDisplayObject(int kind);
    // The distance from the paper's top (bottom) edge to the text, leaving the header (footer)
    // the room it takes.
    virtual int GetTextTop();
    virtual int GetTextBottom();
    // 0 in speed view or for a part that is not drawn.
    void GetHeaderFooterHeights(int& header, int& footer);
    // After the scroller brought the caret into view from the earlier scroll position, goes on
    // by half a view in the direction it scrolled.
    void ScrollTowardsPoint(const QSGenericPoint<int>& earlier) override;
    // The room a dual dialogue open for editing at the offset takes below its line; a plain
    // paged text has none.
    virtual int GetDualDialogueEditSpace(int) { return 0; }

    // --- Margins in points: a linked paged text answers for them; in speed view they are 0.
    int GetTopMargin();
    int GetBottomMargin();
    int GetHeaderMargin();
    int GetFooterMargin();
    void SetTopMargin(int points);
    void SetBottomMargin(int points);
    void SetHeaderMargin(int points);
    void SetFooterMargin(int points);
    int GetRawTopMargin() const { return mPageData.mTopMargin; }
    int GetRawBottomMargin() const { return mPageData.mBottomMargin; }
    int GetRawHeaderMargin() const { return mPageData.mHeaderMargin; }
    int GetRawFooterMargin() const { return mPageData.mFooterMargin; }

    // --- Paper, in inches; in speed view the paginated copy's.
    const std::string& GetPaperName() const;
    double GetPaperWidth() const;
    double GetPaperHeight() const;
    // An entry of exactly that size (name), or the default printer's paper.
    void SetPaperSize(double width, double height);
    void SetPaperName(const std::string& name);
    // The page-area bounds of the paginated copy, else of this text.
    QSGenericRect<int> GetLayoutPageAreaBounds();

private:
    void DrawPageFrame(QSGraphics& graphics, int page, const QSGenericRect<int>& rect,
                       bool lastPage);
    void PaintMarginBands(QSGraphics& graphics, const QSGenericRect<int>& rect,
                          const QSColor& color);
    void DrawHeaderText(QSGraphics& graphics, const QSGenericRect<int>& rect, int page,
                        QSRozavText* source, std::unique_ptr<QSRozavText> copy);
    // The linked text when it is a paged text (any, or the paginated copy only).
    QSMultiPageText* GetLinkedPagedText() const;
    QSMultiPageText* GetLinkedPaginatedText() const;
    void InstallPageProcedures();
    void ApplyPaperEntry(const QSPaperEntry& paper);
    // The cached origin with the paper's size in points; the engine page area in speed view.
    QSGenericRect<int> PaperRect();
    void ApplyPaper(const QSGenericRect<int>& rect);
    void SetView(int32_t mode);
    using MarginField = int32_t QSMultiPageData::*;
    int GetMargin(MarginField field, int (QSMultiPageText::*getter)());
    void SetMargin(MarginField field, void (QSMultiPageText::*setter)(int), int points);

    QSMultiPageData mPageData;
    QSGenericPoint<int> mPageAreaOrigin;
    PageNumberFormatter mFormatter;
    PageNumberParser mParser;
    std::string mPaperName;
    double mPaperWidth = 0;
    double mPaperHeight = 0;
    std::unique_ptr<QSWatermark> mWatermark;
    bool mDrawEndOfPageLine = false;
};
