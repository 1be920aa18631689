// For its lifetime, a text in speed view shows in page view, where it has margins; it goes back
// to speed view and is redrawn at the end.
#pragma once

class QSMultiPageText;

class QSPageViewSwitcher {
public:
    explicit QSPageViewSwitcher(QSMultiPageText& text);
    ~QSPageViewSwitcher();
    QSPageViewSwitcher(const QSPageViewSwitcher&) = delete;
    QSPageViewSwitcher& operator=(const QSPageViewSwitcher&) = delete;

private:
    QSMultiPageText& mText;
    bool mWasSpeedView;
};
