#pragma once

#include <QImage>
#include <QWidget>

namespace tunerhub {

// The main window's client area: the background bitmap copied 1:1 from its top-left corner,
// with nothing drawn under or over it.
class BackgroundArea : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundArea(QWidget* parent);
    void setBackground(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_background;
};

} // namespace tunerhub
