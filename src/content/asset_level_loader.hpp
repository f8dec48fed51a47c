#pragma once
// The level loader of the game scene: serves the level record
// (data/records/level.json), read when the component is made, as an asset
// is loaded with its scene.

#include <memory>
#include <optional>
#include <string>

#include "content/level_config.hpp"
#include "content/load_error.hpp"
#include "content/loader.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class AssetLevelLoader : public platform::Named<AssetLevelLoader, platform::Component>, public ILevelLoader {
public:
    // Reads the shipped record from the running data folder.
    AssetLevelLoader();
    explicit AssetLevelLoader(LevelConfig levelConfig) : _levelConfig(std::move(levelConfig)) {}

    // False when the record is broken (LoadErrorText says how).
    bool IsLoaded() const override { return _levelConfig.has_value(); }
    // Reports DataLoadedSignal on the scene's bus; a broken record reports nothing.
    void Load() override;
    bool IsLoadingInstant() const override { return true; }
    std::string LoadErrorText() const override { return _loadError ? _loadError->Text() : ""; }

    // The same object on every call; empty when the record is broken.
    std::shared_ptr<LevelData> GetLevelData() override;

private:
    std::optional<LevelConfig> _levelConfig;
    std::optional<LoadError> _loadError;
};

}  // namespace sv
