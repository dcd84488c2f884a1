#pragma once

#include "core/layout/CurveEditorLayouts.h"
#include "ui/curves/CurveEditorWidget.h"

namespace tunerhub {

// The boost curve editor: the shared editor window with the boost layout (degrees across, rpm up).
class BoostCurveEditor : public CurveEditorWidget {
    Q_OBJECT
public:
    BoostCurveEditor(CurveEditorModel& model, const EscSettings& settings, const SkinLibrary& skins,
                     const ButtonContext& buttons, QWidget* parent)
        : CurveEditorWidget(curveEditorLayout(CurveKind::Boost), model, settings, skins, buttons, parent) {}
};

} // namespace tunerhub
