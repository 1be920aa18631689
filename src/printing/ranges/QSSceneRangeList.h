// Scene lists as the print dialog takes them ("1-5, 7", "12A-14"), turned into the page list of
// every page the chosen scenes touch. Scene numbers and page labels are texts compared exactly:
// "12a" is not scene "12A", and labels sort as bytes ("10" before "2").
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QSScene;
class QSScript;

// The scenes of a script in document order, each known by its index in the list.
class QSSceneRangeList {
public:
    // The page labels of the scene at an index.
    using PageLabels = std::function<std::set<std::string>(size_t index)>;

    // The scene numbers in order (empty for a scene without one) and their page labels.
    QSSceneRangeList(std::vector<std::string> sceneNumbers, PageLabels pageLabels);
    // The script's scene list as it is now.
    explicit QSSceneRangeList(QSScript& script);

    // The page labels of every page the listed scenes touch, joined by "," in byte order;
    // empty when the list names no scene.
    std::string ConvertSceneRangeToPageRange(const std::string& sceneList) const;

    // The text without its blanks (U+0020 only), split at any of the delimiters, without empty
    // pieces.
    static std::vector<std::string> SplitRangeList(const std::string& text,
                                                   const std::string& delimiters);
    // The labels of the scenes each token names: a single scene, or every scene between the
    // two ends of a range; tokens that name nothing are dropped.
    std::vector<std::string> ExpandSceneTokens(const std::vector<std::string>& tokens) const;
    // The labels of the scenes from the first part's scene to the last part's, in either order;
    // only the end that was found when the other is not.
    std::vector<std::string> ExpandSceneRange(const std::vector<std::string>& parts) const;
    // The scene's number, else its position from 1 unless another scene is numbered so; empty
    // then, and for an index outside the list.
    std::string GetSceneLabel(size_t scene) const;
    // The text names the scene numbered so; when no scene is, the scene whose label it is.
    bool SceneMatchesLabel(size_t scene, const std::string& text) const;
    bool IsSceneNumberInUse(const std::string& text) const;
    bool HasSceneNumber(size_t scene, const std::string& text) const;
    // The page labels of every scene whose label is one of the labels.
    std::set<std::string> CollectPageLabels(const std::vector<std::string>& labels) const;

    size_t GetSceneCount() const { return mNumbers.size(); }

private:
    // Over a copy of the script's scene list, which the labels and pages read alike.
    explicit QSSceneRangeList(std::shared_ptr<const std::vector<QSScene>> scenes);

    // The first scene that matches, from the front or from the back; the count when none does.
    size_t FindMatch(const std::string& text, bool fromBack) const;

    std::vector<std::string> mNumbers;
    std::set<std::string> mNumbersInUse;
    std::vector<std::string> mLabels;
    PageLabels mPageLabels;
};

// The page list that prints the scenes of the list in the script.
std::string ConvertSceneRangeToPageRange(const std::string& sceneList, QSScript& script);
