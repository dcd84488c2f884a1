#pragma once

class QLabel;

namespace tunerhub {

// White text standing directly on the skin bitmap behind it. Set through the palette rather than
// a style sheet: a style sheet per label made building the pages markedly slower.
void putOnSkin(QLabel& label);

} // namespace tunerhub
