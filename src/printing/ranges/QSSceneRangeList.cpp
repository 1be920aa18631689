/*
 * A scene list passes through as text, then tokens, then scene labels, then page labels. Labels
 * rather than indexes travel between the last steps, so scenes that share a number are all found
 * again when their pages are collected. The constructors fix the numbers and labels, and the
 * lookups afterwards only read them, so a list does not follow later changes to the script.
 */
#include "printing/ranges/QSSceneRangeList.h"

#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

QSSceneRangeList::QSSceneRangeList(std::vector<std::string> sceneNumbers, PageLabels pageLabels)
    : mNumbers(std::move(sceneNumbers)),
      mNumbersInUse(mNumbers.begin(), mNumbers.end()),
      mPageLabels(std::move(pageLabels)) {
    // Scenes without a number put an empty text into the set. Removing it keeps the empty text
    // from counting as a number in use.
    mNumbersInUse.erase(std::string());
    // Labels are asked for once per scene of every range, so they are made once here.
    mLabels.reserve(mNumbers.size());
    // Each pass adds exactly one label, even an empty one, so mLabels and mNumbers share the same
    // indexes.
    for (size_t i = 0; i < mNumbers.size(); ++i) {
        if (!mNumbers[i].empty()) {
            mLabels.push_back(mNumbers[i]);
            continue;
        }
        // With the numbers "", "1", "" the first scene's position "1" is taken by the second
        // scene, so its label stays empty, while the third scene is labelled "3".
        std::string position = std::to_string(i + 1);
        mLabels.push_back(IsSceneNumberInUse(position) ? std::string() : std::move(position));
    }
}

namespace {
std::vector<std::string> SceneNumbersOf(const std::vector<QSScene>& scenes) {
    std::vector<std::string> numbers;
    numbers.reserve(scenes.size());
    for (const QSScene& scene : scenes)
        numbers.push_back(scene.GetSceneNumber());
    return numbers;
}

std::vector<QSScene> ScenesOf(QSScript& script) {
    std::vector<QSScene> scenes;
    const int count = script.GetSceneCount();
    // A negative count would turn into a huge size in the cast.
    scenes.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        scenes.push_back(script.GetScene(i));
    return scenes;
}
} // namespace

QSSceneRangeList::QSSceneRangeList(QSScript& script)
    : QSSceneRangeList(std::make_shared<const std::vector<QSScene>>(ScenesOf(script))) {}

// The lambda shares ownership of the copied scenes, so they live as long as the page lookup that
// reads them.
QSSceneRangeList::QSSceneRangeList(std::shared_ptr<const std::vector<QSScene>> scenes)
    : QSSceneRangeList(SceneNumbersOf(*scenes),
                       [scenes](size_t index) { return (*scenes)[index].GetPageNumberTexts(); }) {}

std::vector<std::string> QSSceneRangeList::SplitRangeList(const std::string& text,
                                                          const std::string& delimiters) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : text) {
        // Blanks are dropped before the delimiters are tested, so a blank never splits, even when
        // it is among the delimiters: "1 2,3" gives "12" and "3".
        if (c == ' ')
            continue;
        if (delimiters.find(c) != std::string::npos) {
            if (!piece.empty())
                pieces.push_back(std::move(piece));
            // A moved-from string has no specified content, so it is cleared before the next piece
            // starts.
            piece.clear();
            continue;
        }
        piece += c;
    }
    if (!piece.empty())
        pieces.push_back(std::move(piece));
    return pieces;
}

std::string QSSceneRangeList::GetSceneLabel(size_t scene) const {
    return scene < mLabels.size() ? mLabels[scene] : std::string();
}

bool QSSceneRangeList::IsSceneNumberInUse(const std::string& text) const {
    return mNumbersInUse.count(text) != 0;
}

// An empty text matches a scene without a number. SplitRangeList yields no empty pieces, so tokens
// taken from a list never ask for that.
bool QSSceneRangeList::HasSceneNumber(size_t scene, const std::string& text) const {
    return scene < mNumbers.size() && mNumbers[scene] == text;
}

bool QSSceneRangeList::SceneMatchesLabel(size_t scene, const std::string& text) const {
    if (HasSceneNumber(scene, text))
        return true;
    if (IsSceneNumberInUse(text))
        return false;
    return scene < mLabels.size() && mLabels[scene] == text;
}

size_t QSSceneRangeList::FindMatch(const std::string& text, bool fromBack) const {
    const size_t count = mNumbers.size();
    for (size_t step = 0; step < count; ++step) {
        // Counted from the back, step 0 of 4 scenes is index 3. When several scenes share a
        // number, the end of a range thus reaches the last of them.
        const size_t scene = fromBack ? count - 1 - step : step;
        if (SceneMatchesLabel(scene, text))
            return scene;
    }
    return count;
}

std::vector<std::string>
QSSceneRangeList::ExpandSceneRange(const std::vector<std::string>& parts) const {
    if (parts.empty())
        return {};
    const size_t count = mNumbers.size();
    // Only the outer parts count: "1-3-5" runs from 1 to 5, and the 3 is ignored.
    const size_t first = FindMatch(parts.front(), false);
    const size_t last = FindMatch(parts.back(), true);
    if (first == count && last == count)
        return {};
    if (first == count || last == count)
        return {GetSceneLabel(first == count ? last : first)};
    std::vector<std::string> labels;
    // The smaller index comes first whichever way the range was typed, so "5-2" gives the same
    // scenes as "2-5" where numbers are unique.
    for (size_t scene = std::min(first, last); scene <= std::max(first, last); ++scene)
        labels.push_back(GetSceneLabel(scene));
    return labels;
}

std::vector<std::string>
QSSceneRangeList::ExpandSceneTokens(const std::vector<std::string>& tokens) const {
    std::vector<std::string> labels;
    for (const std::string& token : tokens) {
        const std::vector<std::string> parts = SplitRangeList(token, "-");
        // A half-open token such as "5-" or "-5" splits into one part and counts as a single
        // scene; a lone "-" has no parts and is dropped.
        if (parts.size() == 1) {
            if (FindMatch(parts.front(), false) < mNumbers.size())
                labels.push_back(parts.front());
        } else if (parts.size() > 1) {
            const std::vector<std::string> range = ExpandSceneRange(parts);
            labels.insert(labels.end(), range.begin(), range.end());
        }
    }
    return labels;
}

std::set<std::string>
QSSceneRangeList::CollectPageLabels(const std::vector<std::string>& labels) const {
    // Scenes by label, so that a long list costs one pass over the scenes.
    std::multimap<std::string, size_t> scenesByLabel;
    for (size_t scene = 0; scene < mLabels.size(); ++scene)
        scenesByLabel.emplace(mLabels[scene], scene);
    // The set drops repeats, so "1-5, 3" looks scene 3 up once.
    const std::set<std::string> wanted(labels.begin(), labels.end());
    std::set<std::string> pages;
    for (const std::string& label : wanted) {
        const auto [from, to] = scenesByLabel.equal_range(label);
        for (auto it = from; it != to; ++it) {
            const std::set<std::string> ofScene = mPageLabels(it->second);
            pages.insert(ofScene.begin(), ofScene.end());
        }
    }
    return pages;
}

std::string QSSceneRangeList::ConvertSceneRangeToPageRange(const std::string& sceneList) const {
    const std::set<std::string> pages =
        CollectPageLabels(ExpandSceneTokens(SplitRangeList(sceneList, ", ")));
    std::string joined;
    for (const std::string& page : pages) {
        if (!joined.empty())
            joined += ',';
        joined += page;
    }
    return joined;
}

std::string ConvertSceneRangeToPageRange(const std::string& sceneList, QSScript& script) {
    return QSSceneRangeList(script).ConvertSceneRangeToPageRange(sceneList);
}
