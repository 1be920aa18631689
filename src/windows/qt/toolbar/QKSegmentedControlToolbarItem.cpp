/*
 * Builds rows of checkable buttons that send commands and mirror the state of the focused text. A
 * click performs a hidden QAction carrying the segment's command number and action name. In the
 * other direction, validate() wraps each command in a QSCommandUIObject and passes it to the first
 * responder, whose answer reaches the buttons through that object. The subclasses supply just
 * their segments and two choices: whether the group is exclusive, and whether segments are
 * validated by position or by command number.
 */
#include "windows/qt/toolbar/QKSegmentedControlToolbarItem.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/validation/QKSegmentedControlCommandUIObject.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/toolbar/QKToolbarContext.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

#include <memory>

namespace {

QSCommandUIObject SegmentObject(QButtonGroup& control, int32_t command, int32_t segment) {
    return QSCommandUIObject(
        std::make_shared<QKSegmentedControlCommandUIObject>(&control, command, segment));
}

} // namespace

QKSegmentedControlToolbarItem::QKSegmentedControlToolbarItem(const char* action, bool exclusive,
                                                             bool bySegment,
                                                             const std::vector<Segment>& segments,
                                                             QWidget* parent,
                                                             const std::vector<int32_t>& validated)
    : QWidget(parent), mControl(new QButtonGroup(this)), mCommands(validated),
      mBySegment(bySegment) {
    mControl->setExclusive(exclusive);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const Segment& segment : segments) {
        auto* button = new QToolButton(this);
        button->setText(tr(segment.label));
        button->setToolTip(tr(segment.toolTip));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // The command number doubles as the button's id in the group.
        mControl->addButton(button, segment.command);
        row->addWidget(button);
        // A validated list given by the caller replaces the segments' own commands, and its length
        // may differ: the revision item has four buttons but validates five commands.
        if (validated.empty())
            mCommands.push_back(segment.command);
        // The responders read the command of a menu item: each segment sends one.
        auto* item = new QAction(button->toolTip(), button);
        item->setProperty(QKNSWindow::kTagProperty, segment.command);
        item->setProperty(QKMenuValidation::kActionProperty, QString::fromUtf8(action));
        // clicked() is not emitted by setChecked(), so selecting or deselecting segments during
        // validation does not send commands.
        connect(button, &QToolButton::clicked, this,
                [this, item] { QKMenuValidation::PerformItem(*item, window()); });
    }
}

// An exclusive QButtonGroup will not let its checked button be unchecked, so exclusivity is lifted
// for the loop and then restored.
void QKSegmentedControlToolbarItem::DeselectAll() {
    const bool exclusive = mControl->exclusive();
    mControl->setExclusive(false);
    for (QAbstractButton* button : mControl->buttons())
        button->setChecked(false);
    mControl->setExclusive(exclusive);
}

bool QKSegmentedControlToolbarItem::isClipped(QSCommandUIObject& command) {
    const bool barred = QKToolbarContext::IsCommandDisabled(command.GetTag());
    if (barred)
        DeselectAll();
    command.SetEnabled(!barred);
    return barred;
}

void QKSegmentedControlToolbarItem::validate() {
    QWidget* responder = QKResponderChain::FirstResponder(window());
    // A null responder fails this cast too, so a window without focus disables the row.
    if (dynamic_cast<QKRozavTextView*>(responder) == nullptr) {
        for (QAbstractButton* segment : mControl->buttons())
            segment->setEnabled(false);
        DeselectAll();
        return;
    }
    // Without a validator or commands the buttons keep their present state.
    auto* validator = dynamic_cast<QKCommandValidator*>(responder);
    if (validator == nullptr || mCommands.empty())
        return;
    // The first command stands for the whole row at the gate. For the style item that is 402, so
    // barring 403 alone does not clip the row here.
    QSCommandUIObject first = SegmentObject(*mControl, mCommands.front(),
                                            QKSegmentedControlCommandUIObject::kByTag);
    if (isClipped(first))
        return;
    // By command number a segment is only ever selected, so none stays selected from before.
    if (!mBySegment)
        DeselectAll();
    // By position, the index into mCommands is also the button's index, so both lists must run in
    // the same order: in the style item 1906 has index 3, the fourth button, "AA". By number, the
    // position plays no part.
    for (size_t segment = 0; segment < mCommands.size(); ++segment) {
        QSCommandUIObject command = SegmentObject(
            *mControl, mCommands[segment],
            mBySegment ? static_cast<int32_t>(segment) : QKSegmentedControlCommandUIObject::kByTag);
        validator->updateCommand(command);
    }
}

// Not exclusive, since styles combine: bold and italic can both be on.
QKSegmentedControlStyleItem::QKSegmentedControlStyleItem(QWidget* parent)
    : QKSegmentedControlToolbarItem("setStyle", false, true,
                                    {{"B", "Bold", 402},
                                     {"I", "Italic", 403},
                                     {"U", "Underline", 404},
                                     {"AA", "All Caps", 1906},
                                     {"S", "Strikeout", 1903}},
                                    parent) {}

// Exclusive, but validated by position, so validate() does not clear the selection before asking
// about the three modes.
QKSegmentedControlScriptViewItem::QKSegmentedControlScriptViewItem(QWidget* parent)
    : QKSegmentedControlToolbarItem("processViewSegmentedControl", true, true,
                                    {{"Normal", "Normal View", kQSNormalViewCommand},
                                     {"Page", "Page View", kQSPageViewCommand},
                                     {"Speed", "Speed View", kQSSpeedViewCommand}},
                                    parent) {}

// Exclusive and validated by number, so the old alignment is deselected before the text view is
// asked about 412 to 415.
QKAlignmentToolbarItem::QKAlignmentToolbarItem(QWidget* parent)
    : QKSegmentedControlToolbarItem("changeAlignment", true, false,
                                    {{"Left", "Align Left", 412},
                                     {"Centre", "Centre", 413},
                                     {"Right", "Align Right", 414},
                                     {"Justify", "Justify", 415}},
                                    parent) {}
