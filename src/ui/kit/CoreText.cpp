#include "ui/kit/CoreText.h"

#include "core/model/ParameterTable.h"

#include <QCoreApplication>
#include <QStringList>

namespace tunerhub {

QString shown(const Message& message) {
    const QString text = message.translatable()
                             ? QCoreApplication::translate(message.context(), message.source().c_str())
                             : QString::fromStdString(message.source());
    if (message.arguments().empty())
        return text;
    QStringList arguments;
    for (const Message& argument : message.arguments())
        arguments << shown(argument);
    // Filled in one pass, so that a "%2" inside an argument stays as it is.
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int index = text[i] == QLatin1Char('%') && i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (index >= 1 && index <= arguments.size()) {
            filled += arguments[index - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

QString coreText(const char* context, const char* english) {
    const QString source = QString::fromUtf8(english);
    const QString translated = QCoreApplication::translate(context, english);
    if (translated != source || source.isEmpty())
        return translated;
    // An option marked as the default carries the marker after its text ("Auto(*)"); where the
    // marked text has no translation of its own, the text before the marker is translated.
    const QString marker = QString::fromLatin1(kDefaultMarker);
    if (source.endsWith(marker) && source.size() > marker.size())
        return coreText(context, source.chopped(marker.size()).toStdString()) + marker;
    return source;
}

QString coreText(const char* context, const std::string& english) {
    return coreText(context, english.c_str());
}

} // namespace tunerhub
