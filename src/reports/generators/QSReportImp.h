// The base of every report generator: a step-wise action that reads a script text and appends
// styled text to the text of a new report document. While a report lives, the script text keeps
// its selection and scroll position and neither text draws.
#pragma once

#include "core/events/QSIncrementalActionTaker.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/strings/QSCharsetDetector.h"
#include "reports/prefs/QSReportElement.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSTabstop.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSMultiPageText;
class QSRangeSpec;
class QSReportPrefs;
class QSRozavText;
class QSSPText;

class QSReportImp : public QSIncrementalActionTaker {
public:
    // Neither text nor the settings are owned; the output may be null, and then only the
    // source is kept from drawing.
    QSReportImp(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                const std::string& documentTitle);
    ~QSReportImp() override;
    QSReportImp(const QSReportImp&) = delete;
    QSReportImp& operator=(const QSReportImp&) = delete;

    // The generator of the report command; any number that is not a report's makes a
    // statistics report.
    [[nodiscard]] static std::shared_ptr<QSReportImp>
    Create(int command, QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
           const std::string& documentTitle);

    // A string-table text; the output document's title ends with it.
    virtual std::string GetReportName() const { return {}; }
    virtual std::string GetProgressCaption() const { return {}; }
    // Runs every step at once under a progress window.
    virtual void Run();
    // What the title line adds to the document's name.
    virtual std::string GetTitleSuffix() const { return {}; }

    int GetActionCount() override { return 0; }

    // The document title without its last extension, then the suffix.
    std::string GetReportTitle() const;

    // At the text's selection: the style's font and paragraph, then its left indent plus the
    // hanging indent and a first-line indent of minus the hanging indent. On the output the
    // paragraph part also reaches the paragraphs inserted next, since a text's empty last
    // paragraph keeps no format of its own.
    void ApplyStyle(QSRozavText& text, const QSReportTextStyle& style);
    // A right-aligned tab stop at the position, at the text's selection and, on the output, in
    // the paragraphs inserted next.
    void AddRightTab(QSRozavText& text, int position);
    // A tab stop of any kind, likewise.
    void AddTab(QSRozavText& text, const QSTabstop& tab);
    // Every tab stop at the text's selection goes, and on the output none reaches the
    // paragraphs inserted next.
    void ClearTabs(QSRozavText& text);

protected:
    bool DoTakeAction(int& progress) override;
    void OnStopped() override {}

    QSSPText& GetSource() const { return mSource; }
    QSMultiPageText* GetOutput() const { return mOutput; }
    QSReportPrefs* GetPrefs() const { return mPrefs; }
    // The element of the settings by number; the default style (kind 0) when there is none.
    QSReportElement GetElement(int id) const;
    // Where the source's paragraph at the position ends, its return included; always past the
    // position, never past the text.
    int ParagraphEnd(int position) const;

    // At the end of the output.
    void InsertText(const std::string& text);
    // Through the converter, so that letters of other writing systems get a font that has them.
    void InsertStyledText(const std::string& text);
    QSAttributedString MakeStyledText(const std::string& text);
    // Element 1, the report title, and an empty line.
    void WriteTitle();
    // What is inserted next keeps the format it gets, without the last style's paragraph or
    // tab stops.
    void ForgetOutputStyle();
    // The page header (element 8: the title, a right tab, the page number; not on the first
    // page) and the dated footer (element 9, on every page) of the output.
    void WritePageHeaderAndFooter();

private:
    // After an insertion at the end: the selection to the end, and the current paragraph
    // format over what was inserted.
    void FinishInsertion(int start);
    static void ApplyParagraph(QSRozavText& text, const QSReportTextStyle& style,
                               const QSRangeSpec& range);

    // Puts the source's selection and scroll position back however the report ends.
    class SavedView {
    public:
        explicit SavedView(QSSPText& source);
        ~SavedView();
        SavedView(const SavedView&) = delete;
        SavedView& operator=(const SavedView&) = delete;

    private:
        QSSPText& mSource;
        QSGenericRange<int> mSelection;
        QSGenericPoint<int> mScroll;
    };

    QSReportPrefs* mPrefs;
    QSCharsetDetector mConverter;
    QSMultiPageText* mOutput;
    QSSPText& mSource;
    std::string mDocumentTitle;
    // Declared in the order they are set up; the view comes back before drawing resumes.
    StSuspendTextDrawing mSourceDrawing;
    std::optional<StSuspendTextDrawing> mOutputDrawing;
    SavedView mSavedView;
    std::optional<QSReportTextStyle> mOutputStyle;
    std::vector<QSTabstop> mOutputTabs;
    bool mTabsCleared = false;
};
