#pragma once

#include "core/files/SetUpNotes.h"

namespace tunerhub {

class CompareDialog;

// The car and notes a set-up's readable copy carries, shown above the comparison's table when
// there are any, in a label named "notes".
void showCompareNotes(CompareDialog& dialog, const SetUpNotes& notes);

} // namespace tunerhub
