#pragma once

#include <QAbstractButton>

#include <cstdint>
#include <functional>

namespace tunerhub {

struct PageState;

// What every picture button needs to know to draw itself and record a press.
struct ButtonContext {
    PageState& pages;
    std::uint32_t& activeCommand; // APPLY or DEFAULT while its send runs (one of `Command`)
    std::function<bool()> isBusy;
    std::function<bool(bool escLamp)> lampOn; // true: the ESC lamp, false: the USB lamp
};

// A picture button: paints one of the built-in pictures, chosen by its control id and the
// window state. Pressing a page or command button while the window is not busy records the
// choice before the click is handled.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(int controlId, const ButtonContext& context, QWidget* parent);

    int controlId() const { return m_controlId; }
    // The picture number currently shown (0 before the first paint).
    int shownPicture() const { return m_shownPicture; }
    // Something behind the button is not sent to the controller: a corner mark on the picture,
    // and the accessible description says what.
    void setUnsentMark(bool marked, const QString& description);
    bool unsentMark() const { return m_unsentMark; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onPressed();

    int m_controlId;
    const ButtonContext& m_context;
    int m_shownPicture = 0;
    bool m_unsentMark = false;
};

} // namespace tunerhub
