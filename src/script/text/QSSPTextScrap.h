// Copy, cut, paste and drops of a script text: script scraps carry the elements, runs and speaker
// of what was copied, and a paste gives the pasted paragraphs their elements. The script text
// owns one, which serves as the hooks of its engine scrapper while it lives; it keeps the state
// of the paste under way and the paste command's snapshot of the selection.
// Defined with the scrap (script/scrap/QSSPTextScrap.cpp, QSSPTextPasteSelection.cpp and
// QSSPTextDrop.cpp).
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRange.h"
#include "enginetext/text/QSRozavScrapHooks.h"
#include "text/textinterface/QSTextInterface.h"

#include <cstdint>
#include <memory>

class QSAbstractParagraphRun;
class QSMemObject;
class QSRangeSpec;
class QSRozavScrapBase;
class QSRozavScrapText;
class QSRozavText;
class QSSPScrapText;
class QSSPText;
struct QSPasteSelectionInfo;
struct QSSPTextPasteState;

class QSSPTextScrap : public QSRozavScrapHooks {
public:
    static constexpr const char* kScrapPasteCommand = "ScrapPaste";
    static constexpr const char* kPasteTextCommand = "PasteText";
    static constexpr const char* kScrapMemoryPasteCommand = "ScrapMemoryPaste";
    static constexpr const char* kListItemScrapPasteCommand = "ListItemScrapPaste";

    explicit QSSPTextScrap(QSSPText& text);
    ~QSSPTextScrap() override;
    QSSPTextScrap(const QSSPTextScrap&) = delete;
    QSSPTextScrap& operator=(const QSSPTextScrap&) = delete;

    // --- Copy and cut.
    // A script scrap, of the source's kind when one is given.
    [[nodiscard]] std::unique_ptr<QSRozavScrapText>
    NewScrap(const QSRozavScrapBase* source) override;
    // After a cut copied the range and before it deletes it: the notes anchored inside the
    // range go with its text, each as the "DeleteScriptNote" command; the clipboard keeps a copy,
    // which a paste brings back as a note.
    void PrepareCut(const QSRangeSpec& range);
    // Only a script scrap can take a range of script text.
    void PrepareTextForScrap(QSRozavScrapText& scrap, const QSRangeSpec& range,
                             bool restyle) override;

    // --- Paste.
    // The "ScrapPaste" command.
    QSGenericRange<int> ScrapPaste(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                   bool pasteFlag, bool postPasteFlag) override;
    // The "PasteText" command; with strip, the source's trailing white space stays behind.
    QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range, bool strip,
                                  bool mark, int writerIndex) override;
    // The scrap's text keeps its trailing white space, unless it is pasted into an empty text.
    QSGenericRange<int> PasteScrapText(QSRozavScrapText& scrap, const QSRangeSpec& range,
                                       bool flag) override;
    int PrePaste(QSRozavScrapText& scrap, int offset, int replacedEnd) override;
    void PostPaste(QSRozavScrapText& scrap, int offset, bool flag) override;
    // Maps the scrap's paragraph styles onto this script's elements by name, ignoring case;
    // an element the script lacks is added to it.
    void BuildElementMap(QSSPScrapText& scrap);

    // --- Paste from the clipboard's memory and drops.
    // The "ScrapMemoryPaste" command; refused, it answers the resolved range.
    QSGenericRange<int> PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) override;
    // A board item's text from memory, as the "ListItemScrapPaste" command; refused, it answers
    // the resolved range.
    QSGenericRange<int> PasteListItemFromMemory(QSMemObject& memory, const QSRangeSpec& range);
    // Script text (no dual dialogue in edit closes meanwhile), else the board items of an item
    // box moved to the offset, else the engine text's drop. Items that cannot be read change
    // nothing and beep.
    QSGenericRange<int> DropText(const QSDragDataMap& data, int offset) override;
    // The text of a board item at the selection, marked as an addition while changes are
    // tracked; each of its paragraphs takes the first element whose format it has, else the
    // type (0: the element at the selection when the selection reaches the text's end). Without
    // newParagraph a paragraph with text at the selection is split first; with it, the first
    // pasted paragraph continues that paragraph's element unless its left indent is 0.
    QSGenericRange<int> DropItemRozavText(QSRozavText& itemText, const QSUUID& itemID, int32_t type,
                                          bool newParagraph);
    // The board item with the identifier at the caret: its title as a paragraph of its own,
    // then, for an item whose element opens a scene or a deeper outline level, its content in
    // the paragraphs after it; the scene it makes takes the item's colour. The element is the
    // one of the item's style, else Outline 1, else Action; a title whose element has outline
    // level 0 or 1 goes in alone, with no element given. Answers the range of what went in,
    // the invalid range for an identifier that names no item.
    QSGenericRange<int> DropListItem(const QSUUID& id);

    // --- The paste command's snapshot of the selection, from SavePasteSelection until
    // ClearPasteSelection. Without one the ranges are invalid, the type 0 and the tests false.
    void SavePasteSelection();
    void ClearPasteSelection();
    QSGenericRange<int> GetPasteSelectionRange() const;
    // The paragraph, return included, that holds the selection's start.
    QSGenericRange<int> GetPasteParagraphRange() const;
    int32_t GetPasteElementType() const;
    bool PasteStartsParagraph() const;
    bool PasteEndsParagraph() const;
    // Neither starts nor ends the paragraph.
    bool PasteInsideParagraph() const;

private:
    // A pasted paragraph's alternates become the script's own under new ids, its current one
    // kept within them; an id whose text the scrap lacks gets an empty alternate.
    void AdoptPastedAlternates(const QSSPScrapText& scrap, QSAbstractParagraphRun& from,
                               QSAbstractParagraphRun& to);

    QSSPText& mText; // owns this
    std::unique_ptr<QSSPTextPasteState> mPasteState;
    std::unique_ptr<QSPasteSelectionInfo> mPasteSelection;
};
