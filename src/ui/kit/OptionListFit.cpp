/*
 * A list's width comes from its widest entry plus the frame and any scroll bar, its height from
 * its first kMaxShownOptions rows; the result is then moved and cut to fit the bounds.
 */
#include "ui/kit/OptionListFit.h"

#include <QListWidget>
#include <QScrollBar>

#include <algorithm>

namespace tunerhub {

int widthForWidestEntry(const QAbstractItemView& view, bool withScrollBar) {
    const int scrollBar = withScrollBar ? view.verticalScrollBar()->sizeHint().width() : 0;
    return view.sizeHintForColumn(0) + 2 * view.frameWidth() + scrollBar;
}

void fitOptionList(QListWidget& list, const QRect& place, const QRect& bounds) {
    // Polished first, so the style's font and frame are in place before anything is measured.
    list.ensurePolished();
    const int count = list.count();
    const bool scrolls = count > kMaxShownOptions;
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    int rows = 0;
    // A list of 14 options is exactly as tall as its first 10 rows plus the frame, and it scrolls.
    for (int i = 0; i < std::min(count, kMaxShownOptions); ++i)
        rows += list.sizeHintForRow(i);
    QRect fitted(place.topLeft(), QSize(std::max(place.width(), widthForWidestEntry(list, scrolls)),
                                        rows + 2 * list.frameWidth()));
    if (fitted.bottom() > bounds.bottom())
        fitted.moveBottom(bounds.bottom());
    if (fitted.right() > bounds.right())
        fitted.moveRight(bounds.right());
    // Intersected last: a list larger than the bounds themselves is cut to them.
    list.setGeometry(fitted.intersected(bounds));
}

} // namespace tunerhub
