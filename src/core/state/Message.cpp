/*
 * Builds messages as a source text with nested arguments. They are rendered in English by
 * expanding each argument first, then filling the source's "%n" markers in one pass.
 */
#include "core/state/Message.h"

#include <cstring>

namespace tunerhub {

Message Message::plain(std::string text) {
    Message message;
    message.m_source = std::move(text);
    return message;
}

Message Message::plainTemplate(std::string text, std::vector<Message> arguments) {
    Message message = plain(std::move(text));
    message.m_arguments = std::move(arguments);
    return message;
}

Message Message::arg(Message argument) && {
    m_arguments.push_back(std::move(argument));
    return std::move(*this);
}

Message Message::arg(std::string plainText) && {
    return std::move(*this).arg(plain(std::move(plainText)));
}

Message& Message::add(Message argument) {
    m_arguments.push_back(std::move(argument));
    return *this;
}

bool operator==(const Message& a, const Message& b) {
    // Contexts match if they are the same pointer, both null included, or both non-null with equal
    // text.
    const bool sameContext =
        a.m_context == b.m_context ||
        (a.m_context != nullptr && b.m_context != nullptr && std::strcmp(a.m_context, b.m_context) == 0);
    return sameContext && a.m_source == b.m_source && a.m_arguments == b.m_arguments;
}

std::string fillInOnce(const std::string& text, const std::vector<std::string>& arguments) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool numbered =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // Any position that is not a marker gets the index arguments.size(), which the next test
        // treats as no argument. Example: "%1%2" with {"a%2", "b"} gives "a%2b", and "%3" with two
        // arguments stays "%3".
        const std::size_t index = numbered ? static_cast<std::size_t>(text[i + 1] - '1') : arguments.size();
        if (index < arguments.size()) {
            out += arguments[index];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string english(const Message& message) {
    // Without arguments the source comes back unchanged, markers included.
    if (message.arguments().empty())
        return message.source();
    std::vector<std::string> arguments;
    arguments.reserve(message.arguments().size());
    for (const Message& argument : message.arguments())
        arguments.push_back(english(argument));
    return fillInOnce(message.source(), arguments);
}

} // namespace tunerhub
