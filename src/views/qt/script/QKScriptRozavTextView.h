// The view in which a writer sees and edits a script: the text view over a script text, with the
// script pane as its pane. What it adds to the text view is small: the element at the caret,
// the spoken form of a character cue's CONT'D, and which menu commands it answers for itself
// and which it passes up to its controllers and the application.
#pragma once

#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKTrackingAreas.h"

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QKScriptDisplay;
class QSParagraphControls;
class QSSPText;

class QKScriptRozavTextView : public QKRozavTextView {
    Q_OBJECT

public:
    // With the adornments the script's paragraph runs draw themselves (QSSPParagraphControls).
    explicit QKScriptRozavTextView(QWidget* parent = nullptr);
    explicit QKScriptRozavTextView(std::unique_ptr<QSParagraphControls> controls,
                                   QWidget* parent = nullptr);
    ~QKScriptRozavTextView() override;

    // The pane as the script pane; null only while there is none.
    QKScriptDisplay* scriptDisplayPane() const;
    // The element type id at the selection; 0 without a script text.
    int32_t getCurrentElementType();
    // What a line read aloud gets after it: for a character cue with an automatic CONT'D, the
    // dialogue CONT'D text, " Continued" for the default mark in either form of its quote.
    std::optional<std::string>
    accessibilityAdditionalText(const QSGenericRange<int>& range) override;
    // Runs the spoken command the phrase is, the view having selected it; true when the phrase
    // was one. A sentence of one character is never a command. Defined with the dictation
    // commands it makes and runs (views/qt/dictation/QKScriptRozavTextViewDictation.cpp).
    bool processSpokenText(const std::string& phrase, const QString& sentence) override;

    // Enables the commands the view answers for, bars those the application's command gate bars,
    // and passes the window's, the application's and the view controller's commands to them;
    // every other command as the text view decides.
    bool updateCommand(QSCommandUIObject& command) override;

    // The hover targets over the paragraphs' adornments, as last rebuilt.
    const QKTrackingAreas& trackingAreas() const { return mTrackingAreas; }
    // Draws the adornment in its hover state when the pointer entered it, plainly when it left.
    void mouseAction(const QKEventParagraphData& data, bool entered);
    // The note marker under the pointer grows; one the pointer left shrinks back.
    void hoverNoteMarkers(const QSGenericPoint<int>& point);

protected:
    std::unique_ptr<QKRozavTextPP> createDisplayPaneImp() override;
    // The text view's cursors, then a target with the arrow cursor over every adornment of the
    // visible paragraphs.
    void resetCursorRects(QKCursorRects& rects) override;
    // The pointer's moves and exit reach the targets; a tool-tip event shows the tip of the
    // target under the pointer.
    bool event(QEvent* event) override;

private:
    void addParAdornmentTracking(QSSPText& text, QKCursorRects& rects);

    std::unique_ptr<QSParagraphControls> mControls;
    QKTrackingAreas mTrackingAreas;
};
