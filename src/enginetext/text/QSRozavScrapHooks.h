// The steps of copy and paste through scraps that a kind of text refines. An engine text's
// scrapper takes its own steps until a text whose scraps carry more than the engine's installs
// hooks, which call the scrapper's own steps for the rest.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/textinterface/QSTextInterface.h"

#include <memory>

class QSMemObject;
class QSRangeSpec;
class QSRozavScrapBase;
class QSRozavScrapText;

class QSRozavScrapHooks {
public:
    virtual ~QSRozavScrapHooks() = default;

    // An empty scrap of the kind the text pastes; the source, when given, tells its kind.
    [[nodiscard]] virtual std::unique_ptr<QSRozavScrapText>
    NewScrap(const QSRozavScrapBase* source) = 0;
    // The scrap's text becomes a copy of the range, and its state the range's.
    virtual void PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                     bool restyle) = 0;
    // Inserts the source's text over the range, marked as the writer's addition when asked
    // while changes are tracked; answers the pasted range. The pass-through flag is for the
    // texts that refine the paste.
    virtual QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                          bool passThrough, bool track, int writerIndex) = 0;
    virtual QSGenericRange<int> PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                               bool flag) = 0;
    // Pastes the scrap over the range with smart spacing and paragraph-aware returns.
    virtual QSGenericRange<int> ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                           bool pasteFlag, bool postPasteFlag) = 0;
    // Smart spacing around the scrap's text before it is pasted at the offset, over the text
    // replaced up to the end given; answers the offset to paste at.
    virtual int PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd) = 0;
    // The pasted paragraphs take the formats their style sheets name in the text.
    virtual void PostPaste(QSRozavScrapText& scrap, int offset, bool flag) = 0;
    // Pastes the scrap the memory holds; data that holds no scrap throws "Corrupted file"
    // before the text changes.
    virtual QSGenericRange<int> PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) = 0;
    // Answers the range dropped. Items that cannot be read change nothing and beep.
    virtual QSGenericRange<int> DropText(const QSDragDataMap& data, int offset) = 0;
};
