#pragma once

#include "core/layout/CurveEditorLayouts.h"
#include "ui/curves/CurveEditorWidget.h"

namespace tunerhub {

// The brake curve editor: the shared editor window with the brake editor's layout.
class BrakeCurveEditor : public CurveEditorWidget {
    Q_OBJECT
public:
    BrakeCurveEditor(CurveEditorModel& model, const EscSettings& settings, const SkinLibrary& skins,
                     const ButtonContext& buttons, QWidget* parent)
        : CurveEditorWidget(curveEditorLayout(CurveKind::Brake), model, settings, skins, buttons, parent) {}
};

} // namespace tunerhub
