// What a paged text keeps of its pages: the header and footer manager, four margins in points
// and the view it is shown in.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "enginetext/headers/QSHeaderMgr.h"

#include <cstdint>

class QSMultiPageData : public QSStreamObject {
public:
    enum ViewMode : int32_t { kNormalView = 0, kPageView = 1, kSpeedView = 2 };

    QSMultiPageData();

    // A page-view flag, the framed header manager, then the four margins. Speed view is
    // written as normal view, and read back as such.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    QSHeaderMgr mHeaderMgr;
    int32_t mTopMargin;
    int32_t mBottomMargin;
    int32_t mHeaderMargin;
    int32_t mFooterMargin;
    int32_t mViewMode = kPageView;
};
