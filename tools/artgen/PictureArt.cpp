/*
 * Builds every finished picture together with the file name it is stored under. all(bool) renders
 * the page buttons in normal and highlighted form, the two lamps, the language tabs, the silver
 * bars, the update button, the V1 buttons with their held-down versions, the curve grid and two
 * program icons. Most pass through ArtKit::flatten, while the grid comes out without alpha already
 * and the icons keep theirs. Captions go through shown, which swaps in Chinese text on request.
 * chinese() reruns the set with Chinese captions and keeps the captioned pictures under zh_CN/,
 * and desktopIcons renders the emblem at five sizes.
 */
#include "PictureArt.h"

#include "ArtKit.h"
#include "ArtPalette.h"
#include "ButtonIcon.h"
#include "Emblem.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <array>

namespace tunerhub::artgen {

namespace {

// caption is both the English text on the button and the key chineseCaption looks up.
struct PageButton {
    int normalId;
    int highlightId;
    ButtonIcon::Kind icon;
    const char* caption;
};

// Picture numbers of the nine page and command buttons, in button order.
constexpr std::array<PageButton, 9> kPageButtons = {{
    {162, 166, ButtonIcon::Kind::Firmware, "FIRMWARE"},
    {141, 173, ButtonIcon::Kind::General, "GENERAL"},
    {160, 174, ButtonIcon::Kind::Throttle, "THROTTLE"},
    {137, 170, ButtonIcon::Kind::Brake, "BRAKE"},
    {136, 169, ButtonIcon::Kind::Boost, "BOOST"},
    {129, 175, ButtonIcon::Kind::Turbo, "TURBO"},
    {139, 171, ButtonIcon::Kind::Data, "DATA"},
    {134, 167, ButtonIcon::Kind::Apply, "APPLY"},
    {140, 172, ButtonIcon::Kind::Default, "DEFAULT"},
}};

// Declared here because pageButton uses it before its definition further down.
QString chineseCaption(const QString& english);

// Pictures are named by number: 162 gives "162.png".
QString pictureName(int id) {
    return QStringLiteral("%1.png").arg(id);
}

// Raised silver is brightest at the top, with a sharp step between 47% and 53% that draws a line
// across the middle. Pressed silver runs the other way, darker at the top, like a recess lit from
// above.
void fillSilver(QPainter& p, const QPainterPath& shape, const QRectF& r, bool pressed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (pressed) {
        g.setColorAt(0.0, QColor(150, 159, 170));
        g.setColorAt(0.5, QColor(178, 187, 197));
        g.setColorAt(1.0, QColor(200, 207, 215));
    } else {
        g.setColorAt(0.0, QColor(ArtPalette::silverTop));
        g.setColorAt(0.47, QColor(ArtPalette::silverMid));
        g.setColorAt(0.53, QColor(198, 205, 213));
        g.setColorAt(1.0, QColor(ArtPalette::silverLow));
    }
    p.fillPath(shape, g);
}

// The blue face has the same sharp step at mid-height as raised silver.
void fillBlue(QPainter& p, const QPainterPath& shape, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(118, 196, 255));
    g.setColorAt(0.47, QColor(38, 140, 240));
    g.setColorAt(0.53, QColor(20, 108, 214));
    g.setColorAt(1.0, QColor(30, 128, 232));
    p.fillPath(shape, g);
}

// Highlight along the inner top edge and the dark outline that every button face shares.
void finishFace(QPainter& p, const QRectF& r, qreal radius, QColor edge, int shine) {
    // The highlight fades over the top 60% of the face. It is drawn one pixel inside with the
    // radius less one so it stays concentric. The outline sits at a half-pixel inset so its
    // one-pixel pen covers whole pixels.
    QLinearGradient top(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.6));
    top.setColorAt(0.0, QColor(255, 255, 255, shine));
    top.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(top), 1.0));
    p.drawPath(ArtKit::roundRect(r.adjusted(1, 1, -1, -1), radius - 1));
    p.setPen(QPen(edge, 1.0));
    p.drawPath(ArtKit::roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius));
}

QImage pageButton(const PageButton& b, bool highlighted, bool chinese) {
    // The face is inset one pixel in a 66 x 74 canvas. The corners outside its rounding keep the
    // tray colour, which survives flatten.
    QImage img = ArtKit::canvas(66, 74, QColor(ArtPalette::tray));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(1, 1, 64, 72);
    const qreal radius = 7;
    const QPainterPath shape = ArtKit::roundRect(face, radius);
    if (highlighted) {
        fillBlue(p, shape, face);
        // A soft light behind the symbol, as if the button were lit from inside.
        QRadialGradient lit(QPointF(33, 26), 30);
        lit.setColorAt(0.0, QColor(190, 230, 255, 120));
        lit.setColorAt(1.0, QColor(190, 230, 255, 0));
        p.fillPath(shape, lit);
    } else {
        fillSilver(p, shape, face, false);
    }
    // A faint groove between symbol and caption.
    p.setPen(QPen(highlighted ? QColor(0, 40, 110, 90) : QColor(60, 72, 86, 70), 1));
    // A dark line with a light line one pixel below reads as a groove lit from above. Half-pixel y
    // values put each one-pixel pen on a single pixel row.
    p.drawLine(QPointF(9, 50.5), QPointF(57, 50.5));
    p.setPen(QPen(QColor(255, 255, 255, highlighted ? 60 : 150), 1));
    p.drawLine(QPointF(9, 51.5), QPointF(57, 51.5));

    ButtonIcon::Colours colours;
    if (highlighted)
        colours = {QColor(255, 255, 255), QColor(214, 238, 255), QColor(18, 100, 205)};
    else
        colours = {QColor(ArtPalette::ink), QColor(ArtPalette::blue), QColor(120, 190, 255)};
    if (highlighted) {
        // Keep the white symbol legible on the bright top half with a faint dark halo.
        QImage halo(img.size(), QImage::Format_ARGB32_Premultiplied);
        halo.fill(Qt::transparent);
        {
            // The inner scope ends hp before blurred reads the halo image.
            QPainter hp(&halo);
            ButtonIcon::draw(hp, b.icon, QRectF(13, 5, 40, 40),
                             {QColor(0, 40, 110), QColor(0, 40, 110), QColor(0, 40, 110)});
        }
        QImage soft = ArtKit::blurred(halo, 2);
        p.setOpacity(0.55);
        p.drawImage(0, 1, soft);
        p.setOpacity(1.0);
    }
    ButtonIcon::draw(p, b.icon, QRectF(13, 5, 40, 40), colours);

    // 10-pixel bold captions squeezed to 80% width, so longer words such as THROTTLE fit the
    // 62-pixel caption box.
    const QFont captionFont = ArtKit::font(10, 700, 0.2);
    const QRectF captionBox(2, 53, 62, 16);
    const QString caption =
        chinese ? chineseCaption(QString::fromLatin1(b.caption)) : QString::fromLatin1(b.caption);
    if (highlighted)
        ArtKit::shadowedText(p, captionBox, Qt::AlignCenter, caption, captionFont, QColor(255, 255, 255),
                             QColor(0, 38, 100, 200), 0.8);
    else
        ArtKit::shadowedText(p, captionBox, Qt::AlignCenter, caption, captionFont, QColor(ArtPalette::ink),
                             QColor(255, 255, 255, 170), 0.8);
    // The face is finished last, so its highlight and outline lie over both the symbol and the
    // caption.
    finishFace(p, face, radius, highlighted ? QColor(8, 52, 120) : QColor(ArtPalette::silverEdge),
               highlighted ? 150 : 255);
    p.end();
    return img;
}

// A 36 x 36 lamp on the rail colour: a blue lens when on, amber when off.
QImage lamp(bool on) {
    QImage img = ArtKit::canvas(36, 36, QColor(ArtPalette::rail));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(18, 18);
    // Chrome bezel.
    QConicalGradient chrome(c, 135);
    chrome.setColorAt(0.0, QColor(235, 240, 246));
    chrome.setColorAt(0.25, QColor(120, 132, 146));
    chrome.setColorAt(0.5, QColor(60, 70, 82));
    chrome.setColorAt(0.75, QColor(150, 160, 172));
    chrome.setColorAt(1.0, QColor(235, 240, 246));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(chrome);
    p.drawEllipse(c, 16.5, 16.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 8, 12));
    p.drawEllipse(c, 13.5, 13.5);
    // Lens.
    QRadialGradient lens(QPointF(18, 18), 12.5, QPointF(16, 15));
    if (on) {
        lens.setColorAt(0.0, QColor(240, 250, 255));
        lens.setColorAt(0.22, QColor(140, 210, 255));
        lens.setColorAt(0.6, QColor(34, 136, 240));
        lens.setColorAt(1.0, QColor(8, 56, 140));
    } else {
        lens.setColorAt(0.0, QColor(255, 236, 200));
        lens.setColorAt(0.22, QColor(255, 182, 92));
        lens.setColorAt(0.6, QColor(238, 118, 18));
        lens.setColorAt(1.0, QColor(120, 48, 4));
    }
    p.setBrush(lens);
    p.drawEllipse(c, 12.5, 12.5);
    // Reflection on the glass.
    QLinearGradient glint(QPointF(18, 7), QPointF(18, 16));
    glint.setColorAt(0.0, QColor(255, 255, 255, 170));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    // An ellipse over the upper lens, its gradient fading to nothing by y 16.
    p.drawEllipse(QRectF(10.5, 7, 15, 8.5));
    p.end();
    return img;
}

// A 101-pixel-tall tab. The marker stripe and text colour show whether this tab's language is the
// current one.
QImage languageTab(int width, const QString& caption, bool current) {
    QImage img = ArtKit::canvas(width, 101, QColor(ArtPalette::rail));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(1, 1, width - 2, 99);
    const QPainterPath shape = ArtKit::roundRect(face, 4);
    QLinearGradient g(face.topLeft(), face.topRight());
    g.setColorAt(0.0, QColor(62, 74, 88));
    g.setColorAt(0.45, QColor(40, 49, 60));
    g.setColorAt(1.0, QColor(24, 30, 38));
    p.fillPath(shape, g);
    // The language in use carries the blue marker.
    p.setPen(Qt::NoPen);
    p.setBrush(current ? QColor(ArtPalette::blue) : QColor(86, 98, 112));
    p.drawRoundedRect(QRectF(3, 6, 2.5, 89), 1.2, 1.2);
    const QColor ink = current ? QColor(236, 244, 255) : QColor(176, 188, 202);
    // Chinese is written upright from top to bottom; Latin letters run up the tab.
    const bool upright =
        std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
    if (upright) {
        const qreal step = 17;
        // Characters are stacked 17 pixels apart, centred on the face's middle at 50.5. Two
        // characters start at 50.5 - 17 = 33.5 and end at 67.5.
        const qreal top = face.center().y() - step * static_cast<qreal>(caption.size()) / 2;
        for (qsizetype i = 0; i < caption.size(); ++i)
            ArtKit::shadowedText(
                p, QRectF(face.left() + 2.5, top + step * static_cast<qreal>(i), face.width(), step),
                Qt::AlignCenter, caption.mid(i, 1), ArtKit::font(12, 700), ink, QColor(0, 0, 0, 200));
    } else {
        p.save();
        // Rotating by -90 makes the text read upward. The 96 x width box is centred on the origin,
        // so after rotation it runs along the tab's height. The extra 1.5 pixels to the right
        // clear the marker.
        p.translate(face.center() + QPointF(1.5, 0));
        p.rotate(-90);
        ArtKit::shadowedText(p, QRectF(-48, -width / 2.0, 96, width), Qt::AlignCenter, caption,
                             ArtKit::font(10, 700, 1.2), ink, QColor(0, 0, 0, 200));
        p.restore();
    }
    finishFace(p, face, 4, QColor(ArtPalette::panelEdge), 60);
    p.end();
    return img;
}

// A silver bar for captioned buttons and, with an empty caption and pressed set, for the held-down
// V1 pictures.
QImage silverBar(int width, int height, const QString& caption, qreal captionPx, bool pressed) {
    QImage img = ArtKit::canvas(width, height, QColor(ArtPalette::tray));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(1, 1, width - 2, height - 2);
    const qreal radius = 5;
    const QPainterPath shape = ArtKit::roundRect(face, radius);
    fillSilver(p, shape, face, pressed);
    if (pressed) {
        p.save();
        // Clipping to the rounded face keeps the 6-pixel shadow band at the top from spilling into
        // the tray-coloured corners.
        p.setClipPath(shape);
        QLinearGradient shade(face.topLeft(), QPointF(face.left(), face.top() + 6));
        shade.setColorAt(0.0, QColor(0, 0, 0, 110));
        shade.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(face, shade);
        p.restore();
    }
    // An empty caption skips the text, so held-down bars show only the pressed face.
    if (!caption.isEmpty())
        ArtKit::shadowedText(p, face.adjusted(0, 0, 0, -1), Qt::AlignCenter, caption, ArtKit::font(captionPx),
                             QColor(ArtPalette::ink), QColor(255, 255, 255, 170), 0.92);
    // A weak highlight of 40 on a pressed bar, full 255 when raised.
    finishFace(p, face, radius, QColor(ArtPalette::silverEdge), pressed ? 40 : 255);
    p.end();
    return img;
}

QImage updateButton(const QString& caption) {
    constexpr int w = 134;
    constexpr int h = 48;
    QImage img = ArtKit::canvas(w, h, QColor(ArtPalette::tray));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(1, 1, w - 2, h - 2);
    const qreal radius = 8;
    const QPainterPath shape = ArtKit::roundRect(face, radius);
    fillBlue(p, shape, face);
    // Upload symbol: an arrow rising out of a tray.
    p.setPen(QPen(QColor(255, 255, 255), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The upload symbol occupies x 14 to 34, and the caption box starts at x 38, so the two never
    // overlap.
    p.drawLine(QPointF(24, 33), QPointF(24, 14));
    p.drawLine(QPointF(17, 21), QPointF(24, 14));
    p.drawLine(QPointF(31, 21), QPointF(24, 14));
    p.drawLine(QPointF(14, 36), QPointF(34, 36));
    ArtKit::shadowedText(p, QRectF(38, 0, w - 44, h - 1), Qt::AlignCenter, caption,
                         ArtKit::font(20, 700, 1.0), QColor(255, 255, 255), QColor(0, 38, 100, 210), 0.95);
    finishFace(p, face, radius, QColor(8, 52, 120), 150);
    p.end();
    return img;
}

// The curve editor draws its points and lines on a copy of this grid and relies on its exact
// geometry: thick lines at 0, 55, ... 440 from the left and at 22, 77, ... from the top, so the
// lines count from the lower left corner.
QImage curveGrid() {
    constexpr int w = 453;
    constexpr int h = 242;
    // Drawn without antialiasing, so each fillRect covers exact pixels. The result is converted to
    // RGB888 at the end and needs no flatten.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    const QColor line(ArtPalette::gridLine);
    // Thin lines every 11 pixels: vertical ones from the left edge, horizontal ones from 231
    // upward, so the cells count from the bottom.
    for (int x = 0; x < w; x += 11)
        p.fillRect(x, 0, 1, h, line);
    for (int y = h - 11; y >= 0; y -= 11)
        p.fillRect(0, y, w, 1, line);
    // Every fifth line is three pixels wide, centred on the thin one. Intersecting with the image
    // trims bands at the edges: the horizontal one at 242 keeps only row 241.
    for (int x = 0; x < w; x += 55)
        p.fillRect(QRect(x - 1, 0, 3, h).intersected(img.rect()), line);
    for (int y = h; y >= 0; y -= 55)
        p.fillRect(QRect(0, y - 1, w, 3).intersected(img.rect()), line);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// The emblem is drawn on a transparent canvas, so the corners around its rounded plate stay
// transparent in the icon.
QImage programIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Emblem::draw(p, QRectF(0, 0, size, size));
    p.end();
    return img;
}

// The captions drawn into the pictures, in Chinese. The CJK glyphs come from the system's CJK font
// (fonts-noto-cjk) through Qt's font fallback.
QString chineseCaption(const QString& english) {
    // A linear search over English keys. The matching Chinese text is decoded from UTF-8, and a
    // key not in the table comes back unchanged.
    static const std::array<std::pair<const char*, const char*>, 18> captions{{
        {"FIRMWARE", "固件"},
        {"GENERAL", "常规"},
        {"THROTTLE", "油门"},
        {"BRAKE", "刹车"},
        {"BOOST", "增压"},
        {"TURBO", "涡轮"},
        {"DATA", "数据"},
        {"APPLY", "应用"},
        {"DEFAULT", "默认"},
        {"ENGLISH", "English"},
        {"CHINESE", "中文"},
        {"RESET", "重置"},
        {"OK", "确定"},
        {"CANCEL", "取消"},
        {"UPDATE", "升级"},
        {"Read Settings", "读取设置"},
        {"Send Settings", "发送设置"},
        {"Update Firmware", "升级固件"},
    }};
    for (const auto& [from, to] : captions)
        if (english == QLatin1String(from))
            return QString::fromUtf8(to);
    return english;
}

QString shown(const QString& english, bool chinese) {
    return chinese ? chineseCaption(english) : english;
}

} // namespace

// The set with English captions.
std::vector<NamedImage> PictureArt::all() {
    return all(false);
}

std::vector<NamedImage> PictureArt::chinese() {
    std::vector<NamedImage> out;
    // Eight pictures without captions are left out, and each remaining picture keeps its name
    // under zh_CN/. The held-down names 190, 192 and 194 must match the id - 1 pictures made in
    // all.
    for (NamedImage& image : all(true))
        // Not the lamps, the curve grid, the icons and the V1 buttons held down: they carry no caption.
        if (!QStringList{QStringLiteral("icon.png"), QStringLiteral("icon32.png"), pictureName(143),
                         pictureName(153), pictureName(179), pictureName(190), pictureName(192),
                         pictureName(194)}
                 .contains(image.fileName))
            out.push_back({QStringLiteral("zh_CN/") + image.fileName, image.image});
    return out;
}

std::vector<NamedImage> PictureArt::all(bool chinese) {
    std::vector<NamedImage> out;
    // Each page button gives two pictures: its normal number with the silver face and its
    // highlight number with the blue face.
    for (const PageButton& b : kPageButtons) {
        out.push_back({pictureName(b.normalId), ArtKit::flatten(pageButton(b, false, chinese))});
        out.push_back({pictureName(b.highlightId), ArtKit::flatten(pageButton(b, true, chinese))});
    }
    out.push_back({pictureName(143), ArtKit::flatten(lamp(true))});
    out.push_back({pictureName(153), ArtKit::flatten(lamp(false))});
    // Each tab with and without the marker of the language in use.
    const QString english = shown(QStringLiteral("ENGLISH"), chinese);
    const QString chineseTab = shown(QStringLiteral("CHINESE"), chinese);
    // The English tab is 26 wide and the Chinese tab 25. Each is made current and not current: 187
    // and 189 carry the marker, 188 and 186 do not.
    out.push_back({pictureName(187), ArtKit::flatten(languageTab(26, english, true))});
    out.push_back({pictureName(188), ArtKit::flatten(languageTab(26, english, false))});
    out.push_back({pictureName(186), ArtKit::flatten(languageTab(25, chineseTab, false))});
    out.push_back({pictureName(189), ArtKit::flatten(languageTab(25, chineseTab, true))});
    out.push_back({pictureName(154),
                   ArtKit::flatten(silverBar(84, 31, shown(QStringLiteral("RESET"), chinese), 14, false))});
    out.push_back({pictureName(152),
                   ArtKit::flatten(silverBar(84, 31, shown(QStringLiteral("OK"), chinese), 14, false))});
    out.push_back({pictureName(138),
                   ArtKit::flatten(silverBar(84, 30, shown(QStringLiteral("CANCEL"), chinese), 14, false))});
    out.push_back(
        {pictureName(176), ArtKit::flatten(updateButton(shown(QStringLiteral("UPDATE"), chinese)))});
    // Each V1 id holds the captioned bar, and id - 1 holds its held-down bar without caption: 191
    // and 190, 193 and 192, 195 and 194.
    const std::array<std::pair<int, const char*>, 3> v1Buttons = {
        {{191, "Read Settings"}, {193, "Send Settings"}, {195, "Update Firmware"}}};
    for (const auto& [id, caption] : v1Buttons) {
        out.push_back(
            {pictureName(id),
             ArtKit::flatten(silverBar(121, 31, shown(QString::fromLatin1(caption), chinese), 12, false))});
        out.push_back({pictureName(id - 1), ArtKit::flatten(silverBar(121, 31, QString(), 12, true))});
    }
    // The grid is already RGB888, so it goes in without flatten. The two icons below also skip
    // flatten and keep their alpha.
    out.push_back({pictureName(179), curveGrid()});
    out.push_back({QStringLiteral("icon.png"), programIcon(64)});
    out.push_back({QStringLiteral("icon32.png"), programIcon(32)});
    return out;
}

// The emblem at five sizes, each file named by its pixel size, for example "128.png".
std::vector<NamedImage> PictureArt::desktopIcons() {
    std::vector<NamedImage> out;
    for (const int size : {32, 48, 64, 128, 256})
        out.push_back({QStringLiteral("%1.png").arg(size), programIcon(size)});
    return out;
}

} // namespace tunerhub::artgen
