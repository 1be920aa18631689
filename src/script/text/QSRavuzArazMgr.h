// The one service through which the script text, its key handlers and the completion window
// reach completion: scene headings, cues and transitions completed from the script's lists as the
// writer types, the element chooser on a second Enter, and the lists' own upkeep (learning typed
// paragraphs, rebuilding from the script, renaming, and the entries that start with what is
// typed). The windowed program installs the implementation; without one (the conversion, which
// never types) the script text completes nothing.
// Defined with the hooks (script/hooks/QSRavuzArazMgr.cpp and QSRavuzArazMgrLists.cpp).
#pragma once

#include "core/events/QSMouseEvent.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "core/prefs/QSColor.h"
#include "script/elements/QSRavuzArazLists.h"

#include <cstdint>
#include <string>
#include <vector>

class QSElement;
class QSElementList;
class QSRavuzArazWindow;
class QSSPText;
class QSTextKeyEvent;

// A mouse event over a script text, with the element at the selection's start.
struct QSTextMouseEvent {
    QSMouseEvent mEvent;
    int32_t mElementType = 0;
    QSSPText* mText = nullptr;
};

class QSRavuzArazMgr {
public:
    // The lists as rebuilding and replacing number them; kAllLists rebuilds the six in turn.
    enum Which : int {
        kCharacterList = 1,
        kExtensionList = 2,
        kSceneIntroList = 3,
        kLocationList = 4,
        kTimeOfDayList = 5,
        kTransitionList = 6,
        kAllLists = 7
    };

    // A location that is never learnt: what a heading holds before the writer names the place.
    static constexpr const char* kNeverLearntLocation = "LOCATION";

    // The preference keys, in the order they are read and written.
    static constexpr const char* kCharacterKey = "RavuzAraz Character";
    static constexpr const char* kSceneHeadingKey = "RavuzAraz Scene Heading";
    static constexpr const char* kTransitionKey = "RavuzAraz Transition";
    static constexpr const char* kUseWindowKey = "RavuzAraz Use RavuzAraz Window";
    static constexpr const char* kGuessCharactersKey = "RavuzAraz Guess Characters";
    static constexpr const char* kColorKey = "RavuzAraz Color";
    static constexpr const char* kWindowRectKey = "RavuzAraz Window Rect";
    static constexpr const char* kAutoPositionWindowKey = "RavuzAraz Auto Position Window";
    static constexpr const char* kTabToCharacterExtensionKey =
        "RavuzAraz Tab To Character Extension";
    static constexpr const char* kListSortOrderKey = "RavuzAraz List Sort Order";
    static constexpr const char* kSortCharactersByDialoguesKey =
        "RavuzAraz Sort Characters By Number of Dialogues";
    // The program's light grey, in which the untyped rest of a match is drawn.
    static constexpr QSColor kDefaultColor{49344, 49344, 49344};

    // The states of a completion.
    enum State : int32_t { kIdle = 0, kMatching = 1, kElementChooser = 2, kAlternates = 3 };

    // The window rectangle starts 200 by 150 points, centred across the main screen and a third
    // of the way down, when a graphics factory is installed.
    QSRavuzArazMgr();
    virtual ~QSRavuzArazMgr() = default;
    QSRavuzArazMgr(const QSRavuzArazMgr&) = delete;
    QSRavuzArazMgr& operator=(const QSRavuzArazMgr&) = delete;

    // --- Completion, in the order the script text and the window reach it. "The session" is
    // the one for the kind of paragraph at the caret.
    virtual void BeginMatch(bool force) = 0;
    // Lists the next part of a heading or the extension of a cue when the caret ends a part.
    virtual bool OpenPartList(const QSTextKeyEvent& event) = 0;
    // Right after the script text gave the paragraph at the selection its element.
    virtual void ElementApplied(QSSPText* text) = 0;
    virtual void ChooseListItem(bool byKeyboard) = 0;
    // Ends what the session shows without inserting anything.
    virtual void CancelSession() = 0;
    virtual void PostKey(const QSTextKeyEvent& event) = 0;
    // True when the key is consumed: the text then does not insert it.
    virtual bool PreKey(const QSTextKeyEvent& event) = 0;
    virtual void MouseDown(const QSTextMouseEvent& event) = 0;
    virtual bool ShowList(const std::string& typed) = 0;
    virtual void EndPopup() = 0;
    virtual void EndMatch(bool accept) = 0;
    virtual std::string GetMatchRemainder(const std::string& typed) = 0;
    virtual std::string GetParagraphText() = 0;
    virtual int32_t GetState() const = 0;
    virtual void SetState(int32_t state) = 0;
    // The screen point of the window's top-left corner.
    virtual QSGenericPoint<int> GetWindowPosition() = 0;
    virtual void SetWindowPosition(const QSGenericPoint<int>& position) = 0;
    virtual std::string GetListTitle(QSSPText* text, const QSElement& element) = 0;
    // Once, at start-up: reads the preferences and makes the window.
    virtual void Initialize() = 0;
    virtual void TypeCompletion(const std::string& completion) = 0;
    // Whether the key's paragraph completes: cues, scene headings and transitions, each by its
    // switch; no other element.
    virtual bool IsEnabledFor(const QSTextKeyEvent& event) const = 0;
    virtual void SelectSession(QSSPText* text, int32_t elementType) = 0;
    virtual void RedrawMatch(QSSPText* text) = 0;
    virtual bool IsWindowVisible() const = 0;
    virtual QSRavuzArazWindow* GetWindow() = 0;
    virtual bool IdleKey(const QSTextKeyEvent& event) = 0;
    // Hides the window and ends the session's match.
    virtual void Reset() = 0;
    virtual int32_t GetListIndex() const = 0;
    virtual void SetListIndex(int32_t index) = 0;
    virtual int32_t GetSessionPart() = 0;
    virtual std::string GetCharacterSessionText() const = 0;
    // Lists a dialogue's alternates in the window with the entry at the position selected, under
    // the band of the dialogue's first line (view coordinates) and as wide as it; the text's
    // session takes the alternates state, and a pick makes the entry at its position the
    // dialogue's text (QSSPText::ChooseAltAtSelection). False when there is no window.
    virtual bool ShowAlternatesPopup(QSSPText* text,
                                     const std::vector<QSRavuzArazListItem>& entries, int selected,
                                     const QSGenericRect<int>& line) = 0;

    // The switch of the element type alone.
    bool IsEnabledForType(int32_t elementType) const;
    // Hides the installed manager's list, with its session's match, when it shows: for a window
    // or a pane that goes away while the list stands beside its text.
    static void HideShownList();

    // --- Preferences. Absent keys leave their fields; the character switch is on before
    // reading. The settings dialogs change the fields, then write them all.
    void ReadPreferences();
    void WritePreferences() const;
    bool ShouldUseWindow() const { return mUseWindow; }

    bool mCharacterOn = true;
    bool mTransitionOn = true;
    bool mSceneHeadingOn = true;
    QSGenericRect<int> mWindowRect;
    QSColor mColor = kDefaultColor;
    bool mGuessCharacters = true;
    bool mTabToCharacterExtension = false;
    bool mAutoPositionWindow = true;
    bool mUseWindow = true;
    bool mPreferencesLoaded = false;
    // 1 keeps a list's order in the pop-up, 0 sorts it by name.
    int32_t mListSortOrder = 1;
    bool mSortCharactersByDialogues = true;

    // --- The lists of a script text.
    // Whether the cue's name, without its extension, is listed in some letter case.
    virtual bool IsKnownCharacter(QSSPText* text, const std::string& name);
    // Adds what a paragraph the writer left holds to the lists of its element type: a heading's
    // intro, location and time of day, a cue's name and extension, a transition.
    virtual void LearnParagraph(const std::string& paragraph, QSSPText* text, int32_t type);
    // The list, or all of them, made again from the script's paragraphs, most frequent first.
    virtual void RebuildLists(QSSPText* text, int which);
    // Replaces the list by the names, by the rules that learning follows; characters listed
    // before keep their spelling and actor.
    virtual void SetList(QSSPText* text, const std::vector<std::string>& names, int which);
    virtual void AddCharacter(const std::string& name, QSSPText* text);
    // Takes the entry of the earlier ones that has the name in some case, with its actor, when
    // there is one; true when the text's character list grew.
    virtual bool AddCharacterIfAbsent(const std::string& name, QSSPText* text,
                                      const std::vector<QSCharacter>& earlier);

    // Appends the name unless it is empty or listed in some letter case; true when appended.
    template <class Entry>
    static bool AddNameIfAbsent(const std::string& name, std::vector<Entry>& list);
    // Every character whose name holds the old text, in any case, takes the new text in its
    // place, and so do the entries of the other lists; the characters are then sorted by name.
    // A replacement that would leave a name empty leaves it as it was.
    static void RenameCharacter(const std::string& oldText, const std::string& newText,
                                QSSPText* text, std::vector<QSCharacter>& characters);
    static void RenameInLists(const std::string& oldText, const std::string& newText,
                              QSSPText* text);

    // --- Prefix matches.
    // Whether the entry begins with the typed text, letters compared without case and curly
    // quotes as straight ones; never for an empty typed text.
    static bool StartsWithNoCase(const QSStringUtils::UTF16String& entry,
                                 const QSStringUtils::UTF16String& typed);
    // The entries, in list order, that begin with the typed text (all of them for an empty
    // one), upper-cased for an all-capitals element; none when the only one is the typed text.
    static std::vector<QSRavuzArazListItem> GetMatches(const std::vector<QSRavuzArazListItem>& list,
                                                       const std::string& typed, bool allCaps);
    static std::vector<QSRavuzArazListItem> GetMatches(const std::vector<QSCharacter>& list,
                                                       const std::string& typed, bool allCaps);

    // One entry for each element of the list, in order, named by its localized name. Its hot
    // letter is the digit of its shortcut ("Ctrl+1"), else the first character of its name,
    // upper-cased, that no earlier entry took; none when every one is taken.
    static std::vector<QSRavuzArazListItem> BuildElementChooserItems(const QSElementList& elements);
};

template <class Entry>
bool QSRavuzArazMgr::AddNameIfAbsent(const std::string& name, std::vector<Entry>& list) {
    if (name.empty())
        return false;
    for (const Entry& entry : list) {
        if (QSStringUtils::EqualsNoCase(entry.GetName(), name))
            return false;
    }
    list.emplace_back(name);
    return true;
}
