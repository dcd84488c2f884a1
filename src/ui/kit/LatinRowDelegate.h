#pragma once

#include <QStyledItemDelegate>

namespace tunerhub {

// Gives every row of a list the height a row of Latin text has in the list's font. The option
// lists are sized for their rows in that font; Chinese entries drawn with a CJK fallback font of
// taller line height would otherwise push the last entry out of the list's box.
class LatinRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tunerhub
