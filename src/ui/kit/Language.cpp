/*
 * Holds the two Chinese translators, the program's and Qt's, and installs or removes them on the
 * application; the chosen language is kept in QSettings under one key, and PictureLibrary is told
 * which caption folder to use. choose() stores and applies, apply() only applies; the destructor
 * removes both translators and returns the captions to the default pictures.
 */
#include "ui/kit/Language.h"

#include "ui/kit/PictureLibrary.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace tunerhub {
namespace {

const QString kLanguageKey = QStringLiteral("window/language");

} // namespace

LanguageSwitch::LanguageSwitch(Language language)
    : m_program(std::make_unique<QTranslator>()), m_qt(std::make_unique<QTranslator>()) {
    // m_current starts as English, so constructing for English returns early and installs nothing.
    apply(language);
}

LanguageSwitch::~LanguageSwitch() {
    QCoreApplication::removeTranslator(m_program.get());
    QCoreApplication::removeTranslator(m_qt.get());
    PictureLibrary::setCaptionLanguage(QString());
}

QString LanguageSwitch::code(Language language) {
    return language == Language::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

Language LanguageSwitch::forLocale(const QLocale& locale) {
    return locale.name().startsWith(QLatin1String("zh")) ? Language::Chinese : Language::English;
}

Language LanguageSwitch::stored() {
    const QString value = QSettings().value(kLanguageKey).toString();
    // Nothing stored: the system locale decides, so "zh_TW" gives Chinese.
    if (value.isEmpty())
        return forLocale(QLocale::system());
    // Any stored value other than "zh_CN" reads as English.
    return value == code(Language::Chinese) ? Language::Chinese : Language::English;
}

void LanguageSwitch::choose(Language language) {
    QSettings().setValue(kLanguageKey, code(language));
    apply(language);
}

void LanguageSwitch::apply(Language language) {
    // A repeated choice is skipped, except Chinese whose program translation is empty, so a later
    // call tries the load again.
    if (language == m_current && (language == Language::English || !m_program->isEmpty()))
        return;
    // Both are removed first, so switching to English leaves neither installed.
    QCoreApplication::removeTranslator(m_program.get());
    QCoreApplication::removeTranslator(m_qt.get());
    m_current = language;
    // Chinese selects the "zh_CN" caption pictures; English the default ones.
    PictureLibrary::setCaptionLanguage(language == Language::Chinese ? code(language) : QString());
    if (language == Language::English)
        return;
    // The program's translation is built in; Qt's own (the standard buttons of the message boxes
    // and the file dialogs) comes with Qt where its translations are installed.
    if (m_program->load(QStringLiteral(":/i18n/tunerhub_zh_CN.qm")))
        QCoreApplication::installTranslator(m_program.get());
    // Without Qt's own translation, the standard buttons stay English while the program's texts
    // are Chinese.
    if (m_qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt.get());
}

} // namespace tunerhub
