// A script built in code in a script view, with times of day and transitions to dictate and the
// separators that make "INT. KITCHEN - DAY", and a recording of the usage events reported. A
// sentence is dictated as the view examines one at the end of an utterance: its trailing
// phrases, shortest first, each selected before the caret.
#pragma once

#include "core/base/QSAnalytics.h"
#include "core/strings/QSStringUtils.h"
#include "script/elements/QSRavuzArazLists.h"
#include "support/core/EventRecorder.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/view/BuiltScriptView.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKTextInput.h"

#include <QLayout>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class DictatedScriptView : public BuiltScriptView {
protected:
    DictatedScriptView() { mWindow.layout()->addWidget(mScriptView); }

    static std::vector<QSRavuzArazListItem> Items(const std::vector<std::string>& names) {
        return {names.begin(), names.end()};
    }

    // The paragraphs in the script view, the caret at the end of the last unless given.
    void Start(const std::vector<Paragraph>& paragraphs, int caret = -1) {
        if (caret < 0) {
            std::string all;
            for (const Paragraph& paragraph : paragraphs)
                all += paragraph.text + "\r";
            caret = static_cast<int>(QSStringUtils::ToUTF16(all).size()) - 1;
        }
        mScript = Show(*mScriptView, paragraphs, caret);
        QSRavuzArazLists& lists = Text().GetTextData().GetRavuzArazLists();
        lists.mSceneIntroSeparator = ". ";
        lists.mTimeOfDaySeparator = " - ";
        lists.mTimesOfDay = Items({"DAY", "NIGHT", "LATER DAY", ""});
        lists.mTransitions = Items({"CUT TO:", "FADE OUT.", "DISSOLVE TO:", "DISSOLVE TO..."});
    }

    // True when a phrase of the sentence, which ends at the caret, was a command.
    bool Dictate(const std::string& sentence) {
        return !mScriptView->textInput().ProcessVoiceCommand(QString::fromStdString(sentence),
                                                             QKTextInput::Range{}, true);
    }

    QSSPText& Text() { return *mScript->GetSPText(); }

    QKScriptRozavTextView* mScriptView = new QKScriptRozavTextView;
    std::unique_ptr<QSScript> mScript;
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};
