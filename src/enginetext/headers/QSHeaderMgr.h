// The header and footer of a paged text: their texts, whether each is drawn (on the first page
// too), the number of the first page and the room each takes on a page.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <memory>
#include <optional>

class QSRozavText;

class QSHeaderMgr : public QSStreamObject {
public:
    QSHeaderMgr();
    ~QSHeaderMgr() override;
    QSHeaderMgr(const QSHeaderMgr&) = delete;
    QSHeaderMgr& operator=(const QSHeaderMgr&) = delete;

    // Takes the other manager's settings and copies of its texts; null clears everything.
    void CopyFrom(const QSHeaderMgr* other);

    bool GetDrawHeader() const { return mDrawHeader; }
    void SetDrawHeader(bool draw) { mDrawHeader = draw; }
    bool GetDrawFooter() const { return mDrawFooter; }
    void SetDrawFooter(bool draw) { mDrawFooter = draw; }
    bool GetHeaderOnFirstPage() const { return mHeaderOnFirstPage; }
    void SetHeaderOnFirstPage(bool draw) { mHeaderOnFirstPage = draw; }
    bool GetDrawFooterOnFirstPage() const { return mFooterOnFirstPage; }
    void SetDrawFooterOnFirstPage(bool draw) { mFooterOnFirstPage = draw; }
    // Zero-based: the first page shows GetFirstPage() + 1.
    int GetFirstPage() const { return mFirstPage; }
    // A page below 0 is taken as 0.
    void SetFirstPage(int page);

    // Null until made; the manager owns them.
    QSRozavText* GetHeaderText() const { return mHeaderText.get(); }
    QSRozavText* GetFooterText() const { return mFooterText.get(); }
    // The text, made when there is none yet, to be edited in place.
    QSRozavText& GetOrMakeHeaderText();
    QSRozavText& GetOrMakeFooterText();
    // A fresh copy of the header (footer), laid out in the rectangle; an empty text when there
    // is none. The caller owns it.
    [[nodiscard]] std::unique_ptr<QSRozavText> NewHeaderText(const QSGenericRect<int>& rect) const;
    [[nodiscard]] std::unique_ptr<QSRozavText> NewFooterText(const QSGenericRect<int>& rect) const;
    // The header (footer) becomes a copy of the text, with its formats.
    void SetHeaderText(QSRozavText& text);
    void SetFooterText(QSRozavText& text);

    // The height the laid-out header (footer) takes across the page area; 0 without text.
    // Measured once per page area and edit of the text.
    int GetHeaderHeight(const QSGenericRect<int>& pageArea);
    int GetFooterHeight(const QSGenericRect<int>& pageArea);

    // The colours reach the texts there are and those made later.
    void SetBackgroundColor(const QSColor& color);
    void SetForegroundColor(const QSColor& color);

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    // One measured height, kept for the page area and the text's change count it was taken at.
    struct HeightCache {
        QSGenericRect<int> mArea;
        int64_t mChangeCount = -1;
        const QSRozavText* mText = nullptr;
        int mHeight = 0;
    };

    std::unique_ptr<QSRozavText> MakeText() const;
    std::unique_ptr<QSRozavText> CopyText(QSRozavText* text, const QSGenericRect<int>& rect) const;
    // Gives each paragraph of the copy the format of the source's paragraph at its offsets.
    static void CopyParagraphFormats(QSRozavText& source, QSRozavText& copy);
    int MeasureHeight(QSRozavText* text, HeightCache& cache, const QSGenericRect<int>& pageArea);
    void ApplyColors(QSRozavText& text) const;

    bool mDrawHeader = true;
    bool mDrawFooter = true;
    bool mHeaderOnFirstPage = false;
    bool mFooterOnFirstPage = true;
    int32_t mFirstPage = 0;
    std::unique_ptr<QSRozavText> mHeaderText;
    std::unique_ptr<QSRozavText> mFooterText;
    std::optional<QSColor> mBackgroundColor;
    std::optional<QSColor> mForegroundColor;
    HeightCache mHeaderHeight;
    HeightCache mFooterHeight;
};
