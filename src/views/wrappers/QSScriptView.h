// The view of a script pane without its platform: a text view whose text is a script, which
// also follows its pane's selection and the script's undo.
#pragma once

#include "views/wrappers/QSTextView.h"

class QSSPText;

class QSScriptView : public virtual QSTextView {
public:
    QSPanelType GetPanelType() const override { return QSPanelType::kScript; }
    bool IsRichTextView() const override { return false; }

    // The view's text as a script; null when it is none.
    QSSPText* GetScriptText() const;

    // The text view's registrations, then "Selection Changed" about the pane and "Undo
    // Occurred" about the script.
    void RegisterObservers() override;
    // A hidden view ignores everything. An undo seen by a view without the focus makes its pane
    // take the text's selection over; the rest is the text view's.
    void Notify(const QSNotification& notification) override;

protected:
    // The two registrations of the script view alone, for a view whose text view's are made.
    void RegisterScriptObservers();
};
