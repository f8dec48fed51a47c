#include "content/xml_questions_data_loader.hpp"

#include "content/collection_name.hpp"
#include "content/question_rotation.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"

namespace sv {

XMLQuestionsDataLoader::XMLQuestionsDataLoader(std::string gameTheme) : _gameTheme(std::move(gameTheme)) {
    _nameAccepted = CollectionName::IsValid(_gameTheme);
    if (_nameAccepted) return;
    if (_gameTheme.empty()) {
        Fail(std::string(StringConstants::SELECTED_GAME_COLLECTION), "",
             "no collection is chosen, so there are no questions to ask");
    } else {
        Fail(std::string(StringConstants::SELECTED_GAME_COLLECTION), "«" + _gameTheme + "»",
             "refused: " + std::string(CollectionName::RULE));
    }
    platform::log::Error("Question bank: " + _loadError->Text());
}

std::string XMLQuestionsDataLoader::LoadErrorText() const { return _loadError ? _loadError->Text() : ""; }

void XMLQuestionsDataLoader::Fail(std::string file, std::string entry, std::string rule) {
    _loadError = LoadError{std::move(file), std::move(entry), std::move(rule)};
}

std::string XMLQuestionsDataLoader::BankFileName(int questionNumber) const {
    return std::string(StringConstants::QUESTIONS_PATH) + _gameTheme + "/q" + std::to_string(questionNumber);
}

bool XMLQuestionsDataLoader::LoadFile(int questionNumber) {
    const std::string resource = BankFileName(questionNumber);
    const auto& resources = platform::Runtime::Current().Res();
    const auto path = resources.Resolve(resource);
    _bankFile = path ? path->lexically_relative(resources.DataDir()).generic_string() : resource;
    std::string why;
    auto text = path ? platform::Resources::ReadFile(*path, &why) : std::nullopt;
    if (!text) {
        _bank.Read(_bankFile, "");
        Fail(_bankFile, "",
             path ? "the bank of rung " + std::to_string(questionNumber) + " cannot be read: " + why
                  : "the bank of rung " + std::to_string(questionNumber) + " is missing");
        return false;
    }
    if (!_bank.Read(_bankFile, *text)) {
        Fail(_bankFile, "", _bank.Problem());
        return false;
    }
    return true;
}

std::shared_ptr<Question> XMLQuestionsDataLoader::GetQuestion(int questionNumber) {
    if (!_nameAccepted) return nullptr;  // refused at construction, reason kept
    _loadError.reset();
    if (!LoadFile(questionNumber)) {
        platform::log::Error("Question bank: " + _loadError->Text());
        return nullptr;
    }
    const int count = _bank.Count();
    if (count < 1) {
        Fail(_bankFile, "", "the bank holds no blocks");
        platform::log::Error("Question bank: " + _loadError->Text());
        return nullptr;
    }
    // Said once per file, not on every question read from it.
    if (std::string problem = _bank.CountProblem(); !problem.empty() && _countReported.insert(_bankFile).second) {
        platform::log::Warning("Question bank: " + LoadError{_bankFile, "count", std::move(problem)}.Text());
    }
    QuestionRotation rotation(platform::Runtime::Current().UserDir() / QuestionRotation::FILE_NAME);
    rotation.Open();
    const int start = rotation.StartID(_gameTheme, questionNumber, count);
    QuestionBank::Pick pick = _bank.FirstPlayableFrom(start);
    if (!pick.question) {
        Fail(_bankFile, "", "no block of the " + std::to_string(count) + " can be played");
        platform::log::Error("Question bank: " + _loadError->Text());
        return nullptr;
    }
    rotation.StoreNext(_gameTheme, questionNumber, pick.id >= count - 1 ? 0 : pick.id + 1);
    rotation.Save();
    return std::move(pick.question);
}

void XMLQuestionsDataLoader::CreateDefaultXML(const std::string& filePath) { QuestionRotation::CreateDefault(filePath); }

}  // namespace sv
