#pragma once

#include <string>
#include <string_view>

namespace tunerhub {

// An option text as the tables spell it now. Earlier versions showed some options misspelt
// ("Liner(*)", "Stock17.5T"), and files and scripts written then still name them so: those old
// spellings, in any case, with or without the default marker, become today's; any other text is
// returned as it is. The option values behind the texts never changed.
std::string currentOptionSpelling(std::string_view text);

} // namespace tunerhub
