#include "content/xml_questions_data_loader.hpp"

#include <array>
#include <string_view>

#include "content/collection_name.hpp"
#include "content/int_text.hpp"
#include "content/question_rotation.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "platform/xml/xml_elements.hpp"

namespace sv {
namespace {

// Blocks may sit anywhere below the root.
int CountBlocks(const pugi::xml_node& node) {
    int count = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "block") ++count;
        count += CountBlocks(child);
    }
    return count;
}

}  // namespace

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
    _xmlData.clear();
    _xmlDocument.reset();
    _rootNode = {};
    _questionsCount = 0;
    const std::string resource = BankFileName(questionNumber);
    const auto& resources = platform::Runtime::Current().Res();
    const auto path = resources.Resolve(resource);
    _bankFile = path ? path->lexically_relative(resources.DataDir()).generic_string() : resource;
    auto text = path ? platform::Resources::ReadFile(*path) : std::nullopt;
    if (!text) {
        Fail(_bankFile, "", "the bank of rung " + std::to_string(questionNumber) + " is missing");
        return false;
    }
    _xmlData = std::move(*text);
    const pugi::xml_parse_result parsed = _xmlDocument.load_buffer(_xmlData.data(), _xmlData.size());
    if (!parsed) {
        Fail(_bankFile, "", std::string("not well-formed XML (") + parsed.description() + " at byte " +
                                std::to_string(parsed.offset) + ")");
        return false;
    }
    _rootNode = _xmlDocument.child("level");
    if (!_rootNode) {
        Fail(_bankFile, "", "the root element is not level");
        return false;
    }
    // A count that is not a number (or not a positive one) would leave the
    // rung stuck on one block; the blocks themselves say how many there are.
    const auto declared = int_text::Parse(_rootNode.attribute("count").value());
    _questionsCount = declared && *declared > 0 ? *declared : CountBlocks(_rootNode);
    return true;
}

XMLQuestionsDataLoader::BlockResult XMLQuestionsDataLoader::ReadBlock(int id) const {
    const std::string idText = std::to_string(id);
    const pugi::xml_node block = _xmlDocument.find_node([&](const pugi::xml_node& node) {
        return node.type() == pugi::node_element && std::string_view(node.name()) == "block" &&
               idText == node.attribute("id").value();
    });
    if (!block) return {nullptr, "there is no block with this id"};
    const pugi::xml_node first = platform::xml::FirstElement(block);
    const pugi::xml_node last = platform::xml::LastElement(block);
    if (!first) return {nullptr, "the block has no question and no answers"};
    const pugi::xml_attribute question = first.attribute("q");
    if (!question || question.value()[0] == '\0') return {nullptr, "the question text q is missing or empty"};
    constexpr std::array<const char*, 4> names{"a", "b", "c", "d"};
    for (const char* name : names) {
        const pugi::xml_attribute answer = last.attribute(name);
        if (!answer || answer.value()[0] == '\0') {
            return {nullptr, std::string("the answer ") + name + " is missing or empty"};
        }
    }
    const pugi::xml_attribute rightText = last.attribute("r");
    const auto right = rightText ? int_text::Parse(rightText.value()) : std::nullopt;
    if (!right || *right < 0 || *right > 3) {
        return {nullptr, "the right answer r is \"" + std::string(rightText.value()) + "\", not 0 to 3"};
    }
    const auto answer = [&](int index) {
        return Answer(last.attribute(names[static_cast<std::size_t>(index)]).value(), index == *right, false);
    };
    return {std::make_shared<Question>(question.value(), answer(0), answer(1), answer(2), answer(3)), ""};
}

std::shared_ptr<Question> XMLQuestionsDataLoader::GetQuestion(int questionNumber) {
    if (!_nameAccepted) return nullptr;  // refused at construction, reason kept
    _loadError.reset();
    if (!LoadFile(questionNumber)) {
        platform::log::Error("Question bank: " + _loadError->Text());
        return nullptr;
    }
    const int count = _questionsCount;
    if (count < 1) {
        Fail(_bankFile, "", "the bank holds no blocks");
        platform::log::Error("Question bank: " + _loadError->Text());
        return nullptr;
    }
    QuestionRotation rotation(platform::Runtime::Current().UserDir() / QuestionRotation::FILE_NAME);
    rotation.Open();
    const int start = rotation.StartID(_gameTheme, questionNumber, count);
    for (int step = 0; step < count; ++step) {
        const int id = (start + step) % count;
        BlockResult result = ReadBlock(id);
        if (!result.question) {
            platform::log::Warning("Question bank: " + _bankFile + ": id " + std::to_string(id) +
                                   ": skipped, " + result.problem);
            continue;
        }
        rotation.StoreNext(_gameTheme, questionNumber, id + 1 > count - 1 ? 0 : id + 1);
        rotation.Save();
        return result.question;
    }
    Fail(_bankFile, "", "no block of the " + std::to_string(count) + " can be played");
    platform::log::Error("Question bank: " + _loadError->Text());
    return nullptr;
}

void XMLQuestionsDataLoader::CreateDefaultXML(const std::string& filePath) { QuestionRotation::CreateDefault(filePath); }

}  // namespace sv
