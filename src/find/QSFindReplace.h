// The state and algorithms that every find and replace engine shares: find with the whole-word
// test and one wrap-around, replace, replace all, and the forward and backward searches. The
// engine reaches its text only through the accessors that the engines of each kind of text
// implement, and asks at the ends of the text through four hooks.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <array>
#include <string>

class QSRangeSpec;

// Offsets are UTF-16 units; patterns are UTF-8. Main thread only.
class QSFindReplace {
public:
    static constexpr int kForward = 0;
    static constexpr int kBackward = 1;

    QSFindReplace() = default;
    QSFindReplace(const QSFindReplace&) = delete;
    QSFindReplace& operator=(const QSFindReplace&) = delete;
    virtual ~QSFindReplace() = default;

    // The cursor at the end of the selection, the end limit at the text's end, no count and no
    // wrap asked for.
    virtual void Reset();
    // Selects and shows the next match from the cursor. At the end of the text it asks, through
    // the hooks, whether to go on from the other end, and does so once.
    virtual bool Find(const std::string& text, bool matchCase, bool wholeWords, int direction,
                      bool noWrap);
    // Replaces the selection when it is the find text; the cursor and end limit follow the
    // change. True for any find text that is not empty.
    virtual bool Replace(const std::string& find, const std::string& replacement, int direction);
    // Replaces every match from the text's start; answers the number of replacements made.
    virtual int ReplaceAll(const std::string& find, const std::string& replacement, bool matchCase,
                           bool wholeWords);
    // The offset where the next match starts, or -1.
    virtual int Search(std::string text, bool matchCase, int direction);
    // Where a kind of text holds texts of its own, the engine searches them here too.
    virtual int FindIncludingEmbeddedRefs(std::string text, bool matchCase, int direction);
    virtual void SelectStart();
    virtual bool IsWholeWordMatch(bool wholeWords, const QSGenericRange<int>& range) = 0;
    virtual QSGenericRange<int> GetDocumentRange() = 0;
    virtual unsigned short GetCharAt(int offset) = 0;
    // The units of [start, end), as GetCharAt gives them; the searches read the text so, a
    // stretch at a time.
    virtual std::u16string GetChars(int start, int end);
    virtual QSGenericRange<int> GetSelectionRange() = 0;
    virtual void SetSelection(const QSRangeSpec& spec) = 0;
    // True when the selection was replaced; a selection that is not the find text, or one the
    // text refuses to change, stays as it is.
    virtual bool ReplaceSelection(const std::string& replacement, const std::string& find) = 0;
    // Called when a search finds nothing; a hook that sets the wrap request makes Find go on
    // from the other end.
    virtual void ReachedDocumentEnd() {}
    virtual void ReachedDocumentStart() {}
    virtual void ReachedRangeEnd() {}
    virtual void ReachedRangeStart() {}
    virtual void ShowSelection() = 0;
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    virtual int SearchBackward(std::string text, bool matchCase);

    int GetPosition() const { return mPosition; }
    int GetReplaceCount() const { return mReplaceCount; }
    bool IsWrapRequested() const { return mWrapRequested; }
    void SetWrapRequested(bool requested) { mWrapRequested = requested; }

protected:
    // The cursor and searched range for a pass from the other end; answers the new cursor.
    int PrepareWrap(int direction);
    // The skip distances of the folded pattern.
    void BuildSkipTable(const std::basic_string<unsigned short>& pattern);

    int mPosition = -1;
    QSGenericRange<int> mSearchRange{-1, -1, false};
    int mEndLimit = -1;
    // Indexed by the low byte of a folded unit: the distance from the pattern's end of the last
    // unit with that byte. Units that share a byte share the smaller distance, which only
    // shortens a shift.
    std::array<int, 256> mSkipTable{};
    int mReplaceCount = 0;
    bool mWrapRequested = false;
};
