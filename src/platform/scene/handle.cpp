#include "platform/scene/handle.hpp"

#include <vector>

namespace platform::handles {
namespace {

struct Slot {
    void* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<std::uint32_t> free;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

HandleId Allocate(void* object) {
    Table& t = TheTable();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = object;
    return HandleId{index, t.slots[index].generation};
}

void Release(HandleId id) {
    Table& t = TheTable();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& s = t.slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    t.free.push_back(id.index);
}

void* Resolve(HandleId id) {
    Table& t = TheTable();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace platform::handles
