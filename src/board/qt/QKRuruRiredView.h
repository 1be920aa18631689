// The Ruru Rired's board view: the view of any board, which also shows the board's lasso while
// the writer draws it.
#pragma once

#include "board/qt/QKBoardView.h"

class QKLasso;

class QKRuruRiredView : public QKBoardView {
    Q_OBJECT

public:
    explicit QKRuruRiredView(QWidget* parent = nullptr);

    // The lasso's rectangle at the zoom while the board draws one; nothing otherwise.
    void SyncLasso() override;
    // Null until the first lasso.
    const QKLasso* GetLassoBand() const { return mLassoBand; }

private:
    QKLasso* mLassoBand = nullptr; // a child of the view
};
