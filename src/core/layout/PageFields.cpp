/*
 * Maps a page number to its settings page and walks that page's fields, in the order its layout
 * table lists them, to work on the settings record. `fieldsOfPage` supplies the descriptors that
 * both `clampPage` and `loadPageDefaults` iterate. `loadPageDefaults` copies the defaults first
 * and clamps last, so a default at or beyond its option count still ends as the last option.
 */
#include "core/layout/PageFields.h"

#include "core/state/ConnectionState.h"

#include <array>

#include "core/layout/PageLayouts.h"
#include "core/model/SettingsModel.h"

namespace tunerhub {

SettingsPage settingsPageOf(std::uint32_t pageNumber) {
    constexpr std::array kPages{SettingsPage::General, SettingsPage::Throttle, SettingsPage::Brake,
                                SettingsPage::Boost,   SettingsPage::Turbo,    SettingsPage::Data};
    // `at` throws std::out_of_range when the offset falls outside the six entries; for example,
    // Page::General + 3 gives Boost.
    return kPages.at(pageNumber - Page::General);
}

std::vector<const FieldDescriptor*> fieldsOfPage(SettingsPage page) {
    std::vector<const FieldDescriptor*> fields;
    for (const FieldLayout& field : pageLayout(page).fields)
        fields.push_back(&describe(field.field));
    return fields;
}

void clampPage(EscSettings& settings, SettingsPage page) {
    for (const FieldDescriptor* descriptor : fieldsOfPage(page)) {
        const std::size_t count = descriptor->optionCount();
        std::uint32_t& value = settings.*(descriptor->field);
        // A count of 0 means the field has no option list and keeps its value. With a count of 5,
        // a value of 7 becomes 4.
        if (count > 0 && value >= count)
            value = static_cast<std::uint32_t>(count - 1);
    }
}

void loadPageDefaults(EscSettings& settings, EscSettings& defaults, SettingsPage page) {
    for (const FieldDescriptor* descriptor : fieldsOfPage(page)) {
        if (descriptor->optionCount() == 0)
            continue; // the run log has no defaults
        // The defaults record is written as well, so curve types read 0 in both records
        // afterwards.
        if (isCurveType(descriptor->field))
            defaults.*(descriptor->field) = 0;
        settings.*(descriptor->field) = defaults.*(descriptor->field);
    }
    clampPage(settings, page);
}

} // namespace tunerhub
