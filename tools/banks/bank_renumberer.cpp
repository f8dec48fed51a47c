#include "banks/bank_renumberer.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "banks/bank_file.hpp"

namespace banks {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// One replacement of the text: [begin, end) becomes `with`.
struct Edit {
    std::size_t begin;
    std::size_t end;
    std::string with;
};

// Finds attribute `name` in the start tag whose element name starts at
// `nameAt`, and plans its value to become `value`: the value's span when the
// attribute is there, otherwise an insertion right after the element name.
// False when the text there is not the start tag expected.
bool PlanAttribute(const std::string& text, std::size_t nameAt, std::string_view element, std::string_view name,
                   const std::string& value, std::vector<Edit>& edits) {
    if (nameAt == 0 || text[nameAt - 1] != '<' || text.compare(nameAt, element.size(), element) != 0) return false;
    std::size_t i = nameAt + element.size();
    const std::size_t afterName = i;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size() || text[i] == '>' || text[i] == '/') break;
        const std::size_t attrBegin = i;
        while (i < text.size() && text[i] != '=' && !IsSpace(text[i])) ++i;
        const std::string_view attr(text.data() + attrBegin, i - attrBegin);
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size() || text[i] != '=') return false;
        ++i;
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
        const char quote = text[i++];
        const std::size_t valueBegin = i;
        while (i < text.size() && text[i] != quote) ++i;
        if (i >= text.size()) return false;
        if (attr == name) {
            edits.push_back({valueBegin, i, value});
            return true;
        }
        ++i;
    }
    std::string attribute = " ";
    attribute += name;
    attribute += "=\"";
    attribute += value;
    attribute += '"';
    edits.push_back({afterName, afterName, std::move(attribute)});
    return true;
}

}  // namespace

RenumberResult BankRenumberer::RenumberText(std::string& text) {
    RenumberResult result;
    pugi::xml_document document;
    // Parsing works on a copy: the offsets it reports are those of the text.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        result.error = std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                       std::to_string(parsed.offset);
        return result;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "level") {
        result.error = "the root element is \"" + std::string(root.name()) + "\", not \"level\"";
        return result;
    }
    std::vector<Edit> edits;
    const std::vector<pugi::xml_node> blocks = Blocks(root);
    const std::string count = std::to_string(blocks.size());
    const pugi::xml_attribute countAttribute = root.attribute("count");
    if (!countAttribute || countAttribute.value() != count) {
        const std::string before = countAttribute ? "\"" + std::string(countAttribute.value()) + "\"" : "none";
        if (!PlanAttribute(text, static_cast<std::size_t>(root.offset_debug()), "level", "count", count, edits)) {
            result.error = "cannot find the count in the level tag";
            return result;
        }
        result.changes.push_back("count " + before + " -> " + count);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string id = std::to_string(i);
        const pugi::xml_attribute idAttribute = blocks[i].attribute("id");
        if (idAttribute && id == idAttribute.value()) continue;
        const std::string before = idAttribute ? "\"" + std::string(idAttribute.value()) + "\"" : "none";
        if (!PlanAttribute(text, static_cast<std::size_t>(blocks[i].offset_debug()), "block", "id", id, edits)) {
            result.error = "cannot find the id of block " + id + " in its tag";
            result.changes.clear();
            return result;
        }
        result.changes.push_back("block " + id + ": id " + before + " -> " + id);
    }
    // From the end backwards, so the earlier offsets stay right.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
    for (const Edit& edit : edits) text.replace(edit.begin, edit.end - edit.begin, edit.with);
    return result;
}

RenumberResult BankRenumberer::RenumberFile(const std::filesystem::path& file) {
    RenumberResult result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = "cannot be read";
        return result;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    in.close();
    result = RenumberText(text);
    if (result.error || !result.Changed()) return result;
    std::filesystem::path temp = file;
    temp += ".renumber-tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            result.error = "cannot write " + temp.string();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return result;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        result.error = "cannot replace the file: " + ec.message();
        std::filesystem::remove(temp, ec);
    }
    return result;
}

}  // namespace banks
