// Toolbar items that are segmented controls: a row of checkable buttons in a button group, each
// carrying a command number, which the focused text view validates and performs. The style item
// shows bold, italic, underline, all caps and strikeout; the alignment item the four alignments;
// the view-mode item the script view's three modes.
#pragma once

#include "windows/qt/toolbar/QKToolbarItem.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QButtonGroup;
class QSCommandUIObject;

class QKSegmentedControlToolbarItem : public QWidget, public QKToolbarItem {
    Q_OBJECT

public:
    struct Segment {
        const char* label;
        const char* toolTip;
        int32_t command;
    };

    QButtonGroup& segmentedControl() const { return *mControl; }

    // When the application bars the command, every segment is deselected and the control
    // disabled: true. Otherwise the control is enabled: false.
    bool isClipped(QSCommandUIObject& command);
    // Without a text view as the window's first responder, the control is disabled with no
    // segment selected. Otherwise, unless the gate bars the first command, the text view
    // validates each segment's command in turn.
    void validate() override;

protected:
    // A segment's click sends the action, with the segment's command number as the sender's
    // tag. Exclusive controls select one segment at most; bySegment validates each segment by
    // its place, else by its command number. An item may validate other commands than its
    // segments' (validated, in its order); by default it validates the segments' own.
    QKSegmentedControlToolbarItem(const char* action, bool exclusive, bool bySegment,
                                  const std::vector<Segment>& segments, QWidget* parent,
                                  const std::vector<int32_t>& validated = {});

private:
    void DeselectAll();

    QButtonGroup* mControl;
    std::vector<int32_t> mCommands;
    bool mBySegment;
};

class QKSegmentedControlStyleItem : public QKSegmentedControlToolbarItem {
    Q_OBJECT

public:
    explicit QKSegmentedControlStyleItem(QWidget* parent = nullptr);
};

// The script view's three modes: normal, page and speed view, one selected by the focused text.
class QKSegmentedControlScriptViewItem : public QKSegmentedControlToolbarItem {
    Q_OBJECT

public:
    explicit QKSegmentedControlScriptViewItem(QWidget* parent = nullptr);
};

class QKAlignmentToolbarItem : public QKSegmentedControlToolbarItem {
    Q_OBJECT

public:
    explicit QKAlignmentToolbarItem(QWidget* parent = nullptr);
};
