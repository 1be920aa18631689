// The clipboard form of a piece of script text: the engine scrap, plus what rebuilds the
// piece in another place or script: the source's elements, the speaker of copied dialogue,
// the paragraph runs, alternates and board links of the copied paragraphs, and the style of
// the last paragraph. Every position it keeps counts from the start of the scrap text.
#pragma once

#include "core/base/QSUUID.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/elements/QSElementList.h"
#include "script/notes/QSSPScrapNoteScrapItem.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "text/formats/QSStyleSheetID.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QSPositionSpec;
class QSRangeSpec;
class QSScript;
class QSSPText;

class QSSPScrapText : public QSRozavScrapText {
public:
    using PasteHandler = std::function<void(QSSPText& text, const QSGenericRange<int>& range)>;
    using AltTexts = std::unordered_map<int32_t, std::shared_ptr<QSRozavText>>;
    using ListItemLinks = std::list<std::pair<int32_t, QSUUID>>;

    // The keys of the stored members, in the order they are written.
    enum Key : int32_t {
        kElementsKey = 0,
        kSpeakerKey = 1,
        kNotesKey = 2,
        kAltTextsKey = 4,
        kListItemLinksKey = 6,
        kStoredStyleKey = 7,
        kParagraphDataKey = 8,
        kDeletionsKey = 9,
    };

    QSSPScrapText();
    ~QSSPScrapText() override;

    // --- Filling.
    // The script's elements, the speaker when the range needs one, and the runs of the
    // paragraphs the range holds whole; the scrap text takes the scrap's run manager.
    void SetState(const QSRangeSpec& range, QSScript* script);
    // Nothing when the id holds a text already.
    void AddAltText(int32_t id, const QSRozavText& text);
    void AddListItemLink(int32_t offset, const QSUUID& id) {
        mListItemLinks.emplace_back(offset, id);
    }
    // An id without a paragraph style takes its style id for both.
    void SetStoredStyle(const QSStyleSheetID& id);
    void SetStoredElement(const QSElement& element);
    void SetPasteHandler(int32_t paragraphStyleID, PasteHandler handler);
    // A tracked deletion at the location, counted from the start of the scrap text.
    void AddDeletion(int32_t revisionID, int32_t location) {
        mDeletions.AddDeletion(revisionID, location);
    }

    // --- Script notes whose anchors lie in the scrap, in the order they were copied.
    void AddNoteItem(QSSPScrapNoteScrapItem item) { mNoteItems.push_back(std::move(item)); }
    const std::vector<QSSPScrapNoteScrapItem>& GetNoteItems() const { return mNoteItems; }
    std::vector<QSSPScrapNoteScrapItem>& GetNoteItems() { return mNoteItems; }

    // --- Reading.
    QSElementList& GetElementList() { return mElementList; }
    const std::string& GetSpeakerName() const { return mSpeakerName; }
    void SetSpeakerName(const std::string& name) { mSpeakerName = name; }
    QSSPParagraphDataMgr& GetParagraphDataMgr() { return *mParagraphData; }
    const AltTexts& GetAltTexts() const { return mAltTexts; }
    const ListItemLinks& GetListItemLinks() const { return mListItemLinks; }
    ListItemLinks& GetListItemLinks() { return mListItemLinks; }
    const QSStyleSheetID& GetStoredStyle() const { return mStoredStyle; }
    QSDeletionMgr& GetDeletionMgr() { return mDeletions; }
    // The element of the scrap's list with the stored paragraph style; null for none.
    const QSElement* GetStoredElement() const;
    void CallPasteHandler(int32_t paragraphStyleID, QSSPText& text,
                          const QSGenericRange<int>& range) const;
    // Whether the scrap's paragraph at the position has an element of the type in the scrap's
    // own list.
    bool ParagraphHasElementType(const QSPositionSpec& position, int32_t type);

    // --- Transfer and paste.
    // Copies every placed run into the manager at the offset, calling the merger for each pair.
    void SetParagraphData(int offset, QSAbstractParagraphDataMgr& target,
                          const RunMerger& merge) override;
    // For a script text, the script's rules; for another text, the engine scrap's.
    int PrepareInsertionPoint(QSRozavText& target, int offset) override;
    // Inserts the breaks and the cue that pasted paragraphs need at the offset, and answers the
    // offset at which the scrap text is then inserted.
    int PreparePastePosition(QSSPText& target, int offset);
    // Inserts the speaker's cue as a Character paragraph at the offset.
    int InsertSpeakerCue(QSSPText& target, int offset);

    // The engine scrap's part, then the keyed members.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;
    std::vector<ReadFunctor> GetReadFunctors() override;
    std::vector<WriteFunctor> GetWriteFunctors() const override;

private:
    bool NeedsSpeaker(QSScript& script, const QSGenericRange<int>& range);

    QSElementList mElementList;
    std::string mSpeakerName;
    std::shared_ptr<QSSPParagraphDataMgr> mParagraphData;
    AltTexts mAltTexts;
    ListItemLinks mListItemLinks;
    QSStyleSheetID mStoredStyle{0, 0, true};
    std::unordered_map<int32_t, PasteHandler> mPasteHandlers;
    QSDeletionMgr mDeletions;
    std::vector<QSSPScrapNoteScrapItem> mNoteItems;
};
