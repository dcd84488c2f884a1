#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tunerhub {

// Edits (insert, delete, replace, swap two neighbours) that turn `a` into `b`, letter case aside.
std::size_t editDistance(std::string_view a, std::string_view b);

// The positions of the words in `words` that someone who wrote `written` most likely meant, best
// first, at most `most`: words within a few edits of it (more for longer words), and words it
// abbreviates (its letters in order, as "runMode" in "runningMode"). Letter case never counts.
std::vector<std::size_t> nearestWords(std::span<const std::string> words, std::string_view written,
                                      std::size_t most = 3);

} // namespace tunerhub
