// What reaches one engine text from the keyboard and the mouse: the keys it turns into edits and
// caret movements, the sentence capitaliser that typing feeds, the engine's mouse selection, and
// the mouse listener that holds what an embedded object asks to run at the release.
// Defined with the keys and the mouse (enginetext/input/QSRozavTextInput.cpp and
// QSRozavTextMouse.cpp).
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "enginetext/text/QSSentenceCapitalizer.h"

#include <cstdint>
#include <functional>
#include <string>

class QSKeyEvent;
class QSMouseEvent;
class QSRozavMouseListener;
class QSRozavText;

class QSRozavTextInput {
public:
    explicit QSRozavTextInput(QSRozavText& text) : mText(text) {}
    QSRozavTextInput(const QSRozavTextInput&) = delete;
    QSRozavTextInput& operator=(const QSRozavTextInput&) = delete;

    // --- Keys and caret movement.
    // The text's navigation first (the text's own, which derived texts refine), then the edit
    // of a key that no navigation handled; the event is marked handled.
    void KeyDown(QSKeyEvent& event);
    // The keys that move the selection without the engine; handled ones are marked.
    void HandleNavigationKey(QSKeyEvent& event);
    // Unit 0 by character, 1 by the engine's arrow, 2 by word, 3 to the line's ends, 6 to the
    // text's ends; direction 0 backward, 1 forward. Answers whether the selection moved.
    bool MoveSelection(int unit, int direction, bool extend);
    void DrawCaret();
    // From the start of the word before the selection to its end.
    QSGenericRange<int> GetWordBackwardRange();
    // From the selection's end to the end of the word after it.
    QSGenericRange<int> GetWordForwardRange();
    void DeleteWordBackward();
    void DeleteWordForward();
    // Feeds the key to the sentence capitaliser, which may turn it into its capital; a caret
    // that moved since the last key starts it again from the text before the caret.
    void FeedSentenceCapitalizer(QSKeyEvent& event, const QSGenericRange<int>& selection,
                                 const QSGenericRange<int>& paragraph);
    bool IsKeyInputBlocked() const { return mKeyInputBlocked; }
    void SetKeyInputBlocked(bool blocked) { mKeyInputBlocked = blocked; }

    // --- The mouse.
    // One click at a view point: the engine's mouse selection begins and ends there, on the
    // linked text first.
    void ClickSelect(const QSGenericPoint<int>& point);
    // One step of the engine's mouse selection at a view point: verb 0 begins it, 1 follows a
    // drag, 2 ends it; the modifiers are the engine's click modifiers. The linked text then
    // takes the same selection.
    void TrackMouseSelection(const QSGenericPoint<int>& point, int verb, int64_t modifiers);
    void SetMouseListener(QSRozavMouseListener* listener) { mMouseListener = listener; }
    QSRozavMouseListener* GetMouseListener() const { return mMouseListener; }
    // Work that a press on an embedded object leaves for the release, handed to the mouse
    // listener; dropped when the text has none.
    void SetOmittedSceneAction(std::function<void()> action);
    void SetMouseClickHandler(std::function<void(const QSMouseEvent&)> handler);
    void SetMouseDoubleClickHandler(std::function<void(const QSMouseEvent&)> handler);

private:
    // KeyDown's edit for a key that no navigation handled.
    void ApplyKey(QSKeyEvent& event);
    // The selection may take the font of the keyboard's language for the character typed;
    // answers the font it took, empty when it kept its own.
    std::string ApplyTypingFont(uint16_t character);

    QSRozavText& mText;
    QSRozavMouseListener* mMouseListener = nullptr;
    bool mKeyInputBlocked = false;
    QSSentenceCapitalizer mCapitalizer;
    // The selection start when the capitaliser was last fed; the next key follows it at + 1.
    int mCapitalizerOffset = -1;
};
