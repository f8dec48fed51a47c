#pragma once
// The content loaders as the rest of the game sees them.
//
// Every loader is an ILoader (started by the scene's config loader) and a
// service. The loader interfaces reach IService through a virtual base, so an
// object implementing several of them is still one service; the registry
// stores the exact interface pointer each one was registered under anyway.

#include <memory>
#include <string>
#include <vector>

#include "content/friend.hpp"
#include "content/game_theme_data.hpp"
#include "content/quote.hpp"
#include "core/service_locator.hpp"

namespace sv {

class LevelData;
class Question;

class ILoader {
public:
    virtual ~ILoader() = default;

    // The content can be read now.
    virtual bool IsLoaded() const = 0;
    // Starts loading; a loader that finishes reports it with DataLoadedSignal.
    virtual void Load() = 0;
    // Load completes before it returns.
    virtual bool IsLoadingInstant() const = 0;
    // What is wrong with the content (file, entry and rule), for the log and
    // the player's message; empty while nothing is.
    virtual std::string LoadErrorText() const { return {}; }
};

class ILevelLoader : public virtual IService, public ILoader {
public:
    // The one level record of the scene: the same object on every call, so
    // the timer flag set on it is seen by everyone holding it.
    virtual std::shared_ptr<LevelData> GetLevelData() = 0;
};

class IFriendsDataLoader : public virtual IService, public ILoader {
public:
    // A friend picked at random on every call.
    virtual Friend GetFriend() = 0;
};

class IGameThemeDataLoader : public virtual IService, public ILoader {
public:
    // The whole catalogue, in authored order.
    virtual const std::vector<GameThemeData>& GetGameThemesData() const = 0;
    // The collection in focus in the carousel, or the empty record when there is none.
    virtual GameThemeData GetCurrentGameThemeData() const = 0;
};

class IQuotesDataLoader : public virtual IService, public ILoader {
public:
    // A quote picked at random on every call.
    virtual Quote GetQuote() = 0;
    // False when there is no quote to show (the game plays on without one).
    virtual bool HasQuotes() const = 0;
};

class IQuestionsDataLoader : public virtual IService, public ILoader {
public:
    // A new question for rung questionNumber (counted from 1).
    virtual std::shared_ptr<Question> GetQuestion(int questionNumber) = 0;
};

}  // namespace sv
