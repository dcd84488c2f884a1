#include "core/model/NearestWords.h"

#include <algorithm>
#include <numeric>

namespace tunerhub {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the letters of `short_` appear in `long_` in the same order.
bool abbreviates(std::string_view short_, std::string_view long_) {
    std::size_t at = 0;
    for (const char c : long_)
        if (at < short_.size() && lower(short_[at]) == lower(c))
            ++at;
    return at == short_.size();
}

// An abbreviation of fewer letters than this says too little to point at one word.
constexpr std::size_t kShortestAbbreviation = 3;

} // namespace

std::size_t editDistance(std::string_view a, std::string_view b) {
    // Three rows of the table are enough for the swap of two neighbours.
    std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        before.swap(previous);
        previous.swap(current);
    }
    return previous[b.size()];
}

std::vector<std::size_t> nearestWords(std::span<const std::string> words, std::string_view written,
                                      std::size_t most) {
    // A slip of one letter in four still points at the word meant; more is a different word.
    const std::size_t allowed = std::max<std::size_t>(1, written.size() / 4);
    struct Candidate {
        std::size_t position;
        std::size_t distance;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t distance = editDistance(written, words[i]);
        const bool abbreviation = written.size() >= kShortestAbbreviation && abbreviates(written, words[i]);
        if (distance <= allowed || abbreviation)
            candidates.push_back({i, distance});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::vector<std::size_t> nearest;
    for (const Candidate& candidate : candidates) {
        if (nearest.size() == most)
            break;
        nearest.push_back(candidate.position);
    }
    return nearest;
}

} // namespace tunerhub
