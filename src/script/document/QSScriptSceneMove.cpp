// A scene moved to another place of its script through the script's own copy and paste, so
// that its paragraphs keep their elements, runs and board links.
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/text/QSSPText.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"

bool QSScriptUtils::MoveScene(QSScript& script, int sceneIndex, int destination) {
    const std::shared_ptr<QSSPText>& text = script.GetSPText();
    if (!text || sceneIndex < 0 || sceneIndex >= script.GetSceneCount())
        return false;
    const QSGenericRange<int> scene = script.GetScene(sceneIndex).GetRange();
    const int length = text->GetTextLength();
    if (!scene.IsValid() || scene.start >= scene.end || destination < 0 || destination > length)
        return false;
    // Before or after the scene leaves it where it is.
    if (destination >= scene.start && destination <= scene.end)
        return false;
    const std::unique_ptr<QSRozavScrapText> scrap =
        text->GetScrapper().MakeScrap(QSRangeSpec(scene.start, scene.end), false);
    if (!scrap)
        return false;
    const auto returnAt = [&text](int offset) {
        return offset >= 0 && text->GetCharAtPosition(QSPositionSpec(offset)) == '\r';
    };
    // The last paragraph has no end of its own: the scene that leaves it takes the return
    // before it, and one that follows it is given one.
    const bool sceneEnds = returnAt(scene.end - 1);
    const bool textEnds = returnAt(length - 1);
    int at = destination;
    if (at == length && !textEnds) {
        text->InsertText("\r", QSRangeSpec(at, at), true, false);
        ++at;
    }
    const int before = text->GetTextLength();
    // The copy goes in first, so that a refused paste loses nothing.
    text->ScrapPaste(*scrap, QSRangeSpec(at, at), false, true);
    const int pasted = text->GetTextLength() - before;
    if (pasted <= 0) {
        if (at != destination)
            text->DeleteText(QSRangeSpec(destination, at), 0);
        return false;
    }
    // What follows the copy starts a paragraph of its own.
    if (at + pasted < text->GetTextLength() && !returnAt(at + pasted - 1))
        text->InsertText("\r", QSRangeSpec(at + pasted, at + pasted), true, false);
    const int shift = at <= scene.start ? text->GetTextLength() - length : 0;
    QSGenericRange<int> old(scene.start + shift, scene.end + shift);
    if (!sceneEnds && old.start > 0)
        --old.start;
    const int whole = text->GetTextLength() - (old.end - old.start);
    text->DeleteText(QSRangeSpec(old.start, old.end), 0);
    // The text keeps the return of a first paragraph deleted whole: it goes as well.
    if (text->GetTextLength() > whole && returnAt(old.start))
        text->DeleteText(QSRangeSpec(old.start, old.start + 1), 0);
    const int now = text->GetTextLength();
    if (!textEnds && now > 0 && returnAt(now - 1))
        text->DeleteText(QSRangeSpec(now - 1, now), 0);
    script.RebuildSceneList();
    return true;
}
