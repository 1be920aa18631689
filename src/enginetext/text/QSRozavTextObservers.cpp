// The edit watchers of an engine text, each told once of every change of its characters.
#include "enginetext/text/QSRozavTextObservers.h"

#include "enginetext/text/QSTextEditWatcher.h"

#include <algorithm>

void QSRozavTextObservers::AddEditWatcher(QSTextEditWatcher* watcher) {
    if (std::find(mEditWatchers.begin(), mEditWatchers.end(), watcher) == mEditWatchers.end())
        mEditWatchers.push_back(watcher);
}

void QSRozavTextObservers::RemoveEditWatcher(QSTextEditWatcher* watcher) {
    mEditWatchers.erase(std::remove(mEditWatchers.begin(), mEditWatchers.end(), watcher),
                        mEditWatchers.end());
}

void QSRozavTextObservers::TellEditWatchers(int position, int lengthChange) {
    for (QSTextEditWatcher* watcher : mEditWatchers)
        watcher->TextEdited(mText, position, lengthChange);
}
