#include "content/record_file.hpp"

#include <limits>

#include "content/content_error.hpp"

namespace sv {

RecordFile RecordFile::Load(const platform::Resources& resources, std::string_view resourcePath) {
    const auto path = resources.Resolve(resourcePath);
    if (!path) throw ContentError({std::string(resourcePath), "", "the record is missing from the data folder"});
    const std::string file = path->lexically_relative(resources.DataDir()).generic_string();
    std::string why;
    const auto text = platform::Resources::ReadFile(*path, &why);
    if (!text) throw ContentError({file, "", "cannot be read: " + why});
    return Parse(file, *text);
}

RecordFile RecordFile::Parse(std::string file, std::string_view text) {
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw ContentError({file, "", "is not valid JSON"});
    if (!root.is_object()) throw ContentError({file, "", "must hold a JSON object at its top"});
    return RecordFile(std::move(file), std::move(root));
}

RecordFile::RecordFile(std::string file, Json root) : _file(std::move(file)), _root(std::move(root)) {}

void RecordFile::Fail(std::string entry, std::string rule) const {
    throw ContentError({_file, std::move(entry), std::move(rule)});
}

std::string RecordFile::Where(std::string_view entry, std::string_view key) {
    return entry.empty() ? std::string(key) : std::string(entry) + "." + std::string(key);
}

const RecordFile::Json& RecordFile::Field(const Json& object, std::string_view key, std::string_view entry) const {
    const auto found = object.find(key);
    if (found == object.end()) Fail(std::string(entry), "the field " + std::string(key) + " is missing");
    return *found;
}

const RecordFile::Json& RecordFile::Array(const Json& object, std::string_view key, std::string_view entry) const {
    const Json& value = Field(object, key, entry);
    if (!value.is_array()) Fail(Where(entry, key), "must be a list");
    return value;
}

int RecordFile::Int(const Json& object, std::string_view key, std::string_view entry) const {
    const Json& value = Field(object, key, entry);
    if (!value.is_number_integer()) Fail(Where(entry, key), "must be a whole number");
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail(Where(entry, key), "is too large");
    }
    return static_cast<int>(number);
}

float RecordFile::Float(const Json& object, std::string_view key, std::string_view entry) const {
    const Json& value = Field(object, key, entry);
    if (!value.is_number()) Fail(Where(entry, key), "must be a number");
    return value.get<float>();
}

bool RecordFile::Bool(const Json& object, std::string_view key, std::string_view entry) const {
    const Json& value = Field(object, key, entry);
    if (!value.is_boolean()) Fail(Where(entry, key), "must be true or false");
    return value.get<bool>();
}

std::string RecordFile::String(const Json& object, std::string_view key, std::string_view entry) const {
    const Json& value = Field(object, key, entry);
    if (!value.is_string()) Fail(Where(entry, key), "must be a text");
    return value.get<std::string>();
}

std::vector<int> RecordFile::IntList(const Json& object, std::string_view key, std::string_view entry) const {
    const Json& list = Array(object, key, entry);
    std::vector<int> values;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        const std::string where = Where(entry, key) + "[" + std::to_string(i) + "]";
        if (!item.is_number_integer()) Fail(where, "must be a whole number");
        const auto number = item.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            Fail(where, "is too large");
        }
        values.push_back(static_cast<int>(number));
    }
    return values;
}

std::vector<std::string> RecordFile::StringList(const Json& object, std::string_view key,
                                                std::string_view entry) const {
    const Json& list = Array(object, key, entry);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) Fail(Where(entry, key) + "[" + std::to_string(i) + "]", "must be a text");
        values.push_back(list[i].get<std::string>());
    }
    return values;
}

}  // namespace sv
