// One revision set of a script: its label, the mark drawn beside its text, its page and text
// colours, its identifier and style, whether it is a full draft, and the measures of its mark
// that the drawing code caches.
#pragma once

#include "core/geometry/QSGenericDimension.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSNameObject.h"
#include "text/graphics/QSFontMetrics.h"

#include <cstdint>
#include <string>

class QSRevisionObject : public QSNameObject {
public:
    // The text colour of revised text in a new script, and of a set stored without one.
    static const QSColor kDefaultTextColor;

    // An unnamed set with the mark "*", white pages and black text.
    QSRevisionObject();
    QSRevisionObject(const QSRevisionObject&) = default;
    QSRevisionObject& operator=(const QSRevisionObject&) = default;

    // The set a script gets when it has none: "Red", ID 1, in the default text colour.
    static QSRevisionObject MakeDefault();

    int32_t GetID() const { return mID; }
    void SetID(int32_t id) { mID = id; }
    const std::string& GetMark() const { return mMark; }
    // The new mark is measured again before it is drawn.
    void SetMark(const std::string& mark);
    const QSColor& GetPageColor() const { return mPageColor; }
    // Only a colour of the page-colour table is taken; any other leaves the page colour.
    void SetPageColor(const QSColor& color);
    const QSColor& GetTextColor() const { return mTextColor; }
    void SetTextColor(const QSColor& color) { mTextColor = color; }
    int32_t GetStyle() const { return mStyle; }
    void SetStyle(int32_t style) { mStyle = style; }
    bool IsFullRevision() const { return mFullRevision; }
    void SetFullRevision(bool full) { mFullRevision = full; }

    const QSGenericDimension<int>& GetMarkExtent() const { return mMarkExtent; }
    void SetMarkExtent(const QSGenericDimension<int>& extent);
    const QSFontMetrics& GetMarkMetrics() const { return mMarkMetrics; }
    void SetMarkMetrics(const QSFontMetrics& metrics);
    bool NeedsMarkMeasuring() const { return mExtentStale || mMetricsStale; }
    void InvalidateMarkMeasurements();

    // Every field but the two stale flags.
    bool operator==(const QSRevisionObject& other) const;
    bool operator!=(const QSRevisionObject& other) const { return !(*this == other); }

    // The label, the text colour ("Red", "Green", "Blue"), the ID, the style and the mark; the
    // page colour, the full-draft flag and the caches are not stored.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    std::string mMark = "*";
    QSColor mPageColor;
    QSColor mTextColor;
    int32_t mID = 0;
    int32_t mStyle = 0;
    bool mFullRevision = false;
    QSGenericDimension<int> mMarkExtent{0, 0};
    QSFontMetrics mMarkMetrics{0, 0, 0, 0};
    bool mExtentStale = true;
    bool mMetricsStale = true;
};
