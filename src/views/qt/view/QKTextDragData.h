// The data of a drag of a text view's selection: the script scrap and the plain text, made only
// when a destination first asks for them, and the tags of a script text's tagged runs. Within the
// program the destination learns from it which view the drag came from and which range it carries.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <QMimeData>
#include <QPointer>

#include <optional>

class QKRozavTextView;

class QKTextDragData : public QMimeData {
    Q_OBJECT

public:
    QKTextDragData(QKRozavTextView* source, const QSGenericRange<int>& dragSelection);

    // Null once the view is gone.
    QKRozavTextView* sourceView() const { return mSource; }
    const QSGenericRange<int>& dragSelection() const { return mDragSelection; }

    // The scrap's format, then plain text, then the tags when the dragged runs carry any.
    QStringList formats() const override;
    bool hasFormat(const QString& format) const override;

protected:
    // The scrap of the dragged range; the text of the view's selection. Each is made once, when
    // first asked for; nothing once the view or its text is gone.
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    QByteArray MakeScrapBytes() const;
    QString MakePlainText() const;
    // Empty when the range carries no tags or the text is no script's.
    QByteArray MakeTagsBytes() const;

    QPointer<QKRozavTextView> mSource;
    QSGenericRange<int> mDragSelection;
    mutable std::optional<QByteArray> mScrap;
    mutable std::optional<QString> mPlainText;
    mutable std::optional<QByteArray> mTags;
};
