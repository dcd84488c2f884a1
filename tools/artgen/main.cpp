// Draws the program's artwork and writes it where the build picks it up:
//   <out>/skins/*.bmp      skin bitmaps, uncompressed 24-bit Windows bitmaps
//   <out>/pictures/*.png   built-in pictures, named by picture number
//   <out>/pictures.qrc     the resource file listing every picture under ":/pictures/"
//   <out>/icons/<size>.png the program icon for the desktop, installed into the icon theme
// Optional: --sheet <file.png> writes a contact sheet, --preview <dir> mock-ups of the screens.

#include "BmpWriter.h"
#include "PictureArt.h"
#include "PreviewSheet.h"
#include "SkinArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>

using tunerhub::artgen::BmpWriter;
using tunerhub::artgen::NamedImage;
using tunerhub::artgen::PictureArt;
using tunerhub::artgen::PreviewSheet;
using tunerhub::artgen::SkinArt;

namespace {

// Prints the message to stderr after the tool's name and returns 1, so callers can pass it
// straight back as the exit status.
int fail(const QString& message) {
    std::fprintf(stderr, "tunerhub-artgen: %s\n", qPrintable(message));
    return 1;
}

// Pictures in number order, named ones after them, so the resource file reads like a table.
bool pictureOrder(const QString& a, const QString& b) {
    // Names whose base name (path and last suffix removed) parses as an integer sort first, by
    // value, so "2.png" comes before "10.png"; all other names follow in plain string order. Two
    // numeric names with the same number, such as "3.png" and "zh_CN/3.png", compare as equal.
    bool aNumber = false;
    bool bNumber = false;
    const int an = QFileInfo(a).completeBaseName().toInt(&aNumber);
    const int bn = QFileInfo(b).completeBaseName().toInt(&bNumber);
    if (aNumber != bNumber)
        return aNumber;
    return aNumber ? an < bn : a < b;
}

// Takes the names by value so that sorting leaves the caller's list alone. Each entry's alias is
// the name itself, so a picture is addressed as ":/pictures/<name>" while the file lies under
// "pictures/" beside the .qrc.
QByteArray resourceFile(std::vector<QString> names) {
    std::sort(names.begin(), names.end(), pictureOrder);
    QByteArray out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/pictures\">\n";
    for (const QString& name : names)
        out += QStringLiteral("        <file alias=\"%1\">pictures/%1</file>\n").arg(name).toUtf8();
    out += "    </qresource>\n</RCC>\n";
    return out;
}

// QSaveFile writes to a temporary file and replaces the target only on commit; a short write
// returns false before commit, and the unfinished write is then discarded.
bool writeText(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

} // namespace

int main(int argc, char** argv) {
    // No display is needed: everything is drawn into images.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = QGuiApplication::arguments();
    // Drops the program name so that only real arguments are parsed.
    args.removeFirst();
    QString sheetPath;
    QString previewDir;
    QString outDir;
    // The first argument not starting with '-' becomes the output directory. A second such
    // argument, an unknown option, or an option missing its value stops with the usage text.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sheet") && i + 1 < args.size())
            sheetPath = args[++i];
        else if (args[i] == QLatin1String("--preview") && i + 1 < args.size())
            previewDir = args[++i];
        else if (outDir.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            outDir = args[i];
        else
            return fail(
                QStringLiteral("unexpected argument \"%1\"\n"
                               "usage: tunerhub-artgen <output dir> [--sheet <file.png>] [--preview <dir>]")
                    .arg(args[i]));
    }
    if (outDir.isEmpty())
        return fail(
            QStringLiteral("usage: tunerhub-artgen <output dir> [--sheet <file.png>] [--preview <dir>]"));

    const QDir out(outDir);
    if (!out.mkpath(QStringLiteral("skins/zh_CN")) || !out.mkpath(QStringLiteral("pictures/zh_CN")) ||
        !out.mkpath(QStringLiteral("icons")))
        return fail(QStringLiteral("cannot create the folders in %1").arg(outDir));

    std::vector<NamedImage> pictures = PictureArt::all();
    for (NamedImage& captioned : PictureArt::chinese())
        pictures.push_back(std::move(captioned));
    std::vector<NamedImage> skins = SkinArt::all();
    for (NamedImage& captioned : SkinArt::chinese())
        skins.push_back(std::move(captioned));

    // Collects the picture names in the order they are written; the resource file sorts its own
    // copy.
    std::vector<QString> names;
    for (const NamedImage& n : pictures) {
        const QString path = out.filePath(QStringLiteral("pictures/") + n.fileName);
        if (!n.image.save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
        names.push_back(n.fileName);
    }
    for (const NamedImage& n : skins) {
        const QString path = out.filePath(QStringLiteral("skins/") + n.fileName);
        // Skins go through BmpWriter rather than QImage::save, which gives the uncompressed 24-bit
        // bitmaps described at the top of the file.
        if (!BmpWriter::write(n.image, path))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    const std::vector<NamedImage> icons = PictureArt::desktopIcons();
    for (const NamedImage& n : icons) {
        const QString path = out.filePath(QStringLiteral("icons/") + n.fileName);
        if (!n.image.save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    const QString qrc = out.filePath(QStringLiteral("pictures.qrc"));
    // The resource file is written only after every picture has been saved, so it never lists a
    // picture that failed.
    if (!writeText(qrc, resourceFile(names)))
        return fail(QStringLiteral("cannot write %1").arg(qrc));
    std::printf("%zu pictures, %zu skins and %zu icons written to %s\n", pictures.size(), skins.size(),
                icons.size(), qPrintable(outDir));

    // The contact sheet and mock-ups are drawn from the images already written. If they fail, the
    // exit status is 1 even though the main output is complete.
    if (!sheetPath.isEmpty() && !PreviewSheet::contactSheet(pictures, skins).save(sheetPath, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(sheetPath));
    if (!previewDir.isEmpty()) {
        QDir preview(previewDir);
        if (!preview.mkpath(QStringLiteral(".")))
            return fail(QStringLiteral("cannot create %1").arg(previewDir));
        for (const NamedImage& n : PreviewSheet::mockups(pictures, skins))
            if (!n.image.save(preview.filePath(n.fileName), "PNG"))
                return fail(QStringLiteral("cannot write %1").arg(preview.filePath(n.fileName)));
    }
    return 0;
}
