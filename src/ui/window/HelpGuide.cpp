/*
 * Shows a fixed, translatable help guide in a dialog. guideText returns the guide as one rich-text
 * string, and the constructor places it in a text browser above a single Close button that
 * dismisses the dialog.
 */
#include "ui/window/HelpGuide.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tunerhub {

// The method is static, so the guide text can be had without building the dialog. The whole HTML
// block goes through tr as one string, so a translation carries its own markup. The raw string
// literal keeps the quotes and angle brackets unescaped.
QString HelpGuide::guideText() {
    return tr(R"(
<h2>Tuner Hub</h2>
<p>Tuner Hub reads and changes the settings of your speed controller (ESC) through the USB
programming adaptor.</p>

<h3>Connecting</h3>
<ol>
<li>Plug the programming adaptor into a USB port. The <b>USB</b> lamp on the right turns blue
when the adaptor answers.</li>
<li>Connect the ESC to the adaptor and switch it on. The <b>ESC</b> lamp turns blue when the
controller answers; the program then reads its settings, its run log and its three curves.
A small window shows the progress.</li>
<li>When the read is done the page buttons work. Nothing is sent to the ESC until you press
<b>APPLY</b> or <b>DEFAULT</b>, or choose a preset profile.</li>
</ol>
<p>On Linux the adaptor must be readable by your user: if the USB lamp stays orange with the
adaptor plugged in, ask your administrator for access to the adaptor's hidraw device.</p>

<h3>The pages</h3>
<ul>
<li><b>FIRMWARE</b>: the device type, its hardware and software versions, and <b>UPDATE</b> to
load new firmware into the ESC or the LCD programme box.</li>
<li><b>GENERAL</b>: the preset profile, running mode, low-voltage cut-off and the heat
protection of the ESC and the motor.</li>
<li><b>THROTTLE</b>: punch rates, their switch point, reverse speed and the throttle curve.</li>
<li><b>BRAKE</b>: drag brake, brake strength, initial brake, brake rates and the brake curve.</li>
<li><b>BOOST</b>: boost timing, its start and end speed, slope and stability assist.</li>
<li><b>TURBO</b>: turbo timing, how and when it comes in, and how fast it engages and drops.</li>
<li><b>DATA</b>: the run log of the last run: lowest battery voltage, highest ESC and motor
temperatures and the highest motor speed.</li>
</ul>
<p><b>APPLY</b> sends all settings and curves to the ESC. <b>DEFAULT</b> returns every setting
to its factory value and sends it.</p>

<h3>Files and devices</h3>
<p><i>File</i> saves the settings, curves and run log to a <tt>.DATA</tt> file and loads them
again. <i>Device</i> resets the ESC to its defaults, and switches to the LCD programme box
when the adaptor answers without an ESC.</p>

<h3>DemoMode</h3>
<p>No hardware at hand? Choose <b>DemoMode</b> in the menu bar: a simulated adaptor with a
controller is plugged in, and the program connects, reads and sends exactly as it would with a
real one. Choose DemoMode again to unplug it. Your real adaptor is used whenever DemoMode is off.</p>
)");
}

// The layout and both child widgets take this dialog as parent, so they are deleted with it.
HelpGuide::HelpGuide(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Tuner Hub help"));
    // This is only a starting size: the dialog sets no fixed size, so the user can still resize
    // it.
    resize(560, 520);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QTextBrowser(this);
    // setHtml renders the markup rather than showing it as text, and a QTextBrowser cannot be
    // edited by the reader.
    text->setHtml(guideText());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close carries the reject role, so its rejected signal ends the dialog through reject, and
    // exec returns QDialog::Rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace tunerhub
