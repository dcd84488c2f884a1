#include "ui/kit/CoreText.h"

#include "core/model/ParameterTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

namespace tunerhub {
namespace {

struct Template {
    QByteArray context;
    QByteArray source;
    QRegularExpression pattern; // the source with each "%n" standing for any text
    qsizetype ownText = 0;      // the length of the source's text around its placeholders
};

// The templates are the translation file's sources that take arguments; the file is built into
// the program, so a template marked in the core is known here without a list of its own.
std::vector<Template> readTemplates() {
    std::vector<Template> templates;
    QFile file(QStringLiteral(":/i18n/tunerhub_zh_CN.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return templates;
    QXmlStreamReader xml(&file);
    QByteArray context;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("source")) {
            // lupdate writes a carriage return as an element of its own; no template has one.
            const QString source = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (!source.contains(placeholder))
                continue;
            // The text around the placeholders stands for itself.
            QStringList pieces;
            for (const QString& piece : source.split(placeholder))
                pieces << QRegularExpression::escape(piece);
            const QString pattern = pieces.join(QStringLiteral("(.*?)"));
            templates.push_back({context, source.toUtf8(),
                                 QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                                    QRegularExpression::DotMatchesEverythingOption),
                                 QString(source).remove(placeholder).size()});
        }
    }
    return templates;
}

const std::vector<Template>& templates() {
    static const std::vector<Template> all = readTemplates();
    return all;
}

} // namespace

QString coreText(const char* context, const char* english) {
    const QString source = QString::fromUtf8(english);
    const QString translated = QCoreApplication::translate(context, english);
    if (translated != source || source.isEmpty())
        return translated;
    // Where several templates fit ("%1\n\n%2: %3" fits most messages with a colon), the one
    // with the most text of its own is the one the message was filled from.
    const Template* best = nullptr;
    QRegularExpressionMatch match;
    for (const Template& candidate : templates()) {
        if (candidate.context != context || (best != nullptr && candidate.ownText <= best->ownText))
            continue;
        QRegularExpressionMatch fits = candidate.pattern.match(source);
        if (!fits.hasMatch())
            continue;
        best = &candidate;
        match = fits;
    }
    if (best != nullptr) {
        const Template& candidate = *best;
        QString text =
            QCoreApplication::translate(candidate.context.constData(), candidate.source.constData());
        // Filled in one pass, so that a "%2" inside an argument stays as it is.
        QStringList arguments;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            arguments << coreText(context, match.captured(i).toStdString());
        QString filled;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int index = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
            if (text[i] == QLatin1Char('%') && index >= 1 && index <= arguments.size()) {
                filled += arguments[index - 1];
                ++i;
            } else {
                filled += text[i];
            }
        }
        return filled;
    }
    // An option filled in from a template carries the default marker after it ("10deg(*)"): the
    // text before the marker is translated, the marker stays.
    const QString marker = QString::fromLatin1(kDefaultMarker);
    if (source.endsWith(marker) && source.size() > marker.size())
        return coreText(context, source.chopped(marker.size()).toStdString()) + marker;
    return source;
}

QString coreText(const char* context, const std::string& english) {
    return coreText(context, english.c_str());
}

} // namespace tunerhub
