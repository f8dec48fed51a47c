#include "content/level_config.hpp"

#include <string>

#include "content/record_file.hpp"

namespace sv {

LevelConfig LevelConfig::Load(const platform::Resources& resources, std::string_view resourcePath) {
    return FromRecord(RecordFile::Load(resources, resourcePath));
}

LevelConfig LevelConfig::FromRecord(const RecordFile& record) {
    const auto& root = record.Root();
    const int questionsAmount = record.Int(root, "questionsAmount", "");
    if (questionsAmount < 1) record.Fail("questionsAmount", "a game needs at least one question");
    std::vector<int> questionNumbers = record.IntList(root, "questionNumbers", "");
    std::vector<int> moneyTree = record.IntList(root, "moneyTree", "");
    if (moneyTree.size() < static_cast<std::size_t>(questionsAmount)) {
        record.Fail("moneyTree", "has " + std::to_string(moneyTree.size()) + " sums but questionsAmount is " +
                                     std::to_string(questionsAmount) + "; every rung played needs its sum");
    }
    std::vector<int> fireproof = record.IntList(root, "standardFireproofMoneyAmounts", "");
    for (std::size_t i = 0; i < fireproof.size(); ++i) {
        if (fireproof[i] < 1 || fireproof[i] > questionsAmount) {
            record.Fail("standardFireproofMoneyAmounts[" + std::to_string(i) + "]",
                        "rung " + std::to_string(fireproof[i]) + " is not one of the rungs 1 to " +
                            std::to_string(questionsAmount));
        }
    }
    const bool questionsTimer = record.Bool(root, "questionsTimer", "");
    const int questionsTimerSeconds = record.Int(root, "questionsTimerSeconds", "");
    if (questionsTimerSeconds < 1) record.Fail("questionsTimerSeconds", "must be at least one second");
    return LevelConfig(std::make_shared<sv::LevelData>(questionsAmount, std::move(questionNumbers),
                                                       std::move(moneyTree), std::move(fireproof), questionsTimer,
                                                       questionsTimerSeconds));
}

}  // namespace sv
