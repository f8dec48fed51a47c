#include "content/block_index.hpp"

#include <algorithm>

#include "content/int_text.hpp"

namespace sv {
namespace {

// Every node below top in document order.
template <typename Visit>
void VisitInOrder(const pugi::xml_node& top, Visit visit) {
    pugi::xml_node node = top.first_child();
    while (node) {
        visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != top && !node.next_sibling()) node = node.parent();
        if (node == top) break;
        node = node.next_sibling();
    }
}

}  // namespace

BlockIndex BlockIndex::Of(const pugi::xml_document& document) {
    BlockIndex index;
    VisitInOrder(document, [&](const pugi::xml_node& node) {
        if (node.type() != pugi::node_element || std::string_view(node.name()) != "block") return;
        ++index.allBlocks;
        const char* idText = node.attribute("id").value();
        const auto id = int_text::Parse(idText);
        if (id && *id >= 0 && std::to_string(*id) == idText) index.blocks.emplace_back(*id, node);
    });
    std::stable_sort(index.blocks.begin(), index.blocks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    index.blocks.erase(std::unique(index.blocks.begin(), index.blocks.end(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; }),
                       index.blocks.end());
    return index;
}

void BlockIndex::KeepBelow(int count) {
    const auto end = std::lower_bound(blocks.begin(), blocks.end(), count,
                                      [](const auto& entry, int id) { return entry.first < id; });
    blocks.erase(end, blocks.end());
}

std::string BlockIndex::CountProblem(std::string_view declared, int count) const {
    const auto held = static_cast<long long>(blocks.size());
    if (held >= count) return "";
    // Built piece by piece: one long sum of strings trips a false GCC warning.
    std::string text = "is ";
    if (declared.empty()) {
        text += "missing";
    } else {
        text += '"';
        text += declared;
        text += '"';
    }
    text += ", but the file holds blocks for only ";
    text += std::to_string(held);
    text += count == 1 ? " of the id 0" : " of the ids 0 to " + std::to_string(count - 1);
    text += "; the ids without a block are passed over";
    return text;
}

}  // namespace sv
