#include "PreviewSheet.h"

#include "ArtKit.h"
#include "ScreenLayout.h"

#include "core/curves/CurveAxes.h"
#include "core/curves/CurveGeometry.h"
#include "core/layout/CurveEditorLayouts.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace tunerhub::artgen {

namespace {

// Searches linearly for an exact file name. When nothing matches it returns a reference to one
// empty static image, so a missing picture or skin gives a null image instead of a failed lookup,
// and the reference stays valid after the call.
const QImage& find(const std::vector<NamedImage>& images, const QString& name) {
    static const QImage none;
    for (const NamedImage& n : images)
        if (n.fileName == name)
            return n.image;
    return none;
}

// Pictures are named after their number, so id 162 is looked up as "162.png".
QImage picture(const std::vector<NamedImage>& pictures, int id) {
    return find(pictures, QStringLiteral("%1.png").arg(id));
}

// Stand-ins for the program's own widgets, close enough to judge contrast and room.
QFont labelFont() {
    return ArtKit::font(12, 400);
}

// Widens the text box to at least 200 px while keeping its left, top and height, so a caption
// longer than its place still gets room to the right.
void label(QPainter& p, const QRect& r, const QString& text) {
    ArtKit::text(p, QRectF(r.left(), r.top(), std::max(r.width(), 200), r.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, text, labelFont(), Qt::white);
}

void valueBox(QPainter& p, const QRect& r, const QString& text) {
    ArtKit::text(p, r, Qt::AlignCenter, text, labelFont(), Qt::black);
}

// The half-pixel inset puts the one-pixel grey border on the box's outermost pixels instead of
// straddling its edges. Text, when given, wraps inside a 4 px by 2 px inner margin.
void whiteBox(QPainter& p, const QRect& r, const QString& text = {}) {
    p.fillRect(r, Qt::white);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    if (!text.isEmpty())
        ArtKit::text(p, QRectF(r).adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     text, labelFont(), Qt::black);
}

// Draws the window skin, the page buttons, the language tabs, the two lamps and their captions.
// Button i uses blue[i] when i equals highlighted and normal[i] otherwise, so -1 highlights none.
// With buttons false the page-button row is left as the skin shows it. lampsOn picks one of two
// pictures for both lamps together.
void mainWindow(QPainter& p, const std::vector<NamedImage>& pictures, const QImage& skin, int highlighted,
                bool lampsOn, bool buttons = true) {
    p.drawImage(0, 0, skin);
    const std::array<int, 9> normal = {162, 141, 160, 137, 136, 129, 139, 134, 140};
    const std::array<int, 9> blue = {166, 173, 174, 170, 169, 175, 171, 167, 172};
    const std::vector<QRect> rects = ScreenLayout::pageButtons();
    // Pictures are scaled into their layout rects, so smooth filtering is switched on before the
    // first scaled draw.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t i = 0; buttons && i < rects.size(); ++i)
        p.drawImage(rects[i], picture(pictures, static_cast<int>(i) == highlighted ? blue[i] : normal[i]));
    p.drawImage(ScreenLayout::englishTab(), picture(pictures, 187));
    p.drawImage(ScreenLayout::chineseTab(), picture(pictures, 186));
    p.drawImage(ScreenLayout::escLamp(), picture(pictures, lampsOn ? 143 : 153));
    p.drawImage(ScreenLayout::usbLamp(), picture(pictures, lampsOn ? 143 : 153));
    label(p, ScreenLayout::escLabel().adjusted(0, -2, 0, 2), QStringLiteral("ESC"));
    label(p, ScreenLayout::usbLabel().adjusted(0, -2, 0, 2), QStringLiteral("USB"));
}

// The value text is a sample cut to 8 plus the label length modulo 13 characters, so the boxes
// show varied widths. A 6-character label gives 14 characters, "105 degree Cel", and the longest
// cut, 20 characters, is the whole sample.
QImage settingsMockup(const std::vector<NamedImage>& pictures, const std::vector<NamedImage>& skins,
                      const ScreenLayout::Page& page, int button) {
    QImage img(ScreenLayout::kWindowWidth, ScreenLayout::kWindowHeight, QImage::Format_RGB32);
    QPainter p(&img);
    mainWindow(p, pictures, find(skins, QStringLiteral("V3Menu.bmp")), button, true);
    // From here on, coordinates are relative to the page area, so the main window must be painted
    // before this translate.
    p.translate(ScreenLayout::pageArea().topLeft());
    p.drawImage(0, 0, find(skins, page.skinFile));
    for (const ScreenLayout::LabelledBox& row : page.rows) {
        label(p, row.labelRect.adjusted(0, -2, 0, 2), row.label);
        valueBox(p, row.valueRect, QStringLiteral("105 degree Celsius(*)").left(8 + row.label.size() % 13));
    }
    whiteBox(p, ScreenLayout::helpBox(),
             QStringLiteral("This setting defines the point at which the rate changes.\n Options: 1-99%."));
    return img;
}

// lcd selects the LCD variant. The page-button row is hidden except the first button, which is
// drawn in its highlighted picture. The background switches to the other skin, and only the first
// two rows are filled.
QImage firmwareMockup(const std::vector<NamedImage>& pictures, const std::vector<NamedImage>& skins,
                      bool lcd) {
    QImage img(ScreenLayout::kWindowWidth, ScreenLayout::kWindowHeight, QImage::Format_RGB32);
    QPainter p(&img);
    mainWindow(p, pictures, find(skins, QStringLiteral("V3Menu.bmp")), 0, true, !lcd);
    if (lcd)
        p.drawImage(ScreenLayout::pageButtons().front(), picture(pictures, 166));
    p.translate(ScreenLayout::pageArea().topLeft());
    p.drawImage(0, 0, find(skins, lcd ? QStringLiteral("b1.bmp") : QStringLiteral("b0.bmp")));
    const ScreenLayout::Page page = ScreenLayout::firmwarePage();
    const std::array<const char*, 3> values = {lcd ? "LCD PROGRAM" : "CAR ESC", lcd ? "V2.1" : "TURBO",
                                               "V3.4"};
    // values pairs with the firmware page's rows by position, and the LCD variant stops before the
    // third row.
    for (std::size_t i = 0; i < (lcd ? 2u : 3u); ++i) {
        label(p, page.rows[i].labelRect.adjusted(0, -2, 0, 2), page.rows[i].label);
        valueBox(p, page.rows[i].valueRect, QString::fromLatin1(values[i]));
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(ScreenLayout::firmwareUpdateButton(), picture(pictures, 176));
    whiteBox(p, ScreenLayout::helpBox(), QStringLiteral("Hardware Version"));
    return img;
}

// Assembles the curve editor page from the grid picture, a sample throttle curve, the readouts,
// the axis labels, the other captions and the buttons, all at the throttle layout's places.
QImage editorMockup(const std::vector<NamedImage>& pictures, const std::vector<NamedImage>& skins) {
    QImage img(ScreenLayout::kWindowWidth, ScreenLayout::kWindowHeight, QImage::Format_RGB32);
    QPainter p(&img);
    mainWindow(p, pictures, find(skins, QStringLiteral("V3Menu.bmp")), 2, true);
    p.translate(ScreenLayout::pageArea().topLeft());
    // The clip keeps anything drawn past the page area, such as wide labels, off the main window
    // around it.
    p.setClipRect(QRect(QPoint(0, 0), ScreenLayout::pageArea().size()));
    p.drawImage(0, 0, find(skins, QStringLiteral("LB.bmp")));
    const QRect grid = ScreenLayout::gridImage();
    p.drawImage(grid.topLeft(), picture(pictures, 179));
    // A sample curve as the editor draws it.
    const CurveEditorLayout& layout = curveEditorLayout(CurveKind::Throttle);
    const std::array<QPoint, 5> pts = {QPoint(0, 0), QPoint(20, 35), QPoint(45, 52), QPoint(75, 80),
                                       QPoint(100, 100)};
    const CurveGeometry geometry(CurveKind::Throttle);
    QPolygon line;
    // toGraph maps each curve point to a pixel offset within the grid, which is then moved to the
    // grid's top-left corner.
    for (const QPoint& pt : pts) {
        const PixelPoint pixel = geometry.toGraph({pt.x(), pt.y()});
        line << grid.topLeft() + QPoint(pixel.x, pixel.y);
    }
    p.setPen(QColor(0, 250, 0));
    p.drawPolyline(line);
    // Only interior points get a 6 px blue handle centred on them. With these five points the two
    // end points stay unmarked and three squares are drawn.
    for (int i = 1; i + 1 < line.size(); ++i)
        p.fillRect(QRect(line[i] - QPoint(3, 3), QSize(6, 6)), QColor(0, 0, 250));
    const std::vector<QRect> readouts = ScreenLayout::editorReadouts();
    const std::array<const char*, 2> readoutText = {"total: 05", "x:20,y:35"};
    // readouts and readoutText are paired by index: the count readout first and the point readout
    // second, as editorReadouts returns them.
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        p.fillRect(readouts[i], Qt::black);
        ArtKit::text(p, readouts[i], Qt::AlignCenter, QString::fromLatin1(readoutText[i]),
                     ArtKit::font(11, 400), Qt::white);
    }
    // Each axis label centred on its line, as the editor places it.
    const int textHeight = layout.labelHeight * 2 + 4;
    for (const AxisLabel& axis : curveAxisLabels(CurveKind::Throttle, EscSettings{})) {
        const bool across = axis.axis == CurveAxis::Across;
        // An across label's box starts acrossLabelWidth left of its line and is twice that wide,
        // so it centres on graphLeft plus pixel. For example, pixel 40 with width 15 gives a box
        // starting at graphLeft+25, 30 px wide. An up label's box is centred vertically on
        // graphTop plus pixel and ends just left of the graph frame.
        const QRect place =
            across ? QRect(layout.graphLeft + axis.pixel - layout.acrossLabelWidth,
                           layout.acrossLabelRow * 2 - 2, layout.acrossLabelWidth * 2, textHeight)
                   : QRect(layout.upLabelLeft * 2, layout.graphTop + axis.pixel - textHeight / 2,
                           (layout.graphFrame.x - 1 - layout.upLabelLeft) * 2, textHeight);
        ArtKit::text(p, place, (across ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter,
                     QString::fromStdString(axis.text), ArtKit::font(11, 400), Qt::white);
    }
    for (const EditorLabel& l : layout.otherLabels) {
        // Any alignment other than Left or Right is drawn centred.
        const Qt::Alignment align = l.alignment == LabelAlignment::Left    ? Qt::AlignLeft
                                    : l.alignment == LabelAlignment::Right ? Qt::AlignRight
                                                                           : Qt::AlignHCenter;
        const QRect place = ScreenLayout::fromDialogUnits(l.rect);
        ArtKit::text(p, place.adjusted(0, -2, 0, 2), align | Qt::AlignVCenter, QString::fromLatin1(l.text),
                     ArtKit::font(11, 400), Qt::white);
    }
    const std::vector<QRect> buttons = ScreenLayout::editorButtons();
    // ids pairs with the editor's buttons by position.
    const std::array<int, 3> ids = {154, 152, 138};
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        p.drawImage(buttons[i], picture(pictures, ids[i]));
    return img;
}

// The V1 screen uses its own menu skin and skips mainWindow, so it has no page buttons or tabs.
// Its fields, captions, lamps and buttons are placed relative to the V1 screen's origin.
QImage v1Mockup(const std::vector<NamedImage>& pictures, const std::vector<NamedImage>& skins) {
    QImage img(ScreenLayout::kWindowWidth, ScreenLayout::kWindowHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.drawImage(0, 0, find(skins, QStringLiteral("V1Menu.bmp")));
    p.translate(ScreenLayout::v1Screen().topLeft());
    p.drawImage(0, 0, find(skins, QStringLiteral("V1.bmp")));
    for (const ScreenLayout::V1Field& f : ScreenLayout::v1Fields()) {
        label(p, QRect(f.labelPos, QSize(200, 16)), f.label);
        whiteBox(p, f.list.adjusted(0, 0, 0, -2), QStringLiteral("Normal(*)"));
    }
    label(p, ScreenLayout::v1ConnectionCaption(), QStringLiteral("Connection"));
    label(p, ScreenLayout::v1EscLabel(), QStringLiteral("ESC"));
    label(p, ScreenLayout::v1UsbLabel(), QStringLiteral("USB"));
    p.drawImage(ScreenLayout::v1EscLamp(), picture(pictures, 143));
    p.drawImage(ScreenLayout::v1UsbLamp(), picture(pictures, 143));
    label(p, ScreenLayout::v1GroupCaption(), QStringLiteral("Settings Control"));
    const std::vector<QRect> buttons = ScreenLayout::v1Buttons();
    // Paired by position with the read, send and update order of v1Buttons.
    const std::array<int, 3> ids = {191, 192, 195};
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        p.drawImage(buttons[i], picture(pictures, ids[i]));
    whiteBox(p, ScreenLayout::v1StatusBox(), QStringLiteral("Default Ok"));
    return img;
}

} // namespace

// Places every image first and only then paints, since the sheet's height is known only after the
// last image is placed.
QImage PreviewSheet::contactSheet(const std::vector<NamedImage>& pictures,
                                  const std::vector<NamedImage>& skins) {
    constexpr int margin = 16;
    constexpr int width = 1400;
    // Pictures at twice their size first, then the skins at half size.
    int x = margin;
    int y = margin;
    int rowHeight = 0;
    struct Placed {
        const NamedImage* image;
        QRect where;
    };
    std::vector<Placed> placed;
    // Places images left to right and starts a new row when the next one would pass the right
    // margin. With width 1400 and margin 16, a picture shown at 128 px wraps once x exceeds 1256.
    // The new row starts 24 px below the tallest image of the row before, leaving room for
    // captions.
    auto place = [&](const NamedImage& n, double scale) {
        const QSize s(static_cast<int>(n.image.width() * scale), static_cast<int>(n.image.height() * scale));
        if (x + s.width() > width - margin) {
            x = margin;
            y += rowHeight + 24;
            rowHeight = 0;
        }
        placed.push_back({&n, QRect(QPoint(x, y), s)});
        x += s.width() + margin;
        rowHeight = std::max(rowHeight, s.height());
    };
    for (const NamedImage& n : pictures)
        place(n, n.image.width() > 200 ? 1.0 : 2.0);
    // Setting x to the full width forces the first skin onto a new row, which separates the skins
    // from the pictures.
    x = width;
    for (const NamedImage& n : skins)
        place(n, 0.5);
    // The extra 24 px below the last row holds that row's captions.
    QImage sheet(width, y + rowHeight + 24 + margin, QImage::Format_RGB32);
    sheet.fill(QColor(96, 100, 106));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Placed keeps pointers into the input vectors, which are not changed while the sheet is
    // painted.
    for (const Placed& pl : placed) {
        p.drawImage(pl.where, pl.image->image);
        // Each caption sits 2 px under its image and is at least 60 px wide, so a small image's
        // name still fits.
        ArtKit::text(p, QRectF(pl.where.left(), pl.where.bottom() + 2, std::max(pl.where.width(), 60), 16),
                     Qt::AlignLeft | Qt::AlignVCenter, pl.image->fileName, ArtKit::font(11, 400), Qt::white);
    }
    return sheet;
}

// Returns the home, connected and unplugged-V1 main windows, one image per settings page, both
// firmware pages, the editor and the V1 screen, each named for its output file.
std::vector<NamedImage> PreviewSheet::mockups(const std::vector<NamedImage>& pictures,
                                              const std::vector<NamedImage>& skins) {
    std::vector<NamedImage> out;
    QImage home(ScreenLayout::kWindowWidth, ScreenLayout::kWindowHeight, QImage::Format_RGB32);
    {
        QPainter p(&home);
        mainWindow(p, pictures, find(skins, QStringLiteral("Back.bmp")), -1, false);
    }
    out.push_back({QStringLiteral("home.png"), home});
    QImage connected(ScreenLayout::kWindowWidth, ScreenLayout::kWindowHeight, QImage::Format_RGB32);
    {
        QPainter p(&connected);
        mainWindow(p, pictures, find(skins, QStringLiteral("V3Menu.bmp")), 7, true);
    }
    out.push_back({QStringLiteral("connected.png"), connected});
    QImage unplugged(ScreenLayout::kWindowWidth, ScreenLayout::kWindowHeight, QImage::Format_RGB32);
    {
        QPainter p(&unplugged);
        mainWindow(p, pictures, find(skins, QStringLiteral("V1Menu.bmp")), -1, false);
    }
    out.push_back({QStringLiteral("v1-unplugged.png"), unplugged});
    // Settings page i highlights page button i+1. The six entries match the six pages that
    // settingsPages returns, and names are lower-cased, as in "page-general.png".
    const std::array<int, 6> buttonOf = {1, 2, 3, 4, 5, 6};
    const std::vector<ScreenLayout::Page> pages = ScreenLayout::settingsPages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        out.push_back({QStringLiteral("page-%1.png").arg(pages[i].name.toLower()),
                       settingsMockup(pictures, skins, pages[i], buttonOf[i])});
    out.push_back({QStringLiteral("firmware.png"), firmwareMockup(pictures, skins, false)});
    out.push_back({QStringLiteral("firmware-lcd.png"), firmwareMockup(pictures, skins, true)});
    out.push_back({QStringLiteral("editor.png"), editorMockup(pictures, skins)});
    out.push_back({QStringLiteral("v1.png"), v1Mockup(pictures, skins)});
    return out;
}

} // namespace tunerhub::artgen
