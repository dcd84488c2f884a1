#pragma once

#include "core/model/ParameterTable.h"
#include "core/pending/SetUpDifference.h"

#include <vector>

namespace tunerhub {

// Where a change not sent is marked: on its own field's row, and on the row whose "Custom" opens
// the curve that changed; a page (and its button) is marked while any of its rows is.
bool marksRow(const FieldDescriptor& row, const std::vector<FieldDifference>& unsent);
bool marksPage(SettingsPage page, const std::vector<FieldDifference>& unsent);

} // namespace tunerhub
