#include "content/load_error.hpp"

namespace sv {

std::string LoadError::Text() const {
    std::string text = file;
    if (!entry.empty()) text += ": " + entry;
    text += ": " + rule;
    return text;
}

}  // namespace sv
