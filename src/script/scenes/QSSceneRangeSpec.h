// The scene around a position: from the scene heading at or before it to the next scene heading,
// or the end of the text. Before the first heading the scene runs from the start of the text.
// With the flag set the scene also stops before an act break that follows its heading, so that
// a scene's length leaves out the act-end page.
#pragma once

#include "text/ranges/QSRangeSpec.h"

class QSSPText;

// The start of the scene heading paragraph that holds or precedes the offset; -1 when none.
int QSFindSceneHeadingStart(QSSPText& text, int offset);

class QSSceneRangeSpec : public QSNestedRangeSpec {
public:
    QSSceneRangeSpec() = default;
    QSSceneRangeSpec(const QSRangeSpec& inner, bool stopAtActBreak)
        : QSNestedRangeSpec(inner), mStopAtActBreak(stopAtActBreak) {}

    // The empty range (kInvalidStart, 0) when the accessor is not a script text or the
    // position lies past the end of the text.
    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;

    // The start of the scene's heading paragraph at or before the offset; 0 when none.
    virtual int FindStartOfRange(QSSPText& text, int offset) const;
    // Where the scene that starts at the offset ends.
    virtual int FindEndOfRange(QSSPText& text, int start) const;

private:
    bool mStopAtActBreak = false;
};
