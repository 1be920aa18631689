// The clipboard form of a piece of engine text: a text of its own holding the copied
// characters with their styles, the smart copy-paste state of the copied range, and the
// kind of its producer.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "enginetext/scrap/QSRozavScrapBase.h"
#include "enginetext/scrap/QSSmartCopyPasteState.h"

#include <cstdint>
#include <functional>
#include <memory>

class QSAbstractParagraphDataMgr;
class QSAbstractParagraphRun;
class QSRozavText;

class QSRozavScrapText : public QSRozavScrapBase {
public:
    // Source kinds the scrap itself tells apart: board-item texts and other applications'
    // clipboard data, whose scraps are partial exactly when they are part of their text.
    static constexpr int32_t kOrdinarySource = 1;
    static constexpr int32_t kItemTextSource = 3;
    static constexpr int32_t kForeignSource = 6;

    using RunMerger = std::function<void(QSAbstractParagraphRun& from, QSAbstractParagraphRun& to)>;

    QSRozavScrapText();
    ~QSRozavScrapText() override;

    // Null while no text is set; the scrap co-owns the text.
    QSRozavText* GetText() const { return mText.get(); }
    const std::shared_ptr<QSRozavText>& GetSharedText() const { return mText; }
    void SetText(std::shared_ptr<QSRozavText> text) { mText = std::move(text); }

    QSSmartCopyPasteState GetSmartCopyPasteState() const { return mState; }
    void SetSmartCopyPasteState(const QSSmartCopyPasteState& state) { mState = state; }
    bool StartsAtParagraphStart() const { return mState.mStartsAtParagraphStart; }
    bool EndsAtParagraphEnd() const { return mState.mEndsAtParagraphEnd; }
    bool StartsWithReturn() const { return mState.mStartsWithReturn; }
    bool IsWholeSentence() const { return mState.mWholeSentence; }
    bool NeedsWhitespaceTrim() const { return mState.mEndsWithReturn; }

    int32_t GetSourceKind() const { return mSourceKind; }
    void SetSourceKind(int32_t kind) { mSourceKind = kind; }
    // Set when a paste put a space in front of the scrap's text.
    bool LeadingSpaceAdded() const { return mLeadingSpaceAdded; }
    void SetLeadingSpaceAdded(bool added) { mLeadingSpaceAdded = added; }
    // Where the copy command took the scrap from; never stored.
    struct SourceRange {
        QSRozavText* mText = nullptr; // not owned
        QSGenericRange<int> mRange;
        bool mFlag = false;
    };
    const SourceRange& GetSourceRange() const { return mSourceRange; }
    void SetSourceRange(QSRozavText* text, const QSGenericRange<int>& range, bool flag) {
        mSourceRange = {text, range, flag};
    }

    // A piece of a paragraph rather than whole paragraphs.
    bool IsPartialParagraph() const;
    // The text loses its trailing tabs, returns and spaces, and no longer ends with a return.
    void TrimTrailingWhitespace();
    // Makes the target ready for a paste of whole paragraphs at the offset, and answers the
    // offset at which the scrap is then pasted.
    virtual int PrepareInsertionPoint(QSRozavText& target, int offset);
    // Copies the scrap's paragraph data into another manager; the engine scrap has none.
    virtual void SetParagraphData(int, QSAbstractParagraphDataMgr&, const RunMerger&) {}

    // Reading starts from a fresh, empty text.
    void Read(QSIStream& stream) override;
    // Only a scrap with a text can be written.
    void Write(QSOStream& stream) const override;

protected:
    QSSmartCopyPasteState& State() { return mState; }

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    QSSmartCopyPasteState mState;
    std::shared_ptr<QSRozavText> mText;
    int32_t mSourceKind = kOrdinarySource;
    bool mLeadingSpaceAdded = false;
    SourceRange mSourceRange;
};
