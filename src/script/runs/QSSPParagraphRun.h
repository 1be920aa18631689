// The data a script paragraph carries beside its characters: its label, bookmark and alternates,
// and for a scene heading the scene's number, title, summary, colour and cast. Runs are sparse:
// a paragraph has one only once data was stored or read for it.
#pragma once

#include "core/lists/QSListItem.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSStructuredStream.h"
#include "script/runs/QSCastList.h"
#include "text/formats/QSAttributedString.h"
#include "xmltree/QSAbstractParagraphRun.h"

#include <cstdint>
#include <string>
#include <vector>

class QSSPParagraphRun : public QSAbstractParagraphRun, public QSStructuredStream {
public:
    // The object version of the keyed stored form, the code of "pCPY".
    static constexpr int32_t kStreamVersion = 0x70435059;

    // A run not placed yet, with no data and no colour.
    QSSPParagraphRun();
    // The run of an older file; the title stays empty and the colour unchosen.
    QSSPParagraphRun(const QSGenericRange<int>& range, std::string number, std::string label,
                     std::string bookmark, int32_t legacyValue, std::string summaryText,
                     QSAttributedString summary);
    // A copy has its own identifier and shares the user data of the original.
    QSSPParagraphRun(const QSSPParagraphRun& other);
    QSSPParagraphRun(QSSPParagraphRun&& other);
    QSSPParagraphRun& operator=(const QSSPParagraphRun& other);
    QSSPParagraphRun& operator=(QSSPParagraphRun&& other);
    // Throws std::bad_cast for a run of another kind.
    QSAbstractParagraphRun& operator=(const QSAbstractParagraphRun& other) override;
    ~QSSPParagraphRun() override;

    // A new identifier for this run, the other's range, user data (shared), stream versions and
    // data; the cast list counts as not built since.
    void CopyFrom(const QSSPParagraphRun& other);
    // The same, taking the other's texts, alternates and cast list instead of copying them.
    void MoveFrom(QSSPParagraphRun&& other);

    std::string GetNumber() const { return mNumber; }
    void SetNumber(const std::string& number) { mNumber = number; }
    std::string GetLabel() const { return mLabel; }
    void SetLabel(const std::string& label) { mLabel = label; }
    std::string GetBookmark() const { return mBookmark; }
    void SetBookmark(const std::string& bookmark) { mBookmark = bookmark; }
    // Carried from and to the older binary files; nothing here reads it.
    int32_t GetLegacyValue() const { return mLegacyValue; }
    void SetLegacyValue(int32_t value) { mLegacyValue = value; }
    std::string GetTitle() const { return mTitle; }
    void SetTitle(const std::string& title) { mTitle = title; }
    // QSColor::kNone when no colour was chosen.
    const QSColor& GetColor() const { return mColor; }
    void SetColor(const QSColor& color) { mColor = color; }

    const QSAttributedString& GetSummary() const { return mSummary; }
    // Also keeps the stored plain text equal to the summary's text.
    void SetSummary(const QSAttributedString& summary);
    // The summary's own text.
    std::string GetSummaryText() const { return mSummary.GetText(); }
    // A summary of the plain text.
    void SetSummaryText(const std::string& text);

    QSCastList GetCastList() const { return mCastList; }
    void SetCastList(const QSCastList& castList) { mCastList = castList; }
    // False until the scene's cast list is built again after the run was made or assigned.
    bool IsCastListBuilt() const { return mCastListBuilt; }
    void SetCastListBuilt(bool built) { mCastListBuilt = built; }
    // The arc beat of the first member named so, upper-cased and trimmed of tabs, returns and
    // spaces; an empty text when there is none.
    QSAttributedString GetArcBeat(const std::string& name) const;
    // The members that do not speak, in order.
    QSCastList GetNonSpeakingMembers() const;

    // Set and read through the scene; not part of the stored form.
    QSSubordinateTo GetSubordinateTo() const { return mSubordinateTo; }
    QSSubordinateTo SetSubordinateTo(const QSSubordinateTo& relation);

    // The identifiers of the paragraph's alternate texts.
    std::vector<int32_t> GetAlts() const { return mAlts; }
    // Exchanges the run's identifiers with the given ones.
    void SetAlts(std::vector<int32_t>& alts) { mAlts.swap(alts); }
    // Which alternate is shown: the number of identifiers stands for the paragraph's own text.
    int32_t GetCurrentAlt() const { return static_cast<int32_t>(mCurrentAlt); }
    // With identifiers, a value beyond their number, or a negative one, shows the last.
    void SetCurrentAlt(int32_t alt);

    bool IsAutoContinued() const { return mAutoContinued; }
    void SetAutoContinued(bool continued) { mAutoContinued = continued; }

    // Whether the run is worth keeping: no text, summary, colour, cast member, alternate or user
    // data. The range, the legacy value, the current alternate, the relation and the automatic
    // CONT'D do not count.
    bool IsEmpty() const;

    // The keyed members, as QSStructuredStream writes and reads them.
    std::vector<ReadFunctor> GetReadFunctors() override;
    std::vector<WriteFunctor> GetWriteFunctors() const override;
    // The keyed form, or the positional form of older binary files (stream version 9 and
    // below); a damaged stream throws and leaves the run as it was.
    void Read(QSIStream& stream) override;

private:
    // The last stream version of the older binary files, which store runs by position.
    static constexpr int32_t kLastPositionalVersion = 9;

    // Range, texts, legacy value, the colour as an index into the built-in list (white when it
    // names none), then cast members up to the end of the run's object. The summary is made of
    // its stored text.
    void ReadPositional(QSIStream& stream);
    // The run's own data, as copying takes it.
    void CopyFields(const QSSPParagraphRun& other);
    void MoveFields(QSSPParagraphRun&& other);

    std::string mNumber;
    std::string mLabel;
    // The stored copy of the summary's text.
    std::string mSummaryText;
    std::string mTitle;
    std::string mBookmark;
    int32_t mLegacyValue = 0;
    QSColor mColor = QSColor::kNone;
    bool mCastListBuilt = false;
    QSCastList mCastList;
    QSSubordinateTo mSubordinateTo;
    QSAttributedString mSummary;
    std::vector<int32_t> mAlts;
    int64_t mCurrentAlt = 0;
    bool mAutoContinued = false;
};
