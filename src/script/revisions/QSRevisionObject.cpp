/*
 * Holds the data of one revision set, its stored form and the bookkeeping for the cached measures
 * of its mark. Changing the mark makes both measures stale, and each is fresh again only when its
 * own setter is called.
 */
#include "script/revisions/QSRevisionObject.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/revisions/QSRevisionPageColors.h"

const QSColor QSRevisionObject::kDefaultTextColor(60395, 25186, 31611);

QSRevisionObject::QSRevisionObject() : mPageColor(GetRevisionPageColorAt(0)) {}

// ID 1 is the lowest that FindFreeRevisionID hands out, so a set added next to this one alone gets
// 2.
QSRevisionObject QSRevisionObject::MakeDefault() {
    QSRevisionObject revision;
    revision.SetName("Red");
    revision.SetTextColor(kDefaultTextColor);
    revision.SetID(1);
    return revision;
}

void QSRevisionObject::SetMark(const std::string& mark) {
    mMark = mark;
    InvalidateMarkMeasurements();
}

void QSRevisionObject::SetPageColor(const QSColor& color) {
    if (IsRevisionPageColor(color))
        mPageColor = color;
}

void QSRevisionObject::SetMarkExtent(const QSGenericDimension<int>& extent) {
    mMarkExtent = extent;
    mExtentStale = false;
}

void QSRevisionObject::SetMarkMetrics(const QSFontMetrics& metrics) {
    mMarkMetrics = metrics;
    mMetricsStale = false;
}

void QSRevisionObject::InvalidateMarkMeasurements() {
    mExtentStale = true;
    mMetricsStale = true;
}

// The cached measures count too: two sets alike in all else differ if only one has had its mark
// measured.
bool QSRevisionObject::operator==(const QSRevisionObject& other) const {
    const QSFontMetrics& a = mMarkMetrics;
    const QSFontMetrics& b = other.mMarkMetrics;
    return GetName() == other.GetName() && mMark == other.mMark && mPageColor == other.mPageColor &&
           mTextColor == other.mTextColor && mID == other.mID && mStyle == other.mStyle &&
           mFullRevision == other.mFullRevision && mMarkExtent.width == other.mMarkExtent.width &&
           mMarkExtent.height == other.mMarkExtent.height && a.GetAscent() == b.GetAscent() &&
           a.GetDescent() == b.GetDescent() && a.GetLeading() == b.GetLeading() &&
           a.GetAdjustment() == b.GetAdjustment();
}

void QSRevisionObject::Read(QSIStream& stream) {
    QSNameObject::Read(stream);
    mTextColor.ReadFromStream(stream);
    stream.ReadInt32(mID);
    stream.ReadInt32(mStyle);
    // Read into a copy and passed through SetMark, so that measures of the earlier mark are not
    // used for the new one.
    std::string mark = mMark;
    stream.ReadString(mark);
    SetMark(mark);
}

// The order must match Read, which takes the fields one after another.
void QSRevisionObject::Write(QSOStream& stream) const {
    QSNameObject::Write(stream);
    mTextColor.WriteToStream(stream);
    stream.WriteInt32(mID);
    stream.WriteInt32(mStyle);
    stream.WriteString(mMark);
}
