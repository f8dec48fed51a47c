#pragma once
// Element children only: comments or text between elements are not parts of
// a record.

#include <pugixml.hpp>

namespace platform::xml {

inline pugi::xml_node FirstElement(const pugi::xml_node& node) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) return child;
    }
    return {};
}

inline pugi::xml_node LastElement(const pugi::xml_node& node) {
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
        if (child.type() == pugi::node_element) return child;
    }
    return {};
}

}  // namespace platform::xml
