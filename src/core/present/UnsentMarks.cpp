/*
 * Decides where the settings pages mark unsent changes, matching the FieldDifference records
 * against a row's field, or against the curve its Custom entry opens, and a page against the rows
 * fieldsOfPage lists for it.
 */
#include "core/present/UnsentMarks.h"

#include "core/layout/PageFields.h"

#include <algorithm>

namespace tunerhub {

bool marksRow(const FieldDescriptor& row, const std::vector<FieldDifference>& unsent) {
    return std::any_of(unsent.begin(), unsent.end(), [&](const FieldDifference& difference) {
        // The null check keeps curve differences, whose field is null, from matching rows that
        // have no field pointer.
        return (difference.field != nullptr && difference.field == row.field) ||
               (difference.curve && difference.curve == row.customOpens);
    });
}

bool marksPage(SettingsPage page, const std::vector<FieldDifference>& unsent) {
    const std::vector<const FieldDescriptor*> rows = fieldsOfPage(page);
    return std::any_of(rows.begin(), rows.end(),
                       [&](const FieldDescriptor* row) { return marksRow(*row, unsent); });
}

} // namespace tunerhub
