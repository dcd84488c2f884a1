#pragma once

#include <QRect>

class QAbstractItemView;
class QListWidget;

namespace tunerhub {

// An open option list shows this many entries at most; a longer one scrolls.
inline constexpr int kMaxShownOptions = 10;

// Sizes `list` to its texts and places it: its top-left at `place` unless it would run past
// `bounds`, as wide as its widest option (never narrower than `place`), tall enough for all its
// options up to kMaxShownOptions. A list that would run past the bottom of `bounds` is lifted
// until it fits; one too wide is moved left. Only a list longer than that has a scroll bar, and
// never a horizontal one.
void fitOptionList(QListWidget& list, const QRect& place, const QRect& bounds);

// The width a view needs to show its widest entry whole, frame and any vertical scroll bar
// included.
int widthForWidestEntry(const QAbstractItemView& view, bool withScrollBar);

} // namespace tunerhub
