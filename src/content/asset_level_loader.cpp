#include "content/asset_level_loader.hpp"

#include "content/asset_record_reader.hpp"
#include "core/event_bus.hpp"
#include "core/signals_common.hpp"

namespace sv {

AssetLevelLoader::AssetLevelLoader() { _levelConfig = ReadAssetRecord<LevelConfig>(_loadError); }

void AssetLevelLoader::Load() {
    if (!IsLoaded()) return;
    ServiceLocator::Current().Get<EventBus>()->Invoke(DataLoadedSignal(this));
}

std::shared_ptr<LevelData> AssetLevelLoader::GetLevelData() {
    return _levelConfig ? _levelConfig->LevelData() : nullptr;
}

}  // namespace sv
