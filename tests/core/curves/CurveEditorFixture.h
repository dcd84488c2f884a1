#pragma once

#include "core/curves/CurveEditorModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace tunerhub {

// One editor with its record, page state and a log of what it asked its widget to do.
class CurveEditorFixture {
public:
    using Change = CurveEditorModel::Change;

    explicit CurveEditorFixture(CurveKind kind, std::uint32_t boostTiming = 0)
        : model(kind, settings, pages) {
        settings.boostTiming = boostTiming;
        model.setChangeListener([this](Change change) { changes.push_back(change); });
        model.initialise();
        changes.clear();
    }

    // Stores the points as a controller or a file would deliver them, with a table sampled from
    // them, and loads them.
    void load(const std::vector<CurvePoint>& stored) {
        for (std::size_t i = 0; i < stored.size(); ++i) {
            model.data().pointX[i] = static_cast<std::uint8_t>(stored[i].x);
            model.data().pointY[i] = static_cast<std::uint8_t>(stored[i].y);
        }
        sampleCurve(model.data().pointX, model.data().pointY, static_cast<std::uint32_t>(stored.size()),
                    model.data().table);
        model.loadCurve();
        changes.clear();
    }

    // The page's side of opening the editor, then the editor's.
    void open() {
        CurveEditorState& state = model.kind() == CurveKind::Boost   ? pages.boostCurveEditorState
                                  : model.kind() == CurveKind::Brake ? pages.brakeCurveEditorState
                                                                     : pages.throttleCurveEditorState;
        state = CurveEditorState::Open;
        pages.curveEditorOpen = 1;
        model.beginEditing();
        changes.clear();
    }

    // What is stored, up to the end point.
    std::vector<CurvePoint> stored() const {
        std::vector<CurvePoint> points;
        for (std::size_t i = 0; i < 41; ++i) {
            points.push_back({model.data().pointX[i], model.data().pointY[i]});
            if (model.data().pointX[i] == 100 && model.data().pointY[i] == 100)
                break;
        }
        return points;
    }

    std::vector<CurvePoint> points() const { return {model.points().begin(), model.points().end()}; }

    bool saw(Change change) const {
        for (Change seen : changes)
            if (seen == change)
                return true;
        return false;
    }

    EscSettings settings;
    PageState pages;
    CurveEditorModel model;
    std::vector<Change> changes;
};

// A full curve of 40 points: the ends, 37 points low along the bottom (x = 2, 4, ..., 76 without 50)
// and one point at (50, 50) whose neighbours are far away.
inline std::vector<CurvePoint> fullCurveAround50() {
    std::vector<CurvePoint> points{{0, 0}};
    for (int x = 2; x <= 76; x += 2)
        points.push_back(x == 50 ? CurvePoint{50, 50} : CurvePoint{x, 10});
    points.push_back({100, 100});
    return points;
}

} // namespace tunerhub
