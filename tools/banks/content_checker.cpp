#include "banks/content_checker.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "banks/bank_file.hpp"
#include "banks/duplicate_finder.hpp"
#include "banks/screen_limits.hpp"
#include "banks/text_fold.hpp"

namespace banks {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr int kDefaultRungs = 15;
constexpr const char* kPhraseLists[] = {"greetingsMine", "greetingsFrom", "helpRequest", "helpResponse",
                                        "helpBefore",    "thankPhrase",   "goodbyeMine", "goodbyeFrom"};

std::string Name(const fs::path& path) { return path.generic_string(); }

bool IsPlainName(const std::string& name) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (name.empty() || !(letter(name.front()) || name.front() == '_')) return false;
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-'; });
}

// The rung of a bank file name "qN.xml", or nothing.
std::optional<int> RungOf(const fs::path& file) {
    const std::string name = file.filename().string();
    if (name.size() < 6 || name.front() != 'q' || file.extension() != ".xml") return std::nullopt;
    const std::string digits = name.substr(1, name.size() - 5);
    if (digits.empty() || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return ParseInt(digits);
}

std::optional<Json> ReadJson(const fs::path& file, std::vector<Problem>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back({Name(file), std::nullopt, "missing"});
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    Json json = Json::parse(ss.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problems.push_back({Name(file), std::nullopt, "not a JSON object"});
        return std::nullopt;
    }
    return json;
}

void CheckBankRules(const BankFile& bank, std::vector<Problem>& problems) {
    if (!bank.wellFormed || std::string_view(bank.document.document_element().name()) != "level") return;
    const int blocks = static_cast<int>(bank.blocks.size());
    if (!bank.count) {
        problems.push_back({bank.name, std::nullopt, "count \"" + bank.countText + "\" is not a whole number"});
    } else if (*bank.count != blocks) {
        problems.push_back({bank.name, std::nullopt,
                            "count is " + std::to_string(*bank.count) + " but the bank holds " +
                                std::to_string(blocks) + " blocks"});
    }
    std::map<int, int> positionOf;
    for (int i = 0; i < blocks; ++i) {
        const BankBlock& block = bank.blocks[static_cast<std::size_t>(i)];
        const std::string where = block.id ? "" : "block " + std::to_string(i) + " in document order: ";
        if (!block.id) {
            problems.push_back({bank.name, std::nullopt, where + "id \"" + block.idText + "\" is not a whole number"});
        } else if (const auto seen = positionOf.find(*block.id); seen != positionOf.end()) {
            problems.push_back({bank.name, block.id,
                                "used twice, by blocks " + std::to_string(seen->second) + " and " +
                                    std::to_string(i) + " in document order"});
        } else {
            positionOf.emplace(*block.id, i);
            if (*block.id != i) {
                problems.push_back({bank.name, block.id,
                                    "stands where id " + std::to_string(i) +
                                        " belongs: the ids run 0 to count - 1 in document order"});
            }
        }
        for (const std::string& problem : block.problems) problems.push_back({bank.name, block.id, where + problem});
    }
}

struct Collection {
    std::map<int, int> blocksByRung;
    int blocks = 0;
};

void CheckQuotes(const fs::path& file, CheckReport& report) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        report.problems.push_back({Name(file), std::nullopt,
                                   fs::exists(file) ? std::string("not well-formed XML: ") + parsed.description()
                                                    : std::string("missing")});
        return;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "level") {
        report.problems.push_back({Name(file), std::nullopt, "the root element is not \"level\""});
        return;
    }
    const std::vector<pugi::xml_node> blocks = Blocks(root);
    const auto count = ParseInt(root.attribute("count").value());
    if (!count || *count != static_cast<int>(blocks.size())) {
        report.problems.push_back({Name(file), std::nullopt,
                                   "count \"" + std::string(root.attribute("count").value()) +
                                       "\" but the file holds " + std::to_string(blocks.size()) + " quotes"});
    }
    // The first place each quote text appears, by its folded words.
    std::map<std::string, std::optional<int>> seen;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto id = ParseInt(blocks[i].attribute("id").value());
        if (id != static_cast<int>(i)) {
            report.problems.push_back({Name(file), id,
                                       "stands where id " + std::to_string(i) + " belongs (block " +
                                           std::to_string(i) + " in document order)"});
        }
        pugi::xml_node first;
        pugi::xml_node last;
        for (pugi::xml_node child : blocks[i].children()) {
            if (child.type() != pugi::node_element) continue;
            if (!first) first = child;
            last = child;
        }
        const std::string quote = first ? first.attribute("q").value() : "";
        if (quote.empty()) {
            report.problems.push_back({Name(file), id, "the quote q is missing or empty"});
        } else if (const std::size_t chars = CodePoints(quote); chars > kMaxQuoteChars) {
            report.problems.push_back({Name(file), id, TooLong("the quote", chars, kMaxQuoteChars)});
        }
        if (const std::string key = FoldedKey(quote); !key.empty()) {
            const auto [other, inserted] = seen.emplace(key, id);
            if (!inserted) {
                report.problems.push_back(
                    {Name(file), id,
                     "the same quote as " + (other->second ? "id " + std::to_string(*other->second)
                                                           : std::string("an earlier block")) +
                         ": " + quote});
            }
        }
        if (!last || last.attribute("a").value()[0] == '\0') {
            report.problems.push_back({Name(file), id, "the author a is missing or empty"});
        }
    }
    report.quotes = static_cast<int>(blocks.size());
}

void CheckFriends(const fs::path& file, CheckReport& report) {
    const auto json = ReadJson(file, report.problems);
    if (!json) return;
    const auto friends = json->find("friends");
    if (friends == json->end() || !friends->is_array() || friends->empty()) {
        report.problems.push_back({Name(file), std::nullopt, "friends must be a list of at least one friend"});
        return;
    }
    for (std::size_t i = 0; i < friends->size(); ++i) {
        const Json& item = (*friends)[i];
        std::string entry = "friends[" + std::to_string(i) + "]";
        if (item.is_object() && item.contains("name") && item["name"].is_string()) {
            entry += " «" + item["name"].get<std::string>() + "»";
        }
        for (const char* list : kPhraseLists) {
            const bool filled = item.is_object() && item.contains(list) && item[list].is_array() &&
                                !item[list].empty() &&
                                std::all_of(item[list].begin(), item[list].end(), [](const Json& line) {
                                    return line.is_string() && !line.get_ref<const std::string&>().empty();
                                });
            if (!filled) {
                report.problems.push_back(
                    {Name(file), std::nullopt, entry + ": " + list + " must be a list of non-empty phrases"});
            }
        }
    }
    report.friends = static_cast<int>(friends->size());
}

int RungsOfLevel(const fs::path& file, std::vector<Problem>& problems) {
    const auto json = ReadJson(file, problems);
    if (!json) return kDefaultRungs;
    const auto amount = json->find("questionsAmount");
    if (amount == json->end() || !amount->is_number_integer() || amount->get<int>() < 1) {
        problems.push_back({Name(file), std::nullopt, "questionsAmount must be a whole number of at least 1"});
        return kDefaultRungs;
    }
    return amount->get<int>();
}

void CheckCatalogue(const fs::path& dir, const std::map<std::string, Collection>& collections, int rungs,
                    CheckReport& report) {
    const fs::path file = dir / "records" / "collections.json";
    const auto json = ReadJson(file, report.problems);
    if (!json) return;
    const auto themes = json->find("gameThemes");
    if (themes == json->end() || !themes->is_array() || themes->empty()) {
        report.problems.push_back({Name(file), std::nullopt, "gameThemes must be a list of at least one collection"});
        return;
    }
    const int count = static_cast<int>(themes->size());
    std::map<int, std::string> ids;
    for (std::size_t i = 0; i < themes->size(); ++i) {
        const Json& theme = (*themes)[i];
        const std::string name =
            theme.is_object() && theme.contains("name") && theme["name"].is_string() ? theme["name"].get<std::string>() : "";
        const std::string entry = "gameThemes[" + std::to_string(i) + "] «" + name + "»";
        if (!IsPlainName(name)) {
            report.problems.push_back({Name(file), std::nullopt,
                                       entry + ": the name must be a Latin letter or '_' followed by Latin "
                                               "letters, digits, '_' or '-'"});
            continue;
        }
        const Json* id = theme.contains("id") ? &theme["id"] : nullptr;
        if (!id || !id->is_number_integer() || id->get<int>() < 0 || id->get<int>() >= count) {
            report.problems.push_back({Name(file), std::nullopt,
                                       entry + ": id must be one of 0 to " + std::to_string(count - 1)});
        } else if (!ids.emplace(id->get<int>(), entry).second) {
            report.problems.push_back({Name(file), std::nullopt,
                                       entry + ": id " + std::to_string(id->get<int>()) + " is already used by " +
                                           ids[id->get<int>()]});
        }
        const auto found = collections.find(name);
        for (int rung = 1; rung <= rungs; ++rung) {
            if (found == collections.end() || !found->second.blocksByRung.contains(rung)) {
                report.problems.push_back({Name(dir / "questions" / name / ("q" + std::to_string(rung) + ".xml")),
                                           std::nullopt, "missing: every rung of " + name + " needs its bank"});
            }
        }
        const int present = found == collections.end() ? 0 : found->second.blocks;
        const Json* total = theme.contains("totalQuestions") ? &theme["totalQuestions"] : nullptr;
        if (!total || !total->is_number_integer() || total->get<int>() != present) {
            report.problems.push_back({Name(file), std::nullopt,
                                       entry + ": totalQuestions is " + (total ? total->dump() : "missing") +
                                           " but the banks hold " + std::to_string(present) + " blocks"});
        }
    }
}

}  // namespace

std::string CheckReport::Summary() const {
    std::string summary = std::to_string(banks) + " banks in " + std::to_string(collections) + " collections, " +
                          std::to_string(blocks) + " blocks, " + std::to_string(quotes) + " quotes, " +
                          std::to_string(friends) + " friends: " +
                          (problems.empty() ? "no problems" : std::to_string(problems.size()) + " problems");
    if (!warnings.empty()) summary += ", " + std::to_string(warnings.size()) + " warnings";
    return summary;
}

std::vector<Problem> ContentChecker::CheckBank(const fs::path& file, const std::string& name) {
    std::vector<Problem> problems;
    const auto bank = BankFile::Read(file, name, problems);
    CheckBankRules(*bank, problems);
    return problems;
}

CheckReport ContentChecker::CheckDataDir(const fs::path& dir) {
    CheckReport report;
    std::map<std::string, Collection> collections;
    // Every question of every collection, in folder, rung and document order.
    DuplicateFinder questionTexts;
    const fs::path questions = dir / "questions";
    std::error_code ec;
    if (!fs::is_directory(questions, ec)) {
        report.problems.push_back({Name(questions), std::nullopt, "the folder of the question banks is missing"});
    } else {
        std::vector<fs::path> folders;
        for (const auto& entry : fs::directory_iterator(questions)) {
            if (entry.is_directory()) folders.push_back(entry.path());
        }
        std::sort(folders.begin(), folders.end());
        for (const fs::path& folder : folders) {
            Collection& collection = collections[folder.filename().string()];
            std::vector<std::pair<int, fs::path>> files;
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (!entry.is_regular_file()) continue;
                if (const auto rung = RungOf(entry.path())) {
                    files.emplace_back(*rung, entry.path());
                } else {
                    report.problems.push_back({Name(entry.path()), std::nullopt, "not a bank name (q1.xml, q2.xml ...)"});
                }
            }
            std::sort(files.begin(), files.end());
            for (const auto& [rung, file] : files) {
                const auto bank = BankFile::Read(file, Name(file), report.problems);
                CheckBankRules(*bank, report.problems);
                ++report.banks;
                const int blocks = static_cast<int>(bank->blocks.size());
                collection.blocksByRung[rung] = blocks;
                collection.blocks += blocks;
                report.blocks += blocks;
                for (const BankBlock& block : bank->blocks) {
                    if (!block.question.empty()) questionTexts.Add(bank->name, block.id, block.question);
                }
            }
        }
        report.collections = static_cast<int>(collections.size());
        DuplicateFindings duplicates = questionTexts.Find();
        report.problems.insert(report.problems.end(), duplicates.same.begin(), duplicates.same.end());
        report.warnings = std::move(duplicates.nearly);
    }
    const int rungs = RungsOfLevel(dir / "records" / "level.json", report.problems);
    CheckCatalogue(dir, collections, rungs, report);
    CheckFriends(dir / "records" / "friends.json", report);
    CheckQuotes(dir / "quotes" / "quotes.xml", report);
    return report;
}

}  // namespace banks
