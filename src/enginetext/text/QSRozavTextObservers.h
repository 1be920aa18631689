// Who hears of one engine text's changes, as the text's Observers(): its header and footer
// dialog, its listener and edit watchers, the manager of its per-paragraph data, the gatherer
// and delegate of the edit under way, and the adjuster of the ranges it deletes.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <functional>
#include <memory>
#include <vector>

class QSAbstractParagraphDataMgr;
class QSHeaderDialog;
class QSRozavText;
struct QSRozavTextDelegate;
class QSTextEditWatcher;
class QSTextListener;
class StGatherTextChanges;

// Lets an owner see, and change, every range before the text deletes it.
struct QSDeleteRangeAdjuster {
    std::function<void(QSRozavText& text, QSGenericRange<int>& range)> mHandler;
};

class QSRozavTextObservers {
public:
    explicit QSRozavTextObservers(QSRozavText& text) : mText(text) {}
    QSRozavTextObservers(const QSRozavTextObservers&) = delete;
    QSRozavTextObservers& operator=(const QSRozavTextObservers&) = delete;

    // The header and footer dialog that edits the text, and the listener told of its changes;
    // neither is owned, and each is null unless set.
    QSHeaderDialog* GetHeaderDialog() const { return mHeaderDialog; }
    void SetHeaderDialog(QSHeaderDialog* dialog) { mHeaderDialog = dialog; }
    QSTextListener* GetTextListener() const { return mTextListener; }
    void SetTextListener(QSTextListener* listener) { mTextListener = listener; }
    // Watchers of the text's characters, told of every change with its place; a watcher added
    // twice is told once, and removes itself before it goes.
    void AddEditWatcher(QSTextEditWatcher* watcher);
    void RemoveEditWatcher(QSTextEditWatcher* watcher);
    // Called by the engine's change notice after each change of the characters.
    void TellEditWatchers(int position, int lengthChange);

    // A manager that keeps data per paragraph of the text (a scrap's runs) and hears of every
    // change of its characters; the text shares it.
    void SetParagraphDataMgr(std::shared_ptr<QSAbstractParagraphDataMgr> manager) {
        mParagraphDataMgr = std::move(manager);
    }
    // The manager SetParagraphDataMgr gave the text; null when none.
    QSAbstractParagraphDataMgr* GetInstalledParagraphDataMgr() const {
        return mParagraphDataMgr.get();
    }
    // The scope that gathers the text's edits for its processors while it is filled; null
    // when there is none.
    StGatherTextChanges* GetTextChangeGatherer() const { return mTextChangeGatherer; }
    void SetTextChangeGatherer(StGatherTextChanges* gatherer) { mTextChangeGatherer = gatherer; }
    // The delegate of the edit being bookkept; none once the call that made it has ended.
    std::shared_ptr<QSRozavTextDelegate> GetRozavTextDelegate() const { return mDelegate.lock(); }
    void SetRozavTextDelegate(std::weak_ptr<QSRozavTextDelegate> delegate) {
        mDelegate = std::move(delegate);
    }
    // The adjuster the text's deletions consult; none unless set, or once its owner is gone.
    std::shared_ptr<QSDeleteRangeAdjuster> GetDeleteRangeAdjuster() const {
        return mDeleteRangeAdjuster.lock();
    }
    void SetDeleteRangeAdjuster(std::weak_ptr<QSDeleteRangeAdjuster> adjuster) {
        mDeleteRangeAdjuster = std::move(adjuster);
    }

private:
    QSRozavText& mText;
    QSHeaderDialog* mHeaderDialog = nullptr;       // not owned
    QSTextListener* mTextListener = nullptr;       // not owned
    std::vector<QSTextEditWatcher*> mEditWatchers; // not owned
    std::shared_ptr<QSAbstractParagraphDataMgr> mParagraphDataMgr;
    StGatherTextChanges* mTextChangeGatherer = nullptr; // not owned
    std::weak_ptr<QSRozavTextDelegate> mDelegate;
    std::weak_ptr<QSDeleteRangeAdjuster> mDeleteRangeAdjuster;
};
