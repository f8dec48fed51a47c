#pragma once
// The collection catalogue loader of both scenes: serves
// data/records/collections.json, read when the component is made.

#include <optional>
#include <string>
#include <vector>

#include "content/game_theme_data_config.hpp"
#include "content/load_error.hpp"
#include "content/loader.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class AssetGameThemeDataLoader : public platform::Named<AssetGameThemeDataLoader, platform::Component>, public IGameThemeDataLoader {
public:
    // Reads the shipped record from the running data folder.
    AssetGameThemeDataLoader();
    explicit AssetGameThemeDataLoader(GameThemeDataConfig config) : _config(std::move(config)) {}

    bool IsLoaded() const override { return _config.has_value(); }
    // Reports DataLoadedSignal on the scene's bus; a broken record reports nothing.
    void Load() override;
    bool IsLoadingInstant() const override { return true; }
    std::string LoadErrorText() const override { return _loadError ? _loadError->Text() : ""; }

    // The catalogue in authored order; empty when the record is broken.
    const std::vector<GameThemeData>& GetGameThemesData() const override;
    // The record whose id is the stored focus (not the one at that place in
    // the list), or the empty record when there is none.
    GameThemeData GetCurrentGameThemeData() const override;

private:
    std::optional<GameThemeDataConfig> _config;
    std::optional<LoadError> _loadError;
};

}  // namespace sv
