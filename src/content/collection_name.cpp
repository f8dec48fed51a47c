#include "content/collection_name.hpp"

namespace sv {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool CollectionName::IsValid(std::string_view name) {
    if (name.empty()) return false;
    if (!IsLetter(name.front()) && name.front() != '_') return false;
    for (char c : name) {
        if (!IsLetter(c) && !IsDigit(c) && c != '_' && c != '-') return false;
    }
    return true;
}

}  // namespace sv
