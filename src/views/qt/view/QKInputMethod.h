// A text view's side of Qt's input methods: the events of IBus, Fcitx and Wayland's text input
// become the view's text-input client calls, and their questions are answered from the caret's
// paragraph.
#pragma once

#include <QVariant>
#include <Qt>

class QInputMethodEvent;
class QKRozavTextView;
class QKTextInput;

namespace QKInputMethod {

// A commit is inserted (over the marked text, when there is some), a preedit marked; a
// composition given up takes its marked text out of the script.
void Deliver(QKRozavTextView& view, QKTextInput& input, const QInputMethodEvent& event);

// Whether input methods may be used, the caret's rectangle, and the caret paragraph's text,
// the marked text left out, with the caret's and anchor's positions in it; an invalid value for
// other questions and, except for whether they may be used, without a text.
QVariant Query(QKRozavTextView& view, const QKTextInput& input, Qt::InputMethodQuery query);

} // namespace QKInputMethod
