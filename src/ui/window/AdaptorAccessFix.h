#pragma once

#include "core/device/AccessDiagnosis.h"

namespace tunerhub {

// How a user of this copy of the program gets access to the adaptor: the installed udev rule
// when there is one (then only a re-plug is missing), otherwise the one command that installs it.
AccessDiagnosis::Fix adaptorAccessFix();

} // namespace tunerhub
