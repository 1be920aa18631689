// Copy and paste of one engine text through scraps: copying a range into a scrap, pasting texts
// and scraps back with smart spacing and paragraph-aware returns, and the scroll to the pasted
// text that a reader holds back while it fills the text.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include "text/textinterface/QSTextInterface.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSMemObject;
class QSRangeSpec;
class QSRozavScrapText;
class QSRozavText;

class QSRozavTextScrapper {
public:
    explicit QSRozavTextScrapper(QSRozavText& text) : mText(text) {}
    QSRozavTextScrapper(const QSRozavTextScrapper&) = delete;
    QSRozavTextScrapper& operator=(const QSRozavTextScrapper&) = delete;

    // A new scrap of the range, of the kind the text pastes, whose source identity is the
    // text's.
    [[nodiscard]] std::unique_ptr<QSRozavScrapText> MakeScrap(const QSRangeSpec& range,
                                                              bool restyle);
    // The scrap's text becomes a copy of the range, and its state the range's.
    void PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range, bool restyle);
    // A new text holding the range with its styles and objects; an empty text for an empty
    // range. With restyle, the copy's adornment style is cleared.
    [[nodiscard]] std::unique_ptr<QSRozavText> CopyRangeToNewText(const QSRangeSpec& range,
                                                                  bool restyle);
    // Inserts an engine text's text over the range, marked as the writer's addition when asked
    // while changes are tracked; answers the pasted range, empty for another kind of source.
    QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range, bool track,
                                  int writerIndex);
    // The scrap's text through the text's PasteText, or the range when the scrap has none.
    QSGenericRange<int> PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                       bool flag);
    // Pastes the scrap over the range with smart spacing and paragraph-aware returns.
    QSGenericRange<int> ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                   bool pasteFlag, bool postPasteFlag);
    // Smart spacing around the scrap's text before it is pasted at the offset; answers the
    // offset to paste at.
    int PrePaste(QSRozavScrapText& scrap, int offset);
    // The pasted paragraphs take the formats their style sheets name in the text.
    void PostPaste(QSRozavScrapText& scrap, int offset);
    // The scrap the memory holds, of the kind of scrap its common part names; data that holds
    // none throws "Corrupted file".
    [[nodiscard]] std::unique_ptr<QSRozavScrapText> ReadScrap(QSMemObject& memory);
    // Reads the scrap in the memory and pastes it over the range. Data that holds no scrap
    // throws "Corrupted file" before the text changes.
    QSGenericRange<int> PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range);
    // The dropped image files at the offset, then this program's scrap after them, else the
    // plain text; answers the range dropped, a caret at the offset when nothing was. Items
    // that cannot be read beep and leave the text as it was.
    QSGenericRange<int> DropText(const QSDragDataMap& data, int offset);

    // While a reader fills the text, the scroll to the selection that ends each paste is held
    // back and only the last is made when the filling ends: each would lay the text out to its
    // end again, on pages nobody sees yet. Ending makes the held-back scroll when asked, and
    // forgets it otherwise (a failed read leaves nothing to scroll to).
    void DeferPasteScrolls() { mPasteScrollDeferred = true; }
    bool ArePasteScrollsDeferred() const { return mPasteScrollDeferred; }
    void EndDeferredPasteScrolls(bool scroll);

    // The clipboard types a drop or paste into the text may carry, the most wanted first.
    const std::vector<std::string>& GetAcceptedDropTypes() const { return mAcceptedDropTypes; }
    void SetAcceptedDropTypes(std::vector<std::string> types) {
        mAcceptedDropTypes = std::move(types);
    }

private:
    // Each image file becomes a picture of two units at the offset; answers the offset after
    // them. A file that holds no picture raises, and the pictures inserted before it stay.
    int InsertDroppedImages(const std::vector<std::string>& paths, int offset);

    QSRozavText& mText;
    bool mPasteScrollDeferred = false;
    std::vector<std::string> mAcceptedDropTypes;
    // The selection of the last paste whose scroll was held back.
    std::optional<QSGenericRange<int>> mDeferredPasteScroll;
};
