#pragma once

#include <QString>

class QKeyEvent;
class QListWidget;

namespace tunerhub {

// Typing in an open option list: the keys typed in quick succession spell the start of an option,
// and the list jumps to the first option that starts so ("1", "15" ... "15000rpm"). The same key
// typed again moves on to the next option starting with it.
class OptionTypeAhead {
public:
    // Whether `key` is one to search with: a letter or a digit, or after one of them any printable
    // character but a space (so "0.1" reaches "0.1S").
    bool takes(const QKeyEvent& key) const;
    // The row that `key` jumps to, or -1 when no option matches.
    int jump(const QListWidget& list, const QKeyEvent& key);
    // Starts over: the next key begins a new search.
    void reset();

private:
    QString m_typed;
    quint64 m_lastKeyAt = 0;
};

} // namespace tunerhub
