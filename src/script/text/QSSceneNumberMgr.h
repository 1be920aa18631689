// The keeper of a script's scene numbers and of the other short texts a paragraph carries (its
// label, bookmark and scene summary), all stored in the paragraph runs of the script text; and
// of how the numbers are shown: their font, whether they stand in the left and right margins and
// where, and the scheme by which a scene inserted between two numbered scenes is numbered.
// Defined with the scenes (script/scenes/QSSceneNumberMgr.cpp and
// QSSceneNumberMgrParagraphs.cpp).
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSStreamObject.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSFontTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSElement;
class QSPositionSpec;
class QSSPParagraphRun;
class QSSPParagraphDataMgr;
class QSSPText;

// One paragraph's text of a kind: the paragraph's start, -1 when none was found.
struct QSParDataInfo {
    virtual ~QSParDataInfo() = default;
    int mStart = -1;
    std::string mText;
};

class QSSceneNumberMgr : public QSStreamObject {
public:
    // Letters after the number for inserted scenes ("1A"), or before it ("A2"). Any other
    // scheme numbers as the suffix scheme does.
    static constexpr int32_t kSuffixScheme = 0;
    static constexpr int32_t kPrefixScheme = 1;
    // 0.75 and 7.38 inches from the paper's left edge.
    static constexpr int32_t kDefaultLeftLocation = 54;
    static constexpr int32_t kDefaultRightLocation = 531;

    // The kinds of paragraph data. Any other kind reads as empty and is never stored.
    static constexpr int kNumber = 0;
    static constexpr int kLabel = 1;
    static constexpr int kBookmark = 2;
    static constexpr int kSummary = 3;

    // The application's default font at 12 points, numbers on both sides, the suffix scheme;
    // the text is not owned and may be null, and then every paragraph reads as empty.
    QSSceneNumberMgr() = default;
    QSSceneNumberMgr(const QSSceneNumberMgr&) = default;
    QSSceneNumberMgr& operator=(const QSSceneNumberMgr&) = default;
    ~QSSceneNumberMgr() override = default;

    // A new manager whose default font has been through SetFontSpec, as a script text makes it.
    [[nodiscard]] static std::unique_ptr<QSSceneNumberMgr> Create(int32_t scheme,
                                                                  QSSPText* text = nullptr);
    QSSPText* GetText() const { return mText; }
    // Also takes the text's paragraph runs, where the data is kept.
    void SetText(QSSPText* text);
    [[nodiscard]] virtual std::unique_ptr<QSSceneNumberMgr> Clone() const;

    // The font, both switches and both locations; the scheme is kept apart from this form. The
    // font name is mapped to an installed font after reading; damaged data throws and leaves
    // the settings as they were.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    virtual int32_t GetNumberScheme() const { return mNumberScheme; }
    virtual void SetNumberScheme(int32_t scheme) { mNumberScheme = scheme; }

    const QSFontSpec& GetFontSpec() const { return mFontSpec; }
    // A font the table does not know becomes the script font.
    void SetFontSpec(const QSFontSpec& font, const QSFontTable& table = QSFontTable::The());
    bool GetShowNumbersOnLeft() const { return mShowNumbersOnLeft; }
    void SetShowNumbersOnLeft(bool show) { mShowNumbersOnLeft = show; }
    bool GetShowNumbersOnRight() const { return mShowNumbersOnRight; }
    void SetShowNumbersOnRight(bool show) { mShowNumbersOnRight = show; }
    // In points from the paper's left edge.
    int32_t GetLeftLocation() const { return mLeftLocation; }
    void SetLeftLocation(int32_t points) { mLeftLocation = points; }
    int32_t GetRightLocation() const { return mRightLocation; }
    void SetRightLocation(int32_t points) { mRightLocation = points; }

    // --- Paragraph data. A filter element, when given, must equal the paragraph's element.
    // The nearest paragraph from the position in the direction whose text of the kind is not
    // empty: going forward from the first run ending after the position, backward from the last
    // run starting at or before it.
    QSParDataInfo GetParData(int kind, const QSPositionSpec& position, bool forward,
                             const QSElement* filter) const;
    QSParDataInfo FindParagraphString(int kind, const QSPositionSpec& position, bool forward,
                                      const QSElement* filter) const {
        return GetParData(kind, position, forward, filter);
    }
    // The text of the kind of the run that covers the position; empty without a run.
    std::string GetSceneNumberAtParagraph(int kind, const QSPositionSpec& position) const;
    // Stores the text for the paragraph at the position, making its run when it has none and
    // the text is not empty.
    void SetParData(int kind, const std::string& text, const QSPositionSpec& position);
    // The number for a paragraph whose run, when it has one, is known already.
    void SetSceneNumberOnRun(QSSPParagraphRun* run, const QSGenericRange<int>& paragraph,
                             const std::string& number);
    // Empties the kind's text of every run, of the filter's paragraphs only when one is given.
    void ClearParData(int kind, const QSElement* filter);
    // Clears the numbers and posts "Scene Numbers Changed".
    void ClearSceneNumbers(const QSElement* filter);
    bool HasParData(int kind) const;
    // The start of the first paragraph whose text equals the wanted one, both cut at their last
    // full stop unless it is their first character, so that 12 finds 12.3; -1 when none.
    int FindParDataPosition(int kind, const std::string& text) const;

    // The scene heading paragraph that holds or precedes the position; -1 when none.
    int GetSceneHeadingStart(const QSPositionSpec& position) const;
    // The number of the scene that holds the position; empty before the first heading.
    std::string GetSceneNumberOfScene(const QSPositionSpec& position) const;
    void SetSceneNumberOfScene(const std::string& number, const QSPositionSpec& position);

    // --- Numbering.
    // Numbers the paragraphs of the element from the start position (from the heading of the
    // caret's scene when the position is the caret), beginning with the start number. Keeping
    // existing numbers gives only unnumbered scenes a number, inserted between their neighbours.
    // With restart, the first paragraph after each paragraph of the restart element starts again
    // at the start number. Posts "Scene Numbers Changed".
    void NumberScenes(const QSElement& element, bool keepExisting, const std::string& startNumber,
                      const QSPositionSpec& startPosition, bool restart,
                      const QSElement* restartElement);
    // The number after the one of the element's paragraph before the position; empty at 0.
    virtual std::string GetNextNumber(const QSPositionSpec& position,
                                      const QSElement& element) const;
    // The number of a paragraph inserted at the position, by the scheme; the next number when
    // the last numbered paragraph is at or before it.
    virtual std::string GetInsertNumber(const QSPositionSpec& lastNumbered,
                                        const QSPositionSpec& position,
                                        const QSElement& element) const;
    virtual std::string GetInsertNumberSuffixed(const QSPositionSpec& lastNumbered,
                                                const QSPositionSpec& position,
                                                const QSElement& element) const;
    virtual std::string GetInsertNumberPrefixed(const QSPositionSpec& lastNumbered,
                                                const QSPositionSpec& position,
                                                const QSElement& element) const;
    // The starts of the element's paragraphs from the offset on, in text order.
    void CollectParagraphsOfElement(const QSElement& element, int start,
                                    std::vector<int>& starts) const;

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    // The number between two numbered neighbours by the rule, the next number after the last
    // numbered paragraph, or empty at the text's start.
    using InsertRule = std::string (*)(const std::string& previous, const std::string& next);
    std::string GetInsertNumberBetween(const QSPositionSpec& lastNumbered,
                                       const QSPositionSpec& position, const QSElement& element,
                                       InsertRule rule) const;
    bool PassesFilter(const QSSPParagraphRun& run, const QSElement* filter) const;
    void PostNumbersChanged();

    QSSPText* mText = nullptr;                    // not owned
    QSSPParagraphDataMgr* mParagraphRuns = nullptr; // not owned; the text's
    QSFontSpec mFontSpec = QSFontSpec::MakeApplicationFont();
    bool mShowNumbersOnLeft = true;
    bool mShowNumbersOnRight = true;
    int32_t mLeftLocation = kDefaultLeftLocation;
    int32_t mRightLocation = kDefaultRightLocation;
    int32_t mNumberScheme = kSuffixScheme;
};
