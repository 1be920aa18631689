// Typing in a script text: the mouse and the keys completion looks at, each typed key as the
// "CharTyped" command, the element shortcuts, Return, the delete keys and the punctuation that
// make scene headings and transitions, the element changes they make and the macros they play.
// The script text owns one and routes its key and mouse overrides here; it keeps what a key's
// edit gives back to its paragraph and the macro an alias proposed.
// Defined with the typing (the QSSPText*.cpp files of script/typing).
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/text/QSMacroObject.h"
#include "text/formats/QSStyleSheetID.h"

#include <cstdint>
#include <memory>
#include <string>

class QSElement;
class QSKeyEvent;
class QSMouseEvent;
class QSPositionSpec;
class QSSPText;
class QSTextKeyEvent;
struct par_info;

class QSSPTextTyping {
public:
    static constexpr const char* kCharTypedCommand = "CharTyped";
    // Completion's look at a key before and after the text handles it.
    static constexpr const char* kRavuzArazPreCharTypedCommand = "RavuzArazPreCharTyped";
    static constexpr const char* kRavuzArazPostCharTypedCommand = "RavuzArazPostCharTyped";

    explicit QSSPTextTyping(QSSPText& text);
    ~QSSPTextTyping();
    QSSPTextTyping(const QSSPTextTyping&) = delete;
    QSSPTextTyping& operator=(const QSSPTextTyping&) = delete;

    // --- Mouse and typed keys.
    // False while the text is not active or no RavuzAraz lists take the event.
    bool HandleMouseEvent(const QSMouseEvent& event);
    // Around a typed key's edit: when the selection runs over a paragraph's return, the
    // paragraph where it began keeps its style sheet and format.
    void WillReplaceSelection();
    void DidReplaceSelection();
    // Whether typing completes paragraphs of the type: the "RavuzArazEnabled" command, then the
    // lists' switch for scene headings, transitions and cues; false for any other type.
    bool IsRavuzArazEnabledFor(int32_t type);
    // After the selection's paragraph took another element: an empty paragraph is offered the
    // completion of cues (the next speaker guessed) when that completion is on; answers whether
    // it is on.
    bool OfferCharacterRavuzAraz();
    // The nearest cue before the position, walking back paragraph by paragraph from the one that
    // holds it: its start (-1 when the start of the text is passed), its name (without its
    // extension when asked), and whether an action or a scene heading lay between.
    struct CharacterCue {
        int mStart = -1;
        std::string mName;
        bool mPassedAction = false;
        bool mPassedSceneHeading = false;
    };
    CharacterCue FindPreviousCharacterCue(int position, bool removeParenthetical);

    // --- Typing: each key is the "CharTyped" command. Element shortcuts, Return, the delete
    // keys and the punctuation that makes scene headings and transitions come before the
    // engine text's own keys; a join by a delete key leaves one element on the paragraph.
    // Completion's look at a key before the text handles it, in an active text; true, with the
    // event eaten, when completion took the key.
    bool BeforeKeyForRavuzAraz(QSKeyEvent& event);
    // Completion's look at a key once the text has handled it, or left it to completion.
    void AfterKeyForRavuzAraz(QSKeyEvent& event);
    void KeyDown(QSKeyEvent& event);
    void HandleNavigationKey(QSKeyEvent& event);
    void DidHandleKey(QSKeyEvent& event);
    // Each answers whether it consumed the key.
    bool HandleElementShortcut(QSTextKeyEvent& event);
    bool HandleReturnKey(QSTextKeyEvent& event);
    bool HandleDeleteKey(QSTextKeyEvent& event);
    bool HandlePunctuationKey(QSTextKeyEvent& event);
    // Whether the caret stands at the end of its paragraph's text.
    bool IsReturnAtParagraphEnd();
    // An empty paragraph, or a parenthetical holding only "(" or "()".
    bool IsParentheticalEmpty();
    // A new paragraph of the element that follows the one given, at the selection; a soft line
    // break when none follows it.
    void StartNextElementParagraph(const QSElement* element);
    // The element Return starts after a paragraph of the element: its Return element, or Action
    // after a General paragraph holding a dual dialogue; null when the list has none.
    const QSElement* GetTransitionElement(const QSElement* element);
    // A whole-paragraph match of int, ext or i/e in Action or an outline paragraph makes it a
    // scene heading; true when it did.
    bool DetectSceneHeading(int32_t type);
    // A scene heading or action line of 6 to 16 characters ending in a transition word takes
    // the character and becomes a transition ("FADE IN" stays action in the transition's
    // style); true when it did.
    bool DetectTransition(int32_t type, char16_t character);
    // Read by the CONT'D drawing: set after every Return the script handles.
    bool GetContinuedRefresh() const { return mContinuedRefresh; }
    void SetContinuedRefresh(bool refresh) { mContinuedRefresh = refresh; }

    // --- Element changes of the typing commands.
    // An empty paragraph at the position: the paragraph itself when it is empty, else one or
    // two returns are inserted at the selection. Answers the empty paragraph's start.
    int OpenEmptyParagraph(const QSPositionSpec& position);
    // The speaker of the dialogue before the position typed into the paragraph after it, which
    // becomes a cue; false when no cue precedes.
    bool InsertCharacterCue(int position);
    // The macro's element, text and transition at the selection as one undo step; the trigger is
    // the abbreviation typed, empty for a shortcut.
    void RunMacro(const QSMacroObject& macro, const std::string& trigger);
    // Asks whether to unomit the omitted scene at the position, or view it.
    void PromptUnomit(const QSPositionSpec& position);

    // --- Macros: their shortcuts and their aliases.
    // Plays the first macro whose shortcut the key is, when a function key or Command or Option
    // is held; true when one played.
    bool HandleMacroShortcut(QSTextKeyEvent& event);
    // Offers a typed character to the macro aliases before it is inserted; true when the
    // character was used up.
    bool HandleMacroAbbreviation(QSTextKeyEvent& event);
    // A macro an alias proposed, which Return plays over the alias's range.
    struct PendingMacro {
        bool mShown = false;
        QSMacroObject mMacro;
        QSGenericRange<int> mRange{INT32_MAX, 0};
        uint8_t mByte = 0;
    };
    const PendingMacro& GetPendingMacro() const { return mPendingMacro; }
    void SetPendingMacro(const QSMacroObject& macro, const QSGenericRange<int>& range);
    // Withdraws the proposal and forgets it.
    void ClearPendingMacro();
    // Shows the pending macro's text at the caret through the user liaison.
    void ShowPendingMacro();

private:
    // The range of the paragraph's text, its return left out.
    QSGenericRange<int> GetParagraphTextAt(int offset);
    bool WouldJoinDifferentElements(const QSTextKeyEvent& event);
    bool HandleParagraphBoundaryDelete(QSTextKeyEvent& event);

    QSSPText& mText; // owns this
    PendingMacro mPendingMacro;
    // What a typed key's edit gives back to the paragraph where the selection began.
    QSStyleSheetID mKeyStyleSheet;
    std::unique_ptr<par_info> mKeyParagraph;
    // The element of the paragraph a delete key was handed in, for the repair after the key.
    const QSElement* mKeyDeleteElement = nullptr;
    bool mContinuedRefresh = false;
};
