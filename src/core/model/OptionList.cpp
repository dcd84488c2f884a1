/*
 * Builds the default-flagged form of an option message by filling "%1" followed by kDefaultMarker
 * with the option.
 */
#include "core/model/OptionList.h"

#include "core/model/ParameterTable.h"

namespace tunerhub {

Message markedAsDefault(Message option) {
    return Message::plainTemplate(std::string("%1") + kDefaultMarker, {std::move(option)});
}

} // namespace tunerhub
