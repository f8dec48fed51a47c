#include "content/question_bank.hpp"

#include <algorithm>
#include <array>

#include "content/block_index.hpp"
#include "content/int_text.hpp"
#include "platform/log/log.hpp"
#include "platform/xml/xml_elements.hpp"

namespace sv {
bool QuestionBank::Read(std::string file, std::string_view text) {
    _file = std::move(file);
    _blocks.clear();
    _count = 0;
    _declaredCount.clear();
    _countProblem.clear();
    _problem.clear();
    _document.reset();
    const pugi::xml_parse_result parsed = _document.load_buffer(text.data(), text.size());
    if (!parsed) {
        _problem = std::string("not well-formed XML (") + parsed.description() + " at byte " +
                   std::to_string(parsed.offset) + ")";
        return false;
    }
    const pugi::xml_node root = _document.child("level");
    if (!root) {
        _problem = "the root element is not level";
        return false;
    }
    BlockIndex index = BlockIndex::Of(_document);
    // A count that is not a number (or not a positive one) would leave the
    // rung stuck on one block; the blocks themselves say how many there are.
    _declaredCount = root.attribute("count").value();
    const auto declared = int_text::Parse(_declaredCount);
    _count = declared && *declared > 0 ? *declared : index.allBlocks;
    index.KeepBelow(_count);
    _countProblem = index.CountProblem(_declaredCount, _count);
    _blocks = std::move(index.blocks);
    return true;
}

QuestionBank::BlockResult QuestionBank::ReadBlock(const pugi::xml_node& block) {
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

QuestionBank::Pick QuestionBank::FirstPlayableFrom(int start) const {
    const auto from = std::lower_bound(_blocks.begin(), _blocks.end(), start,
                                       [](const auto& entry, int id) { return entry.first < id; });
    const auto offset = from - _blocks.begin();
    const auto held = static_cast<std::ptrdiff_t>(_blocks.size());
    for (std::ptrdiff_t step = 0; step < held; ++step) {
        const auto& [id, block] = _blocks[static_cast<std::size_t>((offset + step) % held)];
        BlockResult result = ReadBlock(block);
        if (result.question) return {std::move(result.question), id};
        platform::log::Warning("Question bank: " + _file + ": id " + std::to_string(id) + ": skipped, " +
                               result.problem);
    }
    return {};
}

}  // namespace sv
