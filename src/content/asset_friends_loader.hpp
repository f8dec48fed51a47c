#pragma once
// The friends loader of the game scene: serves the friends of
// data/records/friends.json, read when the component is made.

#include <optional>
#include <string>

#include "content/friends_data.hpp"
#include "content/load_error.hpp"
#include "content/loader.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class AssetFriendsLoader : public platform::Named<AssetFriendsLoader, platform::Component>, public IFriendsDataLoader {
public:
    // Reads the shipped record from the running data folder.
    AssetFriendsLoader();
    explicit AssetFriendsLoader(FriendsData friendsData) : _friendsData(std::move(friendsData)) {}

    bool IsLoaded() const override { return _friendsData.has_value(); }
    // Reports DataLoadedSignal on the scene's bus; a broken record reports nothing.
    void Load() override;
    bool IsLoadingInstant() const override { return true; }
    std::string LoadErrorText() const override { return _loadError ? _loadError->Text() : ""; }

    // A friend drawn at random on every call. Throws ContentError when the
    // record is broken.
    Friend GetFriend() override;

private:
    std::optional<FriendsData> _friendsData;
    std::optional<LoadError> _loadError;
};

}  // namespace sv
