#pragma once

#include "core/curves/CurveEditorModel.h"

#include "ui/kit/SkinPicture.h"

#include <QWidget>

#include <map>
#include <optional>

class QLabel;

namespace tunerhub {

class PictureButton;
class CurveGraph;
class SkinLibrary;
struct ButtonContext;
struct CurveEditorLayout;
struct EscSettings;

// One curve editor window over its page: the graph, the two readouts, the axis labels and RESET,
// OK and CANCEL, all placed from the editor's layout table. Editing happens in the model; the
// window maps the mouse and the keyboard onto it and shows the result.
class CurveEditorWidget : public QWidget {
    Q_OBJECT
public:
    CurveEditorWidget(const CurveEditorLayout& layout, CurveEditorModel& model, const EscSettings& settings,
                      const SkinLibrary& skins, const ButtonContext& buttons, QWidget* parent);
    ~CurveEditorWidget() override;

    const CurveEditorLayout& layout() const { return m_layout; }
    CurveEditorModel& model() { return m_model; }
    QWidget* graph() const;
    QLabel* pointReadout() const { return m_pointReadout; }
    QLabel* countReadout() const { return m_countReadout; }
    QLabel* label(int controlId) const;
    PictureButton* button(int controlId) const;

    // Shows what the model and the record hold now: after the main window or the transfer changed
    // the curve or the settings.
    void refresh();
    // What the controller holds of this curve (none while that is unknown) and whether the stored
    // curve differs from it. A note over the readouts says "not sent": while the editor is open,
    // when the curve being shaped differs from the controller's.
    void setUnsent(bool storedUnsent, const std::optional<CurveData>& held);
    QLabel* unsentNote() const { return m_unsentNote; }
    QLabel* title() const { return m_title; }
    // Why the last press added nothing, or that the curve falls.
    QLabel* notice() const { return m_notice; }
    // A page switch: an editor still open is closed as by CANCEL, so its page gets its controls back.
    void closeForPageSwitch();

public slots:
    // The page has set the editor's state to open: show the stored curve over the page, a point
    // selected and the keyboard in the graph.
    void openEditor();
    // The axis labels and the readout from the record as it is now: the boost editor's rpm axis
    // follows START and END RPM.
    void showAxisLabels();
    void pressReset();
    void pressOk();
    void pressCancel();

signals:
    // OK or CANCEL (by button, key or page switch) closed the editor: its state is JustClosed and
    // its page takes its controls back.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls(const ButtonContext& buttons);
    void onModelChange(CurveEditorModel::Change change);
    void refreshReadouts();
    void showUnsent();
    void showNotice();
    void finishClosing();
    CurvePoint curveUnitsAt(const QPoint& pixel) const;

    const CurveEditorLayout& m_layout;
    CurveEditorModel& m_model;
    const EscSettings& m_settings;
    SkinPicture m_background;
    CurveGraph* m_graph = nullptr;
    QLabel* m_pointReadout = nullptr;
    QLabel* m_countReadout = nullptr;
    QLabel* m_unsentNote = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_notice = nullptr;
    bool m_storedUnsent = false;
    std::optional<CurveData> m_held;
    std::map<int, QLabel*> m_labels;
    std::map<int, PictureButton*> m_buttons;
};

} // namespace tunerhub
