#pragma once
// An authored JSON record from data/records, read with checks: every failing
// read throws ContentError naming the file, the entry and the rule, so a
// broken record is reported in words instead of showing up as odd play.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources/resources.hpp"

namespace sv {

class RecordFile {
public:
    using Json = nlohmann::json;

    // Reads and parses the record at a resource path ("records/level").
    // Throws ContentError when it is missing or not JSON with an object at
    // its top.
    static RecordFile Load(const platform::Resources& resources, std::string_view resourcePath);
    // Parses a record's text; file names it in messages. Throws ContentError
    // when it is not JSON with an object at its top.
    static RecordFile Parse(std::string file, std::string_view text);

    RecordFile(std::string file, Json root);

    const std::string& File() const { return _file; }
    const Json& Root() const { return _root; }

    // Fields of an object; entry names the object in error lines (empty for
    // the top of the file). A missing field or one of the wrong type throws.
    const Json& Array(const Json& object, std::string_view key, std::string_view entry) const;
    int Int(const Json& object, std::string_view key, std::string_view entry) const;
    float Float(const Json& object, std::string_view key, std::string_view entry) const;
    bool Bool(const Json& object, std::string_view key, std::string_view entry) const;
    std::string String(const Json& object, std::string_view key, std::string_view entry) const;
    std::vector<int> IntList(const Json& object, std::string_view key, std::string_view entry) const;
    std::vector<std::string> StringList(const Json& object, std::string_view key, std::string_view entry) const;

    [[noreturn]] void Fail(std::string entry, std::string rule) const;

private:
    const Json& Field(const Json& object, std::string_view key, std::string_view entry) const;
    static std::string Where(std::string_view entry, std::string_view key);

    std::string _file;
    Json _root;
};

}  // namespace sv
