#include "banks/bank_file.hpp"

#include <array>
#include <charconv>
#include <memory>

#include "banks/screen_limits.hpp"
#include "banks/text_fold.hpp"
#include "platform/xml/xml_elements.hpp"

namespace banks {
namespace {

void CollectBlocks(const pugi::xml_node& node, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "block") out.push_back(child);
        CollectBlocks(child, out);
    }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<pugi::xml_node> Blocks(const pugi::xml_node& node) {
    std::vector<pugi::xml_node> blocks;
    CollectBlocks(node, blocks);
    return blocks;
}

std::unique_ptr<BankFile> BankFile::Read(const std::filesystem::path& path, std::string name,
                                         std::vector<Problem>& problems) {
    auto bank = std::make_unique<BankFile>();
    bank->name = std::move(name);
    const pugi::xml_parse_result parsed = bank->document.load_file(path.c_str());
    if (!parsed) {
        problems.push_back({bank->name, std::nullopt,
                            std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                                std::to_string(parsed.offset)});
        return bank;
    }
    bank->wellFormed = true;
    const pugi::xml_node root = bank->document.document_element();
    if (std::string_view(root.name()) != "level") {
        problems.push_back({bank->name, std::nullopt, "the root element is \"" + std::string(root.name()) +
                                                          "\", not \"level\""});
        return bank;
    }
    const pugi::xml_attribute count = root.attribute("count");
    bank->countText = count.value();
    bank->count = count ? ParseInt(count.value()) : std::nullopt;
    for (const pugi::xml_node& node : Blocks(root)) {
        BankBlock block;
        const pugi::xml_attribute id = node.attribute("id");
        block.idText = id.value();
        block.id = id ? ParseInt(id.value()) : std::nullopt;
        const pugi::xml_node first = platform::xml::FirstElement(node);
        const pugi::xml_node last = platform::xml::LastElement(node);
        if (!first) {
            block.problems.push_back("the block has no question and no answers");
        } else {
            block.question = first.attribute("q").value();
            if (block.question.empty()) block.problems.push_back("the question q is missing or empty");
            if (const std::size_t chars = CodePoints(block.question); chars > kMaxQuestionChars) {
                block.problems.push_back(TooLong("the question", chars, kMaxQuestionChars));
            }
            for (const char* answer : {"a", "b", "c", "d"}) {
                const std::string_view text = last.attribute(answer).value();
                if (text.empty()) {
                    block.problems.push_back(std::string("the answer ") + answer + " is missing or empty");
                } else if (const std::size_t chars = CodePoints(text); chars > kMaxAnswerChars) {
                    block.problems.push_back(TooLong(std::string("the answer ") + answer, chars, kMaxAnswerChars));
                }
            }
            const pugi::xml_attribute r = last.attribute("r");
            // -1 stands for an r that is not a number.
            const int right = r ? ParseInt(r.value()).value_or(-1) : -1;
            if (!r) {
                block.problems.push_back("the right answer r is missing");
            } else if (right < 0 || right > 3) {
                block.problems.push_back("the right answer r is \"" + std::string(r.value()) + "\", not 0 to 3");
            }
        }
        bank->blocks.push_back(std::move(block));
    }
    return bank;
}

}  // namespace banks
