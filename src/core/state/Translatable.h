#pragma once

// Marks a user-visible English text for the translators. The core keeps the English text as it is
// (the command line, the files and the logs use it so); the window looks its translation up in
// `context` where it shows it. lupdate reads the macro as QT_TRANSLATE_NOOP.
#define TUNERHUB_TEXT(context, text) text
