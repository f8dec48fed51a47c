#include "banks/duplicate_finder.hpp"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "banks/text_fold.hpp"

namespace banks {
namespace {

// The words a question of `size` distinct words must share to be nearly the
// same as another at least as large.
std::size_t Needed(std::size_t size) {
    const std::size_t share = (size * DuplicateFinder::kNearPercent + 99) / 100;
    return std::max<std::size_t>(share, DuplicateFinder::kNearMinShared);
}

std::size_t Shared(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
    std::size_t shared = 0;
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] < b[j]) {
            ++i;
        } else if (b[j] < a[i]) {
            ++j;
        } else {
            ++shared;
            ++i;
            ++j;
        }
    }
    return shared;
}

std::string Where(const std::string& file, const std::optional<int>& id) {
    return file + (id ? " id " + std::to_string(*id) : std::string());
}

}  // namespace

void DuplicateFinder::Add(std::string file, std::optional<int> id, std::string text) {
    Entry entry{std::move(file), id, std::move(text), {}, {}};
    entry.key = FoldedKey(entry.text);
    entry.words = FoldedWords(entry.text);
    std::sort(entry.words.begin(), entry.words.end());
    entry.words.erase(std::unique(entry.words.begin(), entry.words.end()), entry.words.end());
    _entries.push_back(std::move(entry));
}

DuplicateFindings DuplicateFinder::Find() const {
    DuplicateFindings findings;
    const std::size_t n = _entries.size();

    // The same text: each later copy names the first.
    std::unordered_map<std::string, std::size_t> firstWithKey;
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& entry = _entries[i];
        if (entry.key.empty()) continue;
        const auto [first, inserted] = firstWithKey.emplace(entry.key, i);
        if (inserted) continue;
        const Entry& other = _entries[first->second];
        findings.same.push_back(
            {entry.file, entry.id, "the same question as " + Where(other.file, other.id) + ": " + entry.text});
    }

    // Words numbered rarest first (ties by spelling), each question's words
    // as sorted numbers, and the questions holding each word.
    std::unordered_map<std::string, std::size_t> frequency;
    for (const Entry& entry : _entries) {
        for (const std::string& word : entry.words) ++frequency[word];
    }
    std::vector<std::pair<std::size_t, std::string>> byRarity;
    byRarity.reserve(frequency.size());
    for (const auto& [word, count] : frequency) byRarity.emplace_back(count, word);
    std::sort(byRarity.begin(), byRarity.end());
    std::unordered_map<std::string, std::size_t> rank;
    for (std::size_t r = 0; r < byRarity.size(); ++r) rank.emplace(byRarity[r].second, r);

    std::vector<std::vector<std::size_t>> words(n);
    std::vector<std::vector<std::size_t>> holders(byRarity.size());
    for (std::size_t i = 0; i < n; ++i) {
        for (const std::string& word : _entries[i].words) words[i].push_back(rank.at(word));
        std::sort(words[i].begin(), words[i].end());
        for (std::size_t w : words[i]) holders[w].push_back(i);
    }

    // Each pair is measured once, from its smaller question (by word count,
    // then by order of adding), through that question's rarest words.
    const auto smaller = [&](std::size_t a, std::size_t b) {
        return std::make_pair(words[a].size(), a) < std::make_pair(words[b].size(), b);
    };
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> pairs;  // later, earlier, shared
    std::vector<std::size_t> seenBy(n, n);
    for (std::size_t a = 0; a < n; ++a) {
        const std::size_t size = words[a].size();
        const std::size_t needed = Needed(size);
        if (needed > size) continue;
        const std::size_t prefix = size - needed + 1;
        for (std::size_t k = 0; k < prefix; ++k) {
            for (std::size_t b : holders[words[a][k]]) {
                if (b == a || seenBy[b] == a || !smaller(a, b)) continue;
                seenBy[b] = a;
                if (_entries[a].key == _entries[b].key) continue;  // already the same question
                const std::size_t shared = Shared(words[a], words[b]);
                if (shared >= needed) pairs.emplace_back(std::max(a, b), std::min(a, b), shared);
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [later, earlier, shared] : pairs) {
        const Entry& entry = _entries[later];
        const Entry& other = _entries[earlier];
        const std::size_t fewer = std::min(words[later].size(), words[earlier].size());
        findings.nearly.push_back({entry.file, entry.id,
                                   "nearly the same question as " + Where(other.file, other.id) + " (" +
                                       std::to_string(shared) + " of " + std::to_string(fewer) +
                                       " words shared): " + entry.text + " | " + other.text});
    }
    return findings;
}

}  // namespace banks
