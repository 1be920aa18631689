// The per-kind half of completion: how a kind of paragraph divides into parts (a scene heading
// into intro, location and time of day, a cue into name and extension, a transition or any other
// paragraph as one part), which list belongs to the part under the caret, where a part ends, how
// text goes in at a part's end, and how the untyped rest of the candidate is drawn after the
// caret. The manager keeps one session per kind and makes the one for the caret's paragraph
// current.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "script/elements/QSRavuzArazLists.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSElement;
class QSRavuzArazMgrImp;
class QSSPText;
class QSTextElement;
class QSTextKeyEvent;

// One of a text's six lists, or none.
class QSRavuzArazListRef {
public:
    QSRavuzArazListRef() = default;
    explicit QSRavuzArazListRef(const std::vector<QSCharacter>& characters)
        : mCharacters(&characters) {}
    explicit QSRavuzArazListRef(const std::vector<QSRavuzArazListItem>& items) : mItems(&items) {}

    explicit operator bool() const { return mCharacters || mItems; }
    // The entries, in list order, that start with the typed text (all for an empty one); none
    // when the only one is the typed text.
    std::vector<QSRavuzArazListItem> GetMatches(const std::string& typed, bool allCaps) const;
    // The first entry that starts with the typed text; empty when none does.
    std::string GetFirstMatch(const std::string& typed) const;

private:
    const std::vector<QSCharacter>* mCharacters = nullptr;
    const std::vector<QSRavuzArazListItem>* mItems = nullptr;
};

class QSRavuzArazSession {
public:
    // The lists as sessions number them.
    enum ListIndex : int32_t {
        kNoList = -1,
        kCharacters = 0,
        kExtensions = 1,
        kSceneIntros = 2,
        kLocations = 3,
        kTimesOfDay = 4,
        kTransitions = 5,
        kWholeParagraph = 6
    };

    explicit QSRavuzArazSession(QSRavuzArazMgrImp& mgr) : mMgr(mgr) {}
    virtual ~QSRavuzArazSession() = default;
    QSRavuzArazSession(const QSRavuzArazSession&) = delete;
    QSRavuzArazSession& operator=(const QSRavuzArazSession&) = delete;

    // Idle, no text, no cycle, handled.
    virtual void Reset();
    // A new text resets the session first.
    virtual void SetText(QSSPText* text);
    virtual int32_t GetCurrentPart() = 0;
    virtual int32_t GetDefaultPart() = 0;
    virtual QSRavuzArazListRef GetList(int32_t listIndex) = 0;
    // The parser of the paragraph at the caret.
    virtual std::unique_ptr<QSTextElement> CreateElement();
    virtual bool HandleKey(const QSTextKeyEvent&) { return false; }
    virtual std::string GetPartText();
    virtual bool HasGuess() { return false; }
    virtual bool HandleTab(const QSTextKeyEvent&) { return false; }
    virtual bool AcceptGuess() { return false; }
    virtual bool HandleReturn() { return false; }
    virtual std::string GetGuess() { return {}; }
    virtual void SetGuess(const std::string&) {}
    virtual void AppendPartSeparator(std::string&) {}
    virtual void MakeGuess() {}
    virtual bool IsCaretAtParagraphEnd() { return false; }
    virtual bool KeepsTrailingSpaces() { return false; }

    void SetState(int32_t state) { mState = state; }
    void SetListIndex(int32_t index) { mListIndex = index; }
    const QSElement* GetElement();
    int32_t GetElementType();
    void UpdateListIndex() { mListIndex = GetCurrentPart(); }
    void UpdateListIndexForNextPart();
    QSRavuzArazListRef GetCurrentList() { return GetList(GetCurrentPart()); }
    // The text offset where the part at the caret ends.
    int GetPartEndOffset(bool keepSpaces);
    bool IsCaretAtPartEnd();
    // Replaces the selection as one undo step and tells the text's observers.
    void InsertText(const std::string& text);
    void InsertAtPartEnd(std::string text);
    void InsertSceneHeadingSeparator();
    // Queues the drawing of the completion after the caret for the text's next drawing pass.
    void DrawMatchOnScreen();
    // Where the completion is drawn: from the end of the typed part to the page's right edge,
    // as high as the line.
    QSGenericRect<int> GetMatchArea();
    // A Command key or a function key ends what the session shows.
    void Finish();

    // The caret and its paragraph in the text: offset, paragraph start and the caret counted from
    // it.
    int GetCaret() const;
    int GetParagraphStart() const;

    int32_t mState = 0;
    int mLastCaretOffset = -1;
    QSSPText* mText = nullptr;
    int32_t mCycleCount = 0;
    char16_t mFirstTypedChar = 0;
    bool mHandled = true;
    std::string mMatchText;
    int32_t mListIndex = kNoList;

protected:
    QSRavuzArazLists* GetLists() const;
    // Draws the rest of the match now, on the text's surface.
    void DrawMatch();

    QSRavuzArazMgrImp& mMgr;
};

// Any paragraph but a heading, a cue or a transition: nothing completes.
class QSDefaultRavuzArazSession : public QSRavuzArazSession {
public:
    using QSRavuzArazSession::QSRavuzArazSession;
    int32_t GetCurrentPart() override { return kNoList; }
    int32_t GetDefaultPart() override { return kNoList; }
    QSRavuzArazListRef GetList(int32_t) override { return {}; }
};

// The whole paragraph completes from the transitions.
class QSTransitionRavuzArazSession : public QSRavuzArazSession {
public:
    using QSRavuzArazSession::QSRavuzArazSession;
    int32_t GetCurrentPart() override { return kTransitions; }
    int32_t GetDefaultPart() override { return kNoList; }
    QSRavuzArazListRef GetList(int32_t listIndex) override;
    std::unique_ptr<QSTextElement> CreateElement() override;
    bool IsCaretAtParagraphEnd() override;
};

// The intro, location and time of day, each from its list, with the separators between.
class QSSceneHeadingRavuzArazSession : public QSRavuzArazSession {
public:
    using QSRavuzArazSession::QSRavuzArazSession;
    int32_t GetCurrentPart() override;
    int32_t GetDefaultPart() override;
    QSRavuzArazListRef GetList(int32_t listIndex) override;
    std::unique_ptr<QSTextElement> CreateElement() override;
    std::string GetPartText() override;
    bool HandleTab(const QSTextKeyEvent& event) override;
    void AppendPartSeparator(std::string& text) override;
    bool IsCaretAtParagraphEnd() override;
    bool KeepsTrailingSpaces() override { return true; }
};
