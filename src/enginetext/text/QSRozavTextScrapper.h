// Copy and paste of one engine text through scraps: copying a range into a scrap, pasting texts
// and scraps back with smart spacing and paragraph-aware returns, and the scroll to the pasted
// text that a reader holds back while it fills the text.
// Defined with the scraps (enginetext/scrap/QSRozavTextScrapper.cpp).
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "enginetext/text/QSRozavScrapHooks.h"
#include "text/textinterface/QSTextInterface.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSMemObject;
class QSRangeSpec;
class QSRozavScrapBase;
class QSRozavScrapText;
class QSRozavText;

class QSRozavTextScrapper : public QSRozavScrapHooks {
public:
    explicit QSRozavTextScrapper(QSRozavText& text) : mText(text) {}
    QSRozavTextScrapper(const QSRozavTextScrapper&) = delete;
    QSRozavTextScrapper& operator=(const QSRozavTextScrapper&) = delete;

    // The steps that texts refine: the scrapper's own until a kind of text installs its
    // hooks. The text's calls of the same names go through the hooks, and the steps call the
    // text's, so that the hooks refine them throughout.
    QSRozavScrapHooks& GetHooks() { return *mHooks; }
    // The hooks stay installed until they give the scrapper back its own steps.
    void SetHooks(QSRozavScrapHooks& hooks) { mHooks = &hooks; }

    // A new scrap of the range, of the kind the text pastes, whose source identity is the
    // text's.
    [[nodiscard]] std::unique_ptr<QSRozavScrapText> MakeScrap(const QSRangeSpec& range,
                                                              bool restyle);
    // An engine scrap, whatever the source.
    [[nodiscard]] std::unique_ptr<QSRozavScrapText>
    NewScrap(const QSRozavScrapBase* source) override;
    void PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                             bool restyle) override;
    // A new text holding the range with its styles and objects; an empty text for an empty
    // range. With restyle, the copy's adornment style is cleared.
    [[nodiscard]] std::unique_ptr<QSRozavText> CopyRangeToNewText(const QSRangeSpec& range,
                                                                  bool restyle);
    // Inserts an engine text's text over the range, marked as the writer's addition when asked
    // while changes are tracked; answers the pasted range, empty for another kind of source.
    QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                  bool passThrough, bool track, int writerIndex) override;
    // The scrap's text through the text's PasteText, or the range when the scrap has none.
    QSGenericRange<int> PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                       bool flag) override;
    QSGenericRange<int> ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                   bool pasteFlag, bool postPasteFlag) override;
    // The replaced end does not matter to the engine's spacing.
    int PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd) override;
    void PostPaste(QSRozavScrapText& scrap, int offset, bool flag) override;
    // The scrap the memory holds, of the kind of scrap its common part names; data that holds
    // none throws "Corrupted file".
    [[nodiscard]] std::unique_ptr<QSRozavScrapText> ReadScrap(QSMemObject& memory);
    // Reads the scrap in the memory and pastes it over the range.
    QSGenericRange<int> PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) override;
    // The dropped image files at the offset, then this program's scrap after them, else the
    // plain text; answers a caret at the offset when nothing was dropped.
    QSGenericRange<int> DropText(const QSDragDataMap& data, int offset) override;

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
    QSRozavScrapHooks* mHooks = this;
    bool mPasteScrollDeferred = false;
    std::vector<std::string> mAcceptedDropTypes;
    // The selection of the last paste whose scroll was held back.
    std::optional<QSGenericRange<int>> mDeferredPasteScroll;
};
