// The completion manager the windowed program installs: one session per kind of paragraph, the
// one for the caret's paragraph current, the window of candidates, and the key handling that
// starts, follows, accepts and drops a completion and opens the element chooser on a second
// Enter.
#pragma once

#include "completion/QSRavuzArazWindow.h"
#include "script/text/QSRavuzArazMgr.h"

#include <memory>
#include <string>

class QSCharacterRavuzArazSession;
class QSRavuzArazListRef;
class QSRavuzArazSession;

class QSRavuzArazMgrImp : public QSRavuzArazMgr {
public:
    QSRavuzArazMgrImp();
    ~QSRavuzArazMgrImp() override;

    void BeginMatch(bool force) override;
    bool OpenPartList(const QSTextKeyEvent& event) override;
    void ElementApplied(QSSPText* text) override;
    void ChooseListItem(bool byKeyboard) override;
    void CancelSession() override;
    void PostKey(const QSTextKeyEvent& event) override;
    bool PreKey(const QSTextKeyEvent& event) override;
    void MouseDown(const QSTextMouseEvent& event) override;
    bool ShowList(const std::string& typed) override;
    void EndPopup() override;
    void EndMatch(bool accept) override;
    std::string GetMatchRemainder(const std::string& typed) override;
    std::string GetParagraphText() override;
    int32_t GetState() const override;
    void SetState(int32_t state) override;
    QSGenericPoint<int> GetWindowPosition() override;
    void SetWindowPosition(const QSGenericPoint<int>& position) override;
    std::string GetListTitle(QSSPText* text, const QSElement& element) override;
    void Initialize() override;
    void TypeCompletion(const std::string& completion) override;
    bool IsEnabledFor(const QSTextKeyEvent& event) const override;
    void SelectSession(QSSPText* text, int32_t elementType) override;
    void RedrawMatch(QSSPText* text) override;
    bool IsWindowVisible() const override;
    QSRavuzArazWindow* GetWindow() override { return mWindow.get(); }
    bool IdleKey(const QSTextKeyEvent& event) override;
    void Reset() override;
    int32_t GetListIndex() const override;
    void SetListIndex(int32_t index) override;
    int32_t GetSessionPart() override;
    std::string GetCharacterSessionText() const override;
    // The window takes the alternates' kind, a fixed size and the title "Current Alts"; the
    // stored placement is the line's only while the window is laid out for it.
    bool ShowAlternatesPopup(QSSPText* text, const std::vector<QSRavuzArazListItem>& entries,
                             int selected, const QSGenericRect<int>& line) override;
    // A cue learnt counts one more dialogue for its name in the character session's tally.
    void LearnParagraph(const std::string& paragraph, QSSPText* text, int32_t type) override;
    // A character list made again brings the current character session's tally in line.
    void SetList(QSSPText* text, const std::vector<std::string>& names, int which) override;

    // The element the chooser's selected entry names goes to the paragraphs at the selection as
    // one undo step, once the chooser is closed; the element the paragraph has changes nothing.
    void ApplyElementChoice();
    QSRavuzArazSession* GetCurrentSession() const { return mCurrentSession; }

private:
    bool MatchingKey(const QSTextKeyEvent& event);
    bool ChooserKey(const QSTextKeyEvent& event);
    bool AlternatesKey(const QSTextKeyEvent& event);
    bool SpaceRule(const QSTextKeyEvent& event);
    bool EnterRule(const QSTextKeyEvent& event);
    void UpdateMatch(const QSTextKeyEvent& event);
    // Accepts the match: inserts what is left of the entry at the end of its part.
    void AcceptMatch();
    // The alternate at the selected row's position becomes the dialogue's text, once the list
    // is closed.
    void ChooseAlternate();
    // Whether the window still shows the entries of the alternates at the text's selection.
    bool ListsAlternatesAtSelection(QSSPText& text) const;
    // The typed part the session completes, stored in the session.
    std::string GetMatchText();
    // The first entry of the current list that starts with the typed part, upper-cased.
    std::string GetFirstMatch(const std::string& typed);
    // What accepting inserts.
    std::string GetCompletion();
    // The entries of the list that start with the typed text go to the window, sorted: by name,
    // in list order, or characters by how often they speak.
    void FillWindow(const QSRavuzArazListRef& list, const std::string& typed);
    void EraseMatch();
    void LearnCurrentParagraph(const QSTextKeyEvent& event);
    // A match whose session has no list ends; said once.
    bool EndMatchWithoutList();
    bool IsAllCaps();

    std::unique_ptr<QSRavuzArazWindow> mWindow;
    QSRavuzArazSession* mCurrentSession = nullptr;
    std::unique_ptr<QSRavuzArazSession> mDefaultSession;
    std::unique_ptr<QSRavuzArazSession> mSceneHeadingSession;
    std::unique_ptr<QSCharacterRavuzArazSession> mCharacterSession;
    std::unique_ptr<QSRavuzArazSession> mTransitionSession;
    int mExpectedCaret = 0;
    bool mToldMissingList = false;
};
