#pragma once
// Broken content found while reading a record or a bank. The loaders catch
// it, keep the LoadError and report it through ILoader::LoadErrorText; it
// also leaves a getter that has nothing sound to return.

#include <stdexcept>

#include "content/load_error.hpp"

namespace sv {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(LoadError error) : std::runtime_error(error.Text()), _error(std::move(error)) {}

    const LoadError& Error() const { return _error; }

private:
    LoadError _error;
};

}  // namespace sv
