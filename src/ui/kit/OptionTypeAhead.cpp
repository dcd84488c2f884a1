/*
 * Keeps the typed prefix and the time of the last key between calls. takes() picks the keys to
 * search with; jump() extends the prefix and searches from the top, then, for a key repeated,
 * moves to the next option after the current one starting with that key, and otherwise starts over
 * from the last key alone.
 */
#include "ui/kit/OptionTypeAhead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace tunerhub {
namespace {

int firstStartingWith(const QListWidget& list, const QString& typed, int from) {
    for (int i = 0; i < list.count(); ++i) {
        // Wraps around from `from`: in a 6-item list, from 4 checks 4, 5, 0, 1, 2, 3.
        const int row = (from + i) % list.count();
        if (list.item(row)->text().startsWith(typed, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

bool allSameCharacter(const QString& text) {
    // m_typed is never empty here, since jump() appends the key before calling this.
    return text.count(text.front()) == text.size();
}

} // namespace

bool OptionTypeAhead::takes(const QKeyEvent& key) const {
    if (key.text().size() != 1 || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar typed = key.text().front();
    if (typed.isLetterOrNumber())
        return true;
    // A dot or other punctuation only continues a search that a letter or digit began.
    return !m_typed.isEmpty() && typed.isPrint() && !typed.isSpace();
}

int OptionTypeAhead::jump(const QListWidget& list, const QKeyEvent& key) {
    // A pause longer than the desktop's own for typing ahead starts a new search.
    const quint64 interval = static_cast<quint64>(QApplication::keyboardInputInterval());
    // Both values are in milliseconds; after reset() the stored time is 0, so a gap always counts
    // as long.
    if (key.timestamp() - m_lastKeyAt > interval)
        m_typed.clear();
    m_lastKeyAt = key.timestamp();
    m_typed += key.text();

    if (const int row = firstStartingWith(list, m_typed, 0); row >= 0)
        return row;
    if (allSameCharacter(m_typed)) {
        // "ss": the next option after the current one that starts with "s".
        const int row = firstStartingWith(list, m_typed.left(1), list.currentRow() + 1);
        // Cut back to one character, so a third "s" moves on once more.
        m_typed = m_typed.left(1);
        return row;
    }
    // No match at all: the last key alone starts a new search, so "1x" becomes "x".
    m_typed = key.text();
    return firstStartingWith(list, m_typed, 0);
}

void OptionTypeAhead::reset() {
    m_typed.clear();
    m_lastKeyAt = 0;
}

} // namespace tunerhub
