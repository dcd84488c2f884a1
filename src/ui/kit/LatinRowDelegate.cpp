/*
 * Keeps the default row width but measures the height as if the row's text were "Ag", with the
 * same style, font and decoration, so every row gets the height of Latin text.
 */
#include "ui/kit/LatinRowDelegate.h"

#include <QApplication>
#include <QStyle>

namespace tunerhub {

QSize LatinRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem latin = option;
    initStyleOption(&latin, index);
    latin.text = QStringLiteral("Ag");
    const QWidget* widget = option.widget;
    // The list's own style when a widget is given, otherwise the application's.
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    size.setHeight(style->sizeFromContents(QStyle::CT_ItemViewItem, &latin, QSize(), widget).height());
    return size;
}

} // namespace tunerhub
