#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Marks a message to be shown: its English text is the source a translation is looked up by in
// `context`. lupdate reads the macro as QT_TRANSLATE_NOOP.
#define TUNERHUB_MESSAGE(context, text) ::tunerhub::Message(context, text)

namespace tunerhub {

// A message as data: a source text in a context and the arguments its "%1", "%2", ... stand for.
// The front ends render it: the command line, the files and the logs in English (`english`), the
// window in its language, translating the source and the nested messages among the arguments but
// never the plain ones (paths, numbers, the system's texts), which are shown as they are.
class Message {
public:
    // No text.
    Message() = default;
    // A source text marked for the translators in `context`.
    Message(const char* context, const char* source) : m_context(context), m_source(source) {}

    // A text shown as it is in every language: user data, a number, a system's text.
    static Message plain(std::string text);
    // A text shown as it is, filled in from its arguments; the arguments may still be translated
    // ("%1(*)" marks the default among options of any language).
    static Message plainTemplate(std::string text, std::vector<Message> arguments);

    // The next argument: a nested message, a plain text or a number.
    Message arg(Message argument) &&;
    Message arg(std::string plainText) &&;
    template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
    Message arg(Number number) && {
        return std::move(*this).arg(std::to_string(number));
    }
    // A marked text must come as a Message; a bare `const char*` would lose its translation.
    Message arg(const char*) && = delete;
    Message& add(Message argument);

    // The context the source is translated in; null for a plain text.
    const char* context() const { return m_context; }
    bool translatable() const { return m_context != nullptr; }
    const std::string& source() const { return m_source; }
    const std::vector<Message>& arguments() const { return m_arguments; }
    bool empty() const { return m_source.empty() && m_arguments.empty(); }

    friend bool operator==(const Message& a, const Message& b);

private:
    const char* m_context = nullptr;
    std::string m_source;
    std::vector<Message> m_arguments;
};

// "%1" ... "%9" in `text` replaced by `arguments` in one pass, so that a "%2" inside an argument
// stays as it is; a "%" before anything else, or without its argument, stays too.
std::string fillInOnce(const std::string& text, const std::vector<std::string>& arguments);

// The message in English, as the command line, the files and the logs show it.
std::string english(const Message& message);

} // namespace tunerhub
