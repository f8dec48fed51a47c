#include "content/asset_friends_loader.hpp"

#include "content/asset_record_reader.hpp"
#include "core/event_bus.hpp"
#include "core/signals_common.hpp"
#include "platform/random/random.hpp"

namespace sv {

AssetFriendsLoader::AssetFriendsLoader() { _friendsData = ReadAssetRecord<FriendsData>(_loadError); }

void AssetFriendsLoader::Load() {
    if (!IsLoaded()) return;
    ServiceLocator::Current().Get<EventBus>()->Invoke(DataLoadedSignal(this));
}

Friend AssetFriendsLoader::GetFriend() {
    if (!_friendsData) throw ContentError(*_loadError);
    const auto& friends = _friendsData->Friends();
    return friends[static_cast<std::size_t>(platform::EngineRandom::Range(0, static_cast<int>(friends.size())))];
}

}  // namespace sv
