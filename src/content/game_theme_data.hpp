#pragma once
// One question collection of the catalogue. The default record (all zero or
// empty) stands for "no collection".
//
// The id is also the collection's place in the carousel and the suffix of its
// purchase and trial keys, so the catalogue's ids run 0, 1, 2 ... without
// gaps. The name is the folder of its question banks and of its covers.

#include <string>
#include <utility>

namespace sv {

class GameThemeData {
public:
    GameThemeData() = default;
    GameThemeData(int id, std::string name, std::string description, int totalQuestions, int price,
                  std::string gameCoverTemplate)
        : _id(id),
          _name(std::move(name)),
          _description(std::move(description)),
          _totalQuestions(totalQuestions),
          _price(price),
          _gameCoverTemplate(std::move(gameCoverTemplate)) {}

    int ID() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    int TotalQuestions() const { return _totalQuestions; }
    int Price() const { return _price; }  // vantiks; 0 is free
    // Resource path of the template of the collection's animated cover.
    const std::string& GameCoverTemplate() const { return _gameCoverTemplate; }

    bool operator==(const GameThemeData&) const = default;

private:
    int _id = 0;
    std::string _name;
    std::string _description;
    int _totalQuestions = 0;
    int _price = 0;
    std::string _gameCoverTemplate;
};

}  // namespace sv
