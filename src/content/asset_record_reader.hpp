#pragma once
// Reading an asset record when its loader is made: the record, or the reason
// it cannot be used (logged once, kept for LoadErrorText).

#include <optional>
#include <string_view>

#include "content/content_error.hpp"
#include "content/load_error.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"

namespace sv {

template <typename Asset>
std::optional<Asset> ReadAssetRecord(std::optional<LoadError>& error) {
    try {
        return Asset::Load(platform::Runtime::Current().Res());
    } catch (const ContentError& e) {
        error = e.Error();
        platform::log::Error("Broken content: " + e.Error().Text());
        return std::nullopt;
    }
}

}  // namespace sv
