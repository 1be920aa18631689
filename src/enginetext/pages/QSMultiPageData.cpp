/*
 * Saves and restores a paged text's page settings; Read takes the values in the order Write puts
 * them, so both must change together.
 */
#include "enginetext/pages/QSMultiPageData.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSMeasurement.h"

// The view mode comes from its initializer in the class, so new data starts in page view.
QSMultiPageData::QSMultiPageData()
    : mTopMargin(QSInchesToPoints(1.0)), mBottomMargin(QSInchesToPoints(1.0)),
      mHeaderMargin(QSInchesToPoints(0.5)), mFooterMargin(QSInchesToPoints(0.5)) {}

void QSMultiPageData::Read(QSIStream& stream) {
    bool pageView = true;
    // Margins and view mode are assigned after the last read returns, whereas mHeaderMgr is filled
    // in place.
    int32_t top = 0, bottom = 0, header = 0, footer = 0;
    stream.ReadBool(pageView);
    stream.ReadObject(mHeaderMgr);
    stream.ReadInt32(top).ReadInt32(bottom).ReadInt32(header).ReadInt32(footer);
    mViewMode = pageView ? kPageView : kNormalView;
    mTopMargin = top;
    mBottomMargin = bottom;
    mHeaderMargin = header;
    mFooterMargin = footer;
}

void QSMultiPageData::Write(QSOStream& stream) const {
    stream.WriteBool(mViewMode == kPageView);
    stream.WriteObject(mHeaderMgr);
    stream.WriteInt32(mTopMargin).WriteInt32(mBottomMargin);
    stream.WriteInt32(mHeaderMargin).WriteInt32(mFooterMargin);
}
