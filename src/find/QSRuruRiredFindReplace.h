// The find and replace engine of the find window while a Ruru Rired pane is in front: it walks
// the beats of the active script's Ruru Rired in the order of their identifiers, searching in
// each first its title and then its content text, and puts the area of a hit into editing with
// the hit selected. The beat searched is always the board's selected one and the place inside
// it its card's selection, so the engine keeps no beat between searches.
#pragma once

#include "core/base/QSUUID.h"
#include "find/QSRozavFindReplace.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSDisplayBoard;
class QSItem;
class QSListItem;
class QSScript;

class QSRuruRiredFindReplace : public QSRozavFindReplace {
public:
    // Answers the script whose Ruru Rired is searched; null when there is none.
    using ScriptSource = std::function<QSScript*()>;

    // The display manager's active script unless a source is given.
    QSRuruRiredFindReplace();
    explicit QSRuruRiredFindReplace(ScriptSource script);

    // Only lets hits show their beat again.
    void Reset() override;
    bool Find(const std::string& text, bool matchCase, bool wholeWords, int direction,
              bool noWrap) override;
    bool Replace(const std::string& find, const std::string& replacement, int direction) override;
    // Empties the board's selection, so the walk starts at the first beat; hits show nothing.
    void SelectStart() override;
    bool IsWholeWordMatch(bool wholeWords, const QSGenericRange<int>& range) override;
    QSGenericRange<int> GetSelectionRange() override;
    void SetSelection(const QSRangeSpec& spec) override;
    bool ReplaceSelection(const std::string& replacement, const std::string& find) override;
    void BeginBatch() override;
    void EndBatch() override;
    // The current beat's content text.
    QSRozavText* GetRozavText() override;
    // The board's cards have no element filter to build.
    virtual void PrepareSearch() {}

    QSDisplayBoard* GetActiveRuruRired();
    std::shared_ptr<QSListItem> GetFirstBeat(int direction);
    // The selected beat, the selection reduced to it; with none, the first beat, selected.
    std::shared_ptr<QSListItem> GetCurrentBeat(int direction);
    std::shared_ptr<QSItem> GetCurrentBoardItem(int direction);
    // Puts the area of the key into editing unless the content was edited last; answers the
    // area now edited.
    std::string EnterArea(int direction, const std::string& key);
    bool FindInTitle(const std::string& find, bool matchCase, bool wholeWords, int direction);

private:
    // The board's identifiers, ordered by their bytes.
    std::vector<QSUUID> SortedIDs();
    // The beat's area of the key into editing with the selection.
    void EditArea(const std::shared_ptr<QSListItem>& beat, const std::string& key,
                  const QSGenericRange<int>& selection);
    // The content caret at its start and no editing state left on the card.
    void LeaveBeat(const std::shared_ptr<QSListItem>& beat);
    // The search cursor at the end of the current selection of the content text.
    void PlaceCursor();
    // The card's area id of the key; -2 when the card shows none.
    int AreaOf(QSItem& item, const std::string& key);
    // Searches the title, then the content, of each beat from the current one.
    bool WalkBeats(const std::string& text, bool matchCase, bool wholeWords, int direction);

    ScriptSource mScript;
    bool mSuppressShowItem = false;
    // The text whose drawing a batch suspended.
    std::weak_ptr<QSRozavText> mBatchText;
};
