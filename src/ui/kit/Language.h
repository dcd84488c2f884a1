#pragma once

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

namespace tunerhub {

enum class Language { English, Chinese };

// The language the window speaks, switched at once by the ENGLISH and CHINESE tabs. Installing a
// translation sends every widget a LanguageChange event, on which it shows its texts again. The
// choice is kept in the settings; until one is made, the system's language decides. Files, the
// wire and the command line stay English whatever is chosen.
class LanguageSwitch {
public:
    // Starts in `language`, without keeping it as a choice.
    explicit LanguageSwitch(Language language = Language::English);
    ~LanguageSwitch();

    Language current() const { return m_current; }
    // Installs the translations of `language` (none for English) and keeps the choice.
    void choose(Language language);
    // Installs the translations of `language` without keeping it: the start follows the system
    // until the user chooses.
    void apply(Language language);
    // The stored choice, or the system's language when none was made.
    static Language stored();
    // "zh..." gives Chinese, anything else English.
    static Language forLocale(const QLocale& locale);
    // "en" or "zh_CN": how the choice is stored.
    static QString code(Language language);

private:
    Language m_current = Language::English;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace tunerhub
