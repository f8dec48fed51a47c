#include "content/asset_game_theme_data_loader.hpp"

#include "content/asset_record_reader.hpp"
#include "core/event_bus.hpp"
#include "core/signals_common.hpp"
#include "core/string_constants.hpp"

namespace sv {

AssetGameThemeDataLoader::AssetGameThemeDataLoader() { _config = ReadAssetRecord<GameThemeDataConfig>(_loadError); }

void AssetGameThemeDataLoader::Load() {
    if (!IsLoaded()) return;
    ServiceLocator::Current().Get<EventBus>()->Invoke(DataLoadedSignal(this));
}

const std::vector<GameThemeData>& AssetGameThemeDataLoader::GetGameThemesData() const {
    static const std::vector<GameThemeData> none;
    return _config ? _config->GameThemesData() : none;
}

GameThemeData AssetGameThemeDataLoader::GetCurrentGameThemeData() const {
    const int focused = platform::Runtime::Current().Prefs().GetInt(StringConstants::FOCUSED_GAME_COLLECTION, 0);
    for (const GameThemeData& theme : GetGameThemesData()) {
        if (theme.ID() == focused) return theme;
    }
    return {};
}

}  // namespace sv
