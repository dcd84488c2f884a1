#include "SkinArt.h"

#include "ArtKit.h"
#include "ArtPalette.h"
#include "DeviceArt.h"
#include "Emblem.h"
#include "ScreenLayout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <map>

namespace tunerhub::artgen {

namespace {

// The language of the captions drawn now: English, or Chinese for the skins of the Chinese window.
bool chineseCaptions = false;

// A caption in the language drawn now. The CJK glyphs come from the system's CJK font
// (fonts-noto-cjk) through Qt's font fallback.
QString drawn(const char* english) {
    static const std::map<QString, QString> chinese{
        {QStringLiteral("FIRST-GENERATION CONTROLLER"), QStringLiteral("第一代电调")},
        {QStringLiteral("SPEED CONTROLLER PROGRAMMING"), QStringLiteral("电调编程")},
        {QStringLiteral("Choose a page with the buttons above"), QStringLiteral("请用上方的按钮选择页面")},
        {QStringLiteral("Connect the USB adaptor and switch the speed controller on"),
         QStringLiteral("请连接 USB 编程器并打开电调电源")},
        {QStringLiteral("LAST RUN"), QStringLiteral("上次运行")},
        {QStringLiteral("SETTINGS"), QStringLiteral("设置")},
        {QStringLiteral("HELP"), QStringLiteral("帮助")},
        {QStringLiteral("LCD PROGRAM BOX"), QStringLiteral("LCD 编程盒")},
        {QStringLiteral("SPEED CONTROLLER"), QStringLiteral("电调")},
        {QStringLiteral("INFO"), QStringLiteral("信息")},
        {QStringLiteral("EDIT"), QStringLiteral("编辑")},
        {QStringLiteral("LEFT CLICK"), QStringLiteral("左键单击")},
        {QStringLiteral("adds a point\nor picks one"), QStringLiteral("添加一个点\n或选中一个点")},
        {QStringLiteral("DRAG"), QStringLiteral("拖动")},
        {QStringLiteral("moves the\npoint"), QStringLiteral("移动该点")},
        {QStringLiteral("RIGHT CLICK"), QStringLiteral("右键单击")},
        {QStringLiteral("removes the\npoint"), QStringLiteral("删除该点")},
    };
    const QString text = QString::fromUtf8(english);
    if (!chineseCaptions)
        return text;
    const auto found = chinese.find(text);
    return found != chinese.end() ? found->second : text;
}

constexpr int kHeaderBottom = 122;
// With a first-generation controller the V1 screen covers the window from y = 90 and the button
// row is hidden: the screen's own top edge closes the tray a little below that.
constexpr int kV1TrayBottom = 96;
// Tall enough for the lower V1 screen, which hangs below the window's client area.
constexpr int kBackdropHeight = 700;

enum class Home { NoDevice, CurrentController, FirstGeneration };

QImage backdrop() {
    QImage img = ArtKit::canvas(ScreenLayout::kWindowWidth, kBackdropHeight, Qt::black);
    QPainter p(&img);
    ArtKit::fillCarbon(p, img.rect(), QPointF(0, 0));
    // Cool light spilling down from the header, darker towards the corners.
    QLinearGradient haze(QPointF(0, kHeaderBottom), QPointF(0, 340));
    haze.setColorAt(0.0, QColor(40, 110, 200, 46));
    haze.setColorAt(1.0, QColor(40, 110, 200, 0));
    p.fillRect(img.rect(), haze);
    QRadialGradient vignette(QPointF(395, 360), 640);
    vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.5, QColor(0, 0, 0, 30));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(img.rect(), vignette);
    return img;
}

void drawHeader(QPainter& p, Home home, bool closedTray = false) {
    const QRectF band(0, 0, ScreenLayout::kWindowWidth, kHeaderBottom);
    ArtKit::fillBrushedMetal(p, band, QColor(ArtPalette::gunmetalTop), QColor(ArtPalette::gunmetalBottom), 7);
    p.fillRect(QRectF(0, kHeaderBottom - 2, band.width(), 2), QColor(0, 0, 0, 200));

    // The recess the page and command buttons sit in.
    const std::vector<QRect> buttons = ScreenLayout::pageButtons();
    QRectF tray = QRectF(QRect(buttons.front().topLeft(), buttons.back().bottomRight() + QPoint(1, 1)))
                      .adjusted(-8, -8, 8, 8);
    if (closedTray)
        tray.setBottom(kV1TrayBottom);
    ArtKit::recess(p, tray, 10, QColor(ArtPalette::tray));
    if (home == Home::FirstGeneration) {
        // Engraved into the tray, in the part that stays visible above the V1 screen.
        QRectF visible = tray;
        visible.setBottom(kV1TrayBottom);
        // One letter per third of a button, so that when the buttons are shown again (after the
        // controller is unplugged) every letter hides behind a button and none shows in the gaps.
        const QString caption = drawn("FIRST-GENERATION CONTROLLER");
        const double pitch = (buttons[1].left() - buttons[0].left()) / 3.0;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const double centre = buttons[0].left() + pitch * (static_cast<double>(i) + 0.5);
            ArtKit::shadowedText(p, QRectF(centre - pitch / 2, visible.top(), pitch, visible.height()),
                                 Qt::AlignCenter, caption.mid(i, 1), ArtKit::font(17, 700),
                                 QColor(60, 72, 87), QColor(0, 0, 0, 220));
        }
    }

    // The badge in the right corner.
    const QRectF badge(796, tray.top() + 8, 48, 48);
    ArtKit::glow(p, ArtKit::roundRect(badge.adjusted(3, 3, -3, -3), 8), QColor(0, 0, 0, 180), 4,
                 QPointF(0, 3));
    Emblem::draw(p, badge);
    ArtKit::text(p, QRectF(790, badge.bottom() + 3, 58, 14), Qt::AlignCenter, QStringLiteral("TUNER"),
                 ArtKit::font(9, 700, 1.5), QColor(ArtPalette::textMuted));
    ArtKit::text(p, QRectF(790, badge.bottom() + 15, 58, 14), Qt::AlignCenter, QStringLiteral("HUB"),
                 ArtKit::font(9, 700, 1.5), QColor(ArtPalette::textMuted));

    ArtKit::glowLine(p, QPointF(0, kHeaderBottom + 0.5),
                     QPointF(ScreenLayout::kWindowWidth, kHeaderBottom + 0.5), QColor(60, 150, 255, 230), 2);
}

void drawRail(QPainter& p) {
    const QRect top = ScreenLayout::englishTab();
    const QRect bottom = ScreenLayout::usbLamp();
    const QRectF rail =
        QRectF(top.left() - 8, top.top() - 10, top.width() + 16, bottom.bottom() - top.top() + 22);
    ArtKit::recess(p, rail, 9, QColor(ArtPalette::rail));
    // A groove between the language tabs and the lamps.
    const double y = (ScreenLayout::chineseTab().bottom() + ScreenLayout::escLabel().top()) / 2.0;
    p.fillRect(QRectF(rail.left() + 8, y, rail.width() - 16, 1), QColor(0, 0, 0, 200));
    p.fillRect(QRectF(rail.left() + 8, y + 1, rail.width() - 16, 1), QColor(255, 255, 255, 24));
}

void drawWordmark(QPainter& p, QPointF centre, double size) {
    const QPainterPath mark =
        ArtKit::textPath(QStringLiteral("TUNER HUB"), ArtKit::font(size, 800, size / 10), centre, 1.0);
    ArtKit::glow(p, mark, QColor(30, 130, 255, 150), static_cast<int>(size / 5));
    ArtKit::glow(p, mark, QColor(0, 0, 0, 220), 2, QPointF(0, 3));
    const QRectF box = mark.boundingRect();
    QLinearGradient chrome(box.topLeft(), box.bottomLeft());
    chrome.setColorAt(0.0, QColor(255, 255, 255));
    chrome.setColorAt(0.48, QColor(214, 224, 236));
    chrome.setColorAt(0.52, QColor(160, 174, 190));
    chrome.setColorAt(1.0, QColor(220, 230, 242));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(mark, chrome);
    p.setPen(QPen(QColor(10, 20, 36, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.restore();
}

// Faint dial markings behind the wordmark.
void drawDial(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 170, 230, 40), 2));
    p.drawArc(ring, 200 * 16, -220 * 16);
    p.setPen(QPen(QColor(ArtPalette::blue).lighter(110), 5, Qt::SolidLine, Qt::FlatCap));
    QColor hot(ArtPalette::orange);
    hot.setAlpha(120);
    p.setPen(QPen(hot, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring.adjusted(6, 6, -6, -6), 20 * 16, -40 * 16);
    for (int i = 0; i <= 44; ++i) {
        const double a = (200.0 - i * 5.0) * std::numbers::pi / 180.0;
        const double inner = radius - (i % 4 == 0 ? 18 : 9);
        p.setPen(QPen(QColor(150, 190, 240, i % 4 == 0 ? 70 : 36), i % 4 == 0 ? 2.2 : 1.2));
        p.drawLine(centre + QPointF(inner * std::cos(a), -inner * std::sin(a)),
                   centre + QPointF((radius - 2) * std::cos(a), -(radius - 2) * std::sin(a)));
    }
    p.restore();
}

void drawHomeBody(QPainter& p, Home home) {
    const QRect area = ScreenLayout::pageArea();
    const double cx = area.center().x() + 0.5;
    drawDial(p, QPointF(cx, 372), 190);
    drawWordmark(p, QPointF(cx, 318), 58);
    const QString subtitle = home == Home::FirstGeneration ? drawn("FIRST-GENERATION CONTROLLER")
                                                           : drawn("SPEED CONTROLLER PROGRAMMING");
    // Letter spacing also follows the last letter: move left by half of it to stay centred.
    ArtKit::shadowedText(p, QRectF(cx - 302, 352, 600, 24), Qt::AlignCenter, subtitle,
                         ArtKit::font(13, 700, 4), QColor(150, 178, 210), QColor(0, 0, 0, 200));
    // Without a controller the program writes the words itself: they say whether the adaptor is
    // there. Under the V1 screen the pill is hidden.
    const QString hint = home == Home::CurrentController ? drawn("Choose a page with the buttons above")
                         : home == Home::FirstGeneration
                             ? drawn("Connect the USB adaptor and switch the speed controller on")
                             : QString();
    // The words' place is the window's `homeHint` (to the half pixel the centred pill lies off the grid).
    const QRectF pill(cx - 250, 486, 500, 38);
    const QRectF words = pill.adjusted(36, 0, -16, 0);
    ArtKit::raisedPanel(p, pill, 19, QColor(ArtPalette::panelTop), QColor(ArtPalette::panelBottom));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(home == Home::CurrentController ? ArtPalette::blue : ArtPalette::orange));
    p.drawEllipse(QPointF(pill.left() + 22, pill.center().y()), 4.5, 4.5);
    p.restore();
    if (!hint.isEmpty())
        ArtKit::shadowedText(p, words, Qt::AlignCenter, hint, ArtKit::font(13, 600),
                             QColor(ArtPalette::textWhite), QColor(0, 0, 0, 200));
}

QImage mainSkin(const QImage& base, Home home) {
    QImage img = base.copy(0, 0, ScreenLayout::kWindowWidth, ScreenLayout::kWindowHeight);
    QPainter p(&img);
    drawHomeBody(p, home);
    drawHeader(p, home);
    drawRail(p);
    p.end();
    return img;
}

// A panel heading: a small blue block and spaced capitals.
void drawHeading(QPainter& p, const QRectF& strip, const QString& text) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(ArtPalette::blue));
    p.drawRoundedRect(QRectF(strip.left(), strip.center().y() - 5, 4, 10), 1.5, 1.5);
    p.restore();
    ArtKit::shadowedText(p, strip.adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text,
                         ArtKit::font(12, 700, 2.5), QColor(150, 170, 194), QColor(0, 0, 0, 200));
    p.fillRect(QRectF(strip.left(), strip.bottom(), strip.width(), 1), QColor(0, 0, 0, 160));
    p.fillRect(QRectF(strip.left(), strip.bottom() + 1, strip.width(), 1), QColor(255, 255, 255, 18));
}

// The panel around the page's help or information box; the box itself paints its own ground.
void drawHelpPanel(QPainter& p, const QString& heading) {
    const QRectF box = ScreenLayout::helpBox();
    const QRectF panel = box.adjusted(-14, -30, 14, 14);
    ArtKit::raisedPanel(p, panel, 10, QColor(ArtPalette::panelTop), QColor(ArtPalette::panelBottom));
    drawHeading(p, QRectF(panel.left() + 12, panel.top() + 5, panel.width() - 24, 20), heading);
    ArtKit::recess(p, box.adjusted(-3, -3, 3, 3), 4, QColor(8, 10, 14));
}

// Row furniture shared by the settings and Firmware pages: a separator between rows, a blue tick
// before each label and the light slot under each value box. Rows of pages that share a
// background are merged, row by row.
void drawRows(QPainter& p, const std::vector<const ScreenLayout::Page*>& pages, const QRectF& panel) {
    // Where pages share a background their boxes differ by a few pixels: the slot takes the
    // average position, grown to cover every box's height.
    const std::size_t count = pages.front()->rows.size();
    const double share = static_cast<double>(pages.size());
    std::vector<QRectF> valueSlots(count);
    std::vector<double> labelCentres(count, 0);
    double labelLeft = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double left = 0;
        double top = 1e9;
        double bottom = 0;
        double width = 0;
        for (const ScreenLayout::Page* page : pages) {
            const QRect box = page->rows[i].valueRect;
            left += box.left() / share;
            width = std::max(width, static_cast<double>(box.width()));
            top = std::min(top, static_cast<double>(box.top()));
            bottom = std::max(bottom, static_cast<double>(box.bottom() + 1));
            labelCentres[i] += (page->rows[i].labelRect.center().y() + 0.5) / share;
            labelLeft += page->rows[i].labelRect.left() / share / static_cast<double>(count);
        }
        valueSlots[i] = QRectF(std::round(left), top, width, bottom - top);
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const double y = std::round((valueSlots[i].bottom() + valueSlots[i + 1].top()) / 2.0);
        p.fillRect(QRectF(panel.left() + 14, y, panel.width() - 28, 1), QColor(0, 0, 0, 150));
        p.fillRect(QRectF(panel.left() + 14, y + 1, panel.width() - 28, 1), QColor(255, 255, 255, 14));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < count; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(ArtPalette::blue));
        p.drawRoundedRect(QRectF(std::round(labelLeft) - 13, labelCentres[i] - 6, 3.5, 12), 1.5, 1.5);
        ArtKit::valueSlot(p, valueSlots[i].adjusted(-5, -3, 5, 3));
    }
    p.restore();
}

QImage settingsPage(const QImage& base, const std::vector<const ScreenLayout::Page*>& pages) {
    const QRect area = ScreenLayout::pageArea();
    QImage img = base.copy(area);
    QPainter p(&img);
    int bottom = 0;
    for (const ScreenLayout::Page* page : pages)
        for (const ScreenLayout::LabelledBox& row : page->rows)
            bottom = std::max(bottom, row.valueRect.bottom());
    const QRectF panel(72, 12, 516, bottom + 26 - 12);
    ArtKit::raisedPanel(p, panel, 10, QColor(ArtPalette::panelTop), QColor(ArtPalette::panelBottom));
    const bool runLog = pages.front()->name == QLatin1String("DATA");
    drawHeading(p, QRectF(panel.left() + 12, panel.top() + 5, panel.width() - 24, 20),
                runLog ? drawn("LAST RUN") : drawn("SETTINGS"));
    drawRows(p, pages, panel);
    drawHelpPanel(p, drawn("HELP"));
    p.end();
    return img;
}

QImage firmwarePage(const QImage& base, bool programBox) {
    const QRect area = ScreenLayout::pageArea();
    QImage img = base.copy(area);
    QPainter p(&img);
    ScreenLayout::Page page = ScreenLayout::firmwarePage();
    // In programme box mode the SOFTWARE box and its label are hidden.
    if (programBox)
        page.rows.pop_back();
    const QRectF panel(112, 12, 476, 344);
    ArtKit::raisedPanel(p, panel, 10, QColor(ArtPalette::panelTop), QColor(ArtPalette::panelBottom));
    drawHeading(p, QRectF(panel.left() + 12, panel.top() + 5, panel.width() - 24, 20),
                programBox ? drawn("LCD PROGRAM BOX") : drawn("SPEED CONTROLLER"));
    drawRows(p, {&page}, QRectF(panel.left(), panel.top(), 300, panel.height()));

    const QRectF update = ScreenLayout::firmwareUpdateButton();
    ArtKit::recess(p, update.adjusted(-6, -6, 6, 6), 8, QColor(ArtPalette::tray));

    // The device in a lit window on the right of the panel.
    const QRectF window(424, 46, 150, 296);
    ArtKit::recess(p, window, 8, QColor(10, 14, 20));
    p.save();
    p.setClipRect(window.adjusted(1, 1, -1, -1));
    QRadialGradient spot(window.center() - QPointF(0, 30), 170);
    spot.setColorAt(0.0, QColor(40, 110, 200, 110));
    spot.setColorAt(1.0, QColor(40, 110, 200, 0));
    p.fillRect(window, spot);
    if (programBox)
        DeviceArt::drawProgramBox(p, window.adjusted(8, 10, -8, -10));
    else
        DeviceArt::drawSpeedController(p, window.adjusted(8, 10, -8, -10));
    p.restore();
    drawHelpPanel(p, drawn("INFO"));
    p.end();
    return img;
}

QImage editorBackground(const QImage& base) {
    const QRect area = ScreenLayout::pageArea();
    const QRect size = ScreenLayout::editorSize();
    QImage img = base.copy(QRect(area.topLeft(), size.size()));
    QPainter p(&img);
    const QRect graph = ScreenLayout::graphArea();
    const std::vector<QRect> buttons = ScreenLayout::editorButtons();
    const std::vector<QRect> readouts = ScreenLayout::editorReadouts();

    // One plate carries the readouts, the graph with its axis labels and the buttons.
    const QRectF plate(118, 10, 548, buttons.front().bottom() + 16 - 10);
    ArtKit::raisedPanel(p, plate, 12, QColor(ArtPalette::panelTop), QColor(ArtPalette::panelBottom));
    const QRectF readoutStrip =
        QRectF(QRect(readouts.front().topLeft(), readouts.back().bottomRight() + QPoint(1, 1)))
            .adjusted(-8, -5, 8, 3);
    ArtKit::recess(p, readoutStrip, 6, QColor(6, 8, 11));
    ArtKit::recess(p, QRectF(graph).adjusted(-4, -4, 4, 4), 4, QColor(0, 0, 0));
    const QRectF tray = QRectF(QRect(buttons.front().topLeft(), buttons.back().bottomRight() + QPoint(1, 1)))
                            .adjusted(-8, -6, 8, 6);
    ArtKit::recess(p, tray, 9, QColor(ArtPalette::tray));

    // How to edit, beside the plate.
    const QRectF help(10, 40, 100, 214);
    ArtKit::raisedPanel(p, help, 10, QColor(ArtPalette::panelTop), QColor(ArtPalette::panelBottom));
    drawHeading(p, QRectF(help.left() + 10, help.top() + 5, help.width() - 20, 20), drawn("EDIT"));
    struct Hint {
        const char* key;
        const char* what;
    };
    const Hint hints[] = {{"LEFT CLICK", "adds a point\nor picks one"},
                          {"DRAG", "moves the\npoint"},
                          {"RIGHT CLICK", "removes the\npoint"}};
    double y = help.top() + 36;
    for (const Hint& h : hints) {
        ArtKit::text(p, QRectF(help.left() + 12, y, help.width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     drawn(h.key), ArtKit::font(10, 700, 0.5), QColor(ArtPalette::blueLight));
        ArtKit::text(p, QRectF(help.left() + 12, y + 16, help.width() - 16, 30), Qt::AlignLeft | Qt::AlignTop,
                     drawn(h.what), ArtKit::font(10, 400), QColor(196, 206, 218));
        y += 58;
    }
    p.end();
    return img;
}

QImage v1Screen(const QImage& base, QRect screen) {
    // Composed in window coordinates: where the screen overlaps the header it continues it, with
    // the button tray closed just below the screen's top edge.
    QImage full = base.copy();
    QPainter p(&full);
    if (screen.top() < kHeaderBottom + 4) {
        p.save();
        p.setClipRect(QRect(0, screen.top(), full.width(), kHeaderBottom + 4 - screen.top()));
        drawHeader(p, Home::FirstGeneration, true);
        p.restore();
    }
    p.translate(screen.topLeft());

    const QRect escLamp = ScreenLayout::v1EscLamp();
    const QRect usbLamp = ScreenLayout::v1UsbLamp();
    const std::vector<ScreenLayout::V1Field> fields = ScreenLayout::v1Fields();

    // Settings plate with the connection lamps in its upper right corner.
    const QRectF plate(108, 34, 664, 292);
    ArtKit::raisedPanel(p, plate, 12, QColor(ArtPalette::panelTop), QColor(ArtPalette::panelBottom));
    const QRectF lamps =
        QRectF(QRect(escLamp.topLeft(), usbLamp.bottomRight() + QPoint(1, 1))).adjusted(-14, -26, 14, 6);
    ArtKit::recess(p, lamps, 8, QColor(ArtPalette::rail));
    // Separators between the four rows of lists.
    const double rows[] = {108, 180, 250};
    for (double y : rows) {
        const double right = y < lamps.bottom() ? lamps.left() - 12 : plate.right() - 16;
        p.fillRect(QRectF(plate.left() + 16, y, right - plate.left() - 16, 1), QColor(0, 0, 0, 150));
        p.fillRect(QRectF(plate.left() + 16, y + 1, right - plate.left() - 16, 1), QColor(255, 255, 255, 14));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const ScreenLayout::V1Field& f : fields) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(ArtPalette::blue));
        p.drawRoundedRect(QRectF(f.labelPos.x() - 10, f.labelPos.y() + 2, 3.5, 12), 1.5, 1.5);
    }
    p.restore();

    // Command plate: the three buttons and the status line.
    const std::vector<QRect> buttons = ScreenLayout::v1Buttons();
    const QRect status = ScreenLayout::v1StatusBox();
    const QRectF command(130, 334, 626, 80);
    ArtKit::raisedPanel(p, command, 12, QColor(ArtPalette::panelTop), QColor(ArtPalette::panelBottom));
    const QRectF tray = QRectF(QRect(buttons.front().topLeft(), buttons.back().bottomRight() + QPoint(1, 1)))
                            .adjusted(-7, -6, 7, 6);
    ArtKit::recess(p, tray, 8, QColor(ArtPalette::tray));
    ArtKit::recess(p, QRectF(status).adjusted(-4, -4, 4, 4), 5, QColor(8, 10, 14));
    p.end();
    return full.copy(QRect(screen.topLeft(), screen.size()));
}

} // namespace

// Every skin, captioned in the language drawn now.
static std::vector<NamedImage> drawSkins() {
    const QImage base = backdrop();
    std::vector<NamedImage> out;
    const QImage back = mainSkin(base, Home::NoDevice);
    const QImage v3 = mainSkin(base, Home::CurrentController);
    const QImage v1 = mainSkin(base, Home::FirstGeneration);
    out.push_back({QStringLiteral("Back.bmp"), ArtKit::flatten(back)});
    out.push_back({QStringLiteral("V3Menu.bmp"), ArtKit::flatten(v3)});
    out.push_back({QStringLiteral("V1Menu.bmp"), ArtKit::flatten(v1)});
    out.push_back({QStringLiteral("V1.bmp"), ArtKit::flatten(v1Screen(base, ScreenLayout::v1Screen()))});
    out.push_back({QStringLiteral("b0.bmp"), ArtKit::flatten(firmwarePage(base, false))});
    out.push_back({QStringLiteral("b1.bmp"), ArtKit::flatten(firmwarePage(base, true))});

    const std::vector<ScreenLayout::Page> pages = ScreenLayout::settingsPages();
    std::map<QString, std::vector<const ScreenLayout::Page*>> bySkin;
    for (const ScreenLayout::Page& page : pages)
        bySkin[page.skinFile].push_back(&page);
    for (const auto& [file, sharing] : bySkin)
        out.push_back({file, ArtKit::flatten(settingsPage(base, sharing))});
    out.push_back({QStringLiteral("LB.bmp"), ArtKit::flatten(editorBackground(base))});
    return out;
}

} // namespace tunerhub::artgen

namespace tunerhub::artgen {

std::vector<NamedImage> SkinArt::all() {
    chineseCaptions = false;
    return drawSkins();
}

std::vector<NamedImage> SkinArt::chinese() {
    // The skins with drawn captions, captioned in Chinese, under "zh_CN/"; the Chinese V1 screen is
    // the second V1 screen bitmap, Cn0V1.bmp.
    std::vector<NamedImage> out;
    chineseCaptions = true;
    for (NamedImage& skin : drawSkins())
        if (skin.fileName == QLatin1String("V1.bmp"))
            out.push_back({QStringLiteral("Cn0V1.bmp"), skin.image});
        else
            out.push_back({QStringLiteral("zh_CN/") + skin.fileName, skin.image});
    chineseCaptions = false;
    return out;
}

} // namespace tunerhub::artgen
