// The ordered revision sets of a script, newest last, and how they show: revision mode, the
// sets whose marks are shown, page colours, where the marks go and which set is active. A
// second manager can be linked to follow every change; linked managers share one list.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSStreamObject.h"
#include "script/revisions/QSRevisionObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QSRevisionMgrDelegate;
class QSSPText;

class QSRevisionMgr : public QSStreamObject {
public:
    using Revisions = std::vector<QSRevisionObject>;

    // The display modes.
    enum RevisionsShown : int32_t { kActive = 0, kLast = 1, kAll = 2, kLastFull = 3, kNone = 4 };
    // 7.75 inches from the left of the page area.
    static constexpr int32_t kDefaultMarkLocation = 558;
    // Sets the user makes take identifiers from 1 to this.
    static constexpr int32_t kMaxRevisionID = 200;

    QSRevisionMgr();
    // A new list of copies of the sets, with the settings and the link; no delegate.
    QSRevisionMgr(const QSRevisionMgr& other);
    QSRevisionMgr& operator=(const QSRevisionMgr&) = delete;

    const std::shared_ptr<Revisions>& GetRevisions() const { return mRevisions; }

    // An active index outside the list is repaired first: the list gets the default set when
    // it is empty, and the first set becomes active, the delegates told.
    int32_t GetActiveRevisionIndex();
    QSRevisionObject& GetActiveRevision();
    // As it is, unrepaired: for writing the manager without changing it.
    int32_t GetStoredActiveRevisionIndex() const { return mActiveIndex; }
    // Takes any index; tells the delegate before and after, and the linked manager between.
    void SetActiveRevisionIndex(int32_t index);

    // -1, or null, for what is not there.
    int FindRevisionIndex(int32_t id) const;
    int32_t GetRevisionIDAt(int index) const;
    QSRevisionObject* FindRevision(int32_t id);
    QSRevisionObject* FindRevisionByName(const std::string& label);
    int GetLatestFullRevisionIndex() const;
    // The latest full draft, else the first set (the end of an empty list).
    Revisions::const_iterator GetLatestFullRevision() const;
    // Whichever of the two IDs is ranked higher in the list; -1 when neither is in it.
    int32_t GetLaterRevisionID(int32_t first, int32_t second) const;
    // The highest list index among the sets that mark the text in the range; -1 for none.
    // Defined with the page marks that read it (script/pagemarks/QSRevisionMgrMarkedRuns.cpp).
    int GetHighestRevisionIndexInRange(QSSPText& text, const QSGenericRange<int>& range) const;

    // The smallest ID from 1 to kMaxRevisionID that no set has and that is not excluded; -1
    // when every one is taken.
    int32_t FindFreeRevisionID(const std::set<int32_t>& excluded = {}) const;
    // Appends the set under the smallest free ID and answers it. With every ID taken nothing is
    // added: the writer is told and -1 is the answer.
    int32_t AddRevision(QSRevisionObject revision, const std::set<int32_t>& excluded = {});

    // Each setter sets the linked manager first.
    int32_t GetMarkLocation() const { return mMarkLocation; }
    void SetMarkLocation(int32_t points);
    int32_t GetRevisionsShown() const { return mRevisionsShown; }
    void SetRevisionsShown(int32_t shown);
    virtual bool GetRevisionMode() const { return mRevisionMode; }
    virtual void SetRevisionMode(bool on);
    bool GetShowPageColor() const { return mShowPageColor; }
    void SetShowPageColor(bool show);

    void SetDelegate(std::weak_ptr<QSRevisionMgrDelegate> delegate) {
        mDelegate = std::move(delegate);
    }
    std::shared_ptr<QSRevisionMgrDelegate> GetDelegate() const { return mDelegate.lock(); }

    // The other manager takes this one's settings and shares its list from now on; null ends
    // the link. The other manager must outlive the link.
    void LinkTo(QSRevisionMgr* other);
    QSRevisionMgr* GetLinkedMgr() const { return mLinkedMgr; }
    // Takes the other manager's list (shared from now on) and settings, the active index
    // included, and gives them to the linked manager too; keeps its own link and delegate and
    // tells no one.
    void AssignFrom(const QSRevisionMgr& other);

    // The sets ("VectorSize", "Object_1" ...), the active index, the two older display flags,
    // revision mode and the mark location. A stream that fails to read changes nothing; the
    // linked manager reads the same bytes first.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    void RepairActiveRevision();

    std::shared_ptr<Revisions> mRevisions = std::make_shared<Revisions>();
    int32_t mActiveIndex = 0;
    int32_t mMarkLocation = kDefaultMarkLocation;
    bool mShowAllSets = false;
    bool mRevisionMode = false;
    bool mShowAllMarks = false;
    int32_t mRevisionsShown = kActive;
    bool mShowPageColor = false;
    QSRevisionMgr* mLinkedMgr = nullptr; // not owned
    std::weak_ptr<QSRevisionMgrDelegate> mDelegate;
};
