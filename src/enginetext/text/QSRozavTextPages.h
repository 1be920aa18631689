// The pages of one engine text, as the text's Pages(): the page of a position, the page count,
// whether a page is laid out, and the engine's page and visible areas. Pages are counted
// from 0.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "text/ranges/QSPositionSpec.h"

class QSRozavText;

class QSRozavTextPages {
public:
    explicit QSRozavTextPages(QSRozavText& text) : mText(text) {}
    QSRozavTextPages(const QSRozavTextPages&) = delete;
    QSRozavTextPages& operator=(const QSRozavTextPages&) = delete;

    // The page of the line that holds the position, laid out first when asked.
    int GetPageAt(const QSPositionSpec& position, bool layOut);
    // An empty text has one page. With paginate, the text is laid out to its end first.
    int GetPageCount(bool paginate);
    // Lays the text out in order until it reaches the page.
    bool IsPageLaidOut(int page);
    // Lays the text out up to the offset, the linked text first.
    void LayOutTo(int offset);
    QSGenericRect<int> GetPageAreaBounds();
    // The engine's visible area becomes the rectangle.
    void SetVisibleArea(const QSGenericRect<int>& rect);

private:
    QSRozavText& mText;
};
