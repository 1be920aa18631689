// A completion manager that completes nothing: the lists' own upkeep alone, for tests of the
// script text that need a manager installed but no window or sessions.
#pragma once

#include "script/text/QSRavuzArazMgr.h"

namespace qs::test {

// Answers as a manager that never has a session, list or window open. Notifications and setters do
// nothing, and the getters give fixed values, so no call changes what a later one returns through
// these overrides. Every yes-or-no question is answered false, including those about keys.
class NullRavuzArazMgr : public QSRavuzArazMgr {
public:
    void BeginMatch(bool) override {}
    bool OpenPartList(const QSTextKeyEvent&) override { return false; }
    void ElementApplied(QSSPText*) override {}
    void ChooseListItem(bool) override {}
    void CancelSession() override {}
    void PostKey(const QSTextKeyEvent&) override {}
    bool PreKey(const QSTextKeyEvent&) override { return false; }
    void MouseDown(const QSTextMouseEvent&) override {}
    bool ShowList(const std::string&) override { return false; }
    void EndPopup() override {}
    void EndMatch(bool) override {}
    std::string GetMatchRemainder(const std::string&) override { return {}; }
    std::string GetParagraphText() override { return {}; }
    // Stays kIdle even after SetState, so a test cannot use this class to follow state changes.
    int32_t GetState() const override { return kIdle; }
    void SetState(int32_t) override {}
    // A default point whatever SetWindowPosition was given; nothing is remembered.
    QSGenericPoint<int> GetWindowPosition() override { return {}; }
    void SetWindowPosition(const QSGenericPoint<int>&) override {}
    std::string GetListTitle(QSSPText*, const QSElement&) override { return {}; }
    void Initialize() override {}
    void TypeCompletion(const std::string&) override {}
    bool IsEnabledFor(const QSTextKeyEvent&) const override { return false; }
    void SelectSession(QSSPText*, int32_t) override {}
    void RedrawMatch(QSSPText*) override {}
    bool IsWindowVisible() const override { return false; }
    // Null, in keeping with IsWindowVisible being false; a caller has to check before using the
    // window.
    QSRavuzArazWindow* GetWindow() override { return nullptr; }
    bool IdleKey(const QSTextKeyEvent&) override { return false; }
    void Reset() override {}
    // The index is -1 rather than 0, since 0 could be read as the first item; SetListIndex does
    // not change it.
    int32_t GetListIndex() const override { return -1; }
    void SetListIndex(int32_t) override {}
    int32_t GetSessionPart() override { return -1; }
    std::string GetCharacterSessionText() const override { return {}; }
    bool ShowAlternatesPopup(QSSPText*, const std::vector<QSRavuzArazListItem>&, int,
                             const QSGenericRect<int>&) override {
        // The alternates passed in are ignored and the caller is told that no popup was shown.
        return false;
    }
};

} // namespace qs::test
