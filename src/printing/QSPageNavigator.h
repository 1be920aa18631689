// The pages a print job prints, chosen by a page-range text that the user typed ("1-3, 5 12A-"),
// and the walk through them, front to back or back to front.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QSRozavText;

class QSPageNavigator {
public:
    // One flag per page of the count. An empty range text chooses every page; otherwise the
    // text's pages are left out and the range's items chosen, each label read as the text reads
    // its page numbers ("12", "12A" for a locked page): a label chooses its page, two
    // labels joined by "-" every page between them in either order, a leading "-" from the first
    // page and a trailing "-" to the last; commas and blanks separate items. A range that cannot
    // be read keeps the pages chosen before the fault, and GetError says what was wrong. The
    // walk then starts on the first chosen page (the last one when reversed).
    QSPageNavigator(int count, bool reverse, const std::string& rangeText, QSRozavText& text);
    virtual ~QSPageNavigator() = default;

    // Goes to the first chosen page, or the last one when reversed; to none when none is chosen.
    void Start();
    // Goes to the page, or past it to the next chosen one when skip is set and the page is left
    // out; to none for an index outside the pages.
    void GoTo(int index, bool skip);
    // Steps to the next chosen page in the walk's direction; to none past the end.
    void Next();
    bool HasPage() const { return mCurrent != -1; }
    // -1 when there is none.
    int GetCurrentPage() const { return mCurrent; }

    int CountSelected() const;
    // Indices outside the pages are ignored, and ranges are cut to the pages.
    void Select(int index);
    void Deselect(int index);
    void SelectRange(int first, int last);
    void DeselectRange(int first, int last);
    bool IsSelected(int index) const;

    // Empty unless the range text could not be read.
    std::string GetError() const { return mError; }

private:
    static constexpr int32_t kSelected = 0;
    static constexpr int32_t kLeftOut = 1;

    int GetCount() const { return static_cast<int>(mFlags.size()); }
    void SetRange(int first, int last, int32_t flag);
    void Parse(std::string_view range, QSRozavText& text, int textPages);
    // Takes the label at the start of the range; false, with the error set, when none of the
    // text's pages has that label.
    bool ReadPage(std::string_view& range, QSRozavText& text, int textPages, int& page);

    std::vector<int32_t> mFlags;
    int mCurrent = 0;
    bool mReverse;
    std::string mError;
};
