#pragma once

#include "core/layout/CurveEditorLayouts.h"
#include "ui/curves/CurveEditorWidget.h"

namespace tunerhub {

// The throttle curve editor: the shared editor window with the throttle editor's layout.
class ThrottleCurveEditor : public CurveEditorWidget {
    Q_OBJECT
public:
    ThrottleCurveEditor(CurveEditorModel& model, const EscSettings& settings, const SkinLibrary& skins,
                        const ButtonContext& buttons, QWidget* parent)
        : CurveEditorWidget(curveEditorLayout(CurveKind::Throttle), model, settings, skins, buttons, parent) {
    }
};

} // namespace tunerhub
