// An engine text as the "Text" run reader and writers see it.
#pragma once

#include "engine/record/PgEngineStyles.h"
#include "enginetext/text/QSBufferedInsertion.h"
#include "xml/paragraphs/QSXMLRunText.h"

#include <optional>

class QSEmbeddedRef;
class QSRozavText;

// Runs are read into a plain engine text without undo, and its tracked changes are not
// kept: only the texts of a script document keep them. Of a stretch of runs (and the objects
// among them) that follow one another, those after the first two are collected in one buffered
// insertion while the caret stands at the text's end, and go into the text at once before
// anything else reads or changes it: every other call ends the stretch first, and so does this
// object's end.
class QSXMLRozavRunText : public QSXMLRunText {
public:
    // The text must outlive this object.
    explicit QSXMLRozavRunText(QSRozavText& text) : mText(text) {}

    int GetTextLength() override;
    void InsertText(const std::string& characters, int offset) override;
    std::string GetText(const QSGenericRange<int>& range) override;
    QSFontDesc GetFontSpec(const QSGenericRange<int>& range) override;
    void ApplyFontSpec(const QSFontDesc& desc, const QSGenericRange<int>& range) override;
    // Writes only what differs from the range's format, as the text gave it: the fields a text
    // writes even when they are unchanged cost it a walk of the range's runs each. Whether the
    // text wrote anything.
    bool ApplyFontSpec(const QSFontDesc& desc, const QSFontDesc& current,
                       const QSGenericRange<int>& range);
    void ApplyElementFont(const QSGenericRange<int>&, const QSFontDesc&) override {}
    QSXMLChangeTracking* GetChangeTracking() override { return nullptr; }
    void AppendRun(const std::string& characters, const QSFontDesc& desc) override;
    // Appends one of the program's objects: among the runs of the stretch being collected, or
    // at once, as one of the stretch's runs.
    void AppendObject(const QSEmbeddedRef& object);

    QSRozavText& GetRozavText() {
        EndRuns();
        return mText;
    }
    // Puts the runs collected so far into the text; the next run starts a stretch.
    void EndRuns() {
        mRuns.reset();
        mRunsAppended = 0;
    }

    // A paragraph's break comes with the next paragraph, in the format typing takes then, and
    // is saved only where its format differs from the paragraph's last character's; read back,
    // a break left out takes the typing format its paragraph began with. So a paragraph whose
    // last character is in the typing format gives its break that format at once. Paragraphs
    // may nest: the one that began last is the one the text ends in.
    void BeginParagraph();
    void EndParagraph();

private:
    QSRozavText& mText;
    std::optional<QSBufferedInsertion> mRuns;
    // The runs of the stretch that went in at once, before any was collected.
    int mRunsAppended = 0;
    int mParagraphStart = 0;
    bool mHasParagraphTypingStyle = false;
    style_info mParagraphTypingStyle{};
};
