#include "core/random_extensions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sv {
namespace {

// Plays back scripted draws and records the bound of every call.
struct ScriptedRng {
    std::vector<int> draws;
    std::vector<int> bounds;
    int Next(int n) {
        bounds.push_back(n);
        const int k = draws.empty() ? 0 : draws.front();
        if (!draws.empty()) draws.erase(draws.begin());
        return k;
    }
};

TEST(RandomExtensionsTest, FourElementsTakeThreeDrawsWithBoundsFourThreeTwo) {
    ScriptedRng rng{{0, 2, 0}, {}};
    std::vector<std::string> items{"A", "B", "C", "D"};
    RandomExtensions::Shuffle(rng, std::span{items});

    EXPECT_EQ(rng.bounds, (std::vector<int>{4, 3, 2}));
    // n=4, k=0: swap 3 and 0 -> D B C A; n=3, k=2: stays; n=2, k=0: swap 1 and 0.
    EXPECT_EQ(items, (std::vector<std::string>{"B", "D", "C", "A"}));
}

TEST(RandomExtensionsTest, OneOrNoElementDrawsNothing) {
    ScriptedRng rng;
    std::vector<int> one{42};
    RandomExtensions::Shuffle(rng, std::span{one});
    std::vector<int> none;
    RandomExtensions::Shuffle(rng, std::span{none});

    EXPECT_TRUE(rng.bounds.empty());
    EXPECT_EQ(one, std::vector<int>{42});
}

}  // namespace
}  // namespace sv
