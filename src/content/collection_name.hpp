#pragma once
// A collection's name is the folder of its banks, the element of its rotation
// state in available_indices.xml and part of its covers' resource names. Only
// plain names are accepted: a letter or '_' first, then letters, digits, '_'
// and '-' (ASCII). That keeps it a valid XML element name and a path that
// cannot leave its folder.

#include <string_view>

namespace sv {

class CollectionName {
public:
    CollectionName() = delete;

    static bool IsValid(std::string_view name);
    // The rule in words, for error lines.
    static constexpr std::string_view RULE =
        "a collection name is a Latin letter or '_' followed by Latin letters, digits, '_' or '-'";
};

}  // namespace sv
