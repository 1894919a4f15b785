// The bounded cache behind the kept text advances and shaped texts: once full, a new entry
// drops the one used longest ago, a look-up counts as a use, and it never holds more than its
// bound.

#include "drawing/lru_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using TextCache = drawing::LruCache<std::string, int, TextHash, std::equal_to<>>;

// The value held for `key`, none where the cache does not hold it.
std::optional<int> ValueOf(TextCache& cache, std::string_view key)
{
    const int* value = cache.Find(key);
    return value ? std::optional<int>(*value) : std::nullopt;
}

// The keys of `names` the cache holds, in the order given.
std::vector<std::string> Held(TextCache& cache, const std::vector<std::string>& names)
{
    std::vector<std::string> held;
    for (const std::string& name : names)
        if (cache.Find(std::string_view(name)))
            held.push_back(name);
    return held;
}

TEST(LruCache, AFullCacheDropsTheEntryUsedLongestAgo)
{
    TextCache cache(3);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    cache.Insert("c", 3);
    // "a" looked up: "b" is now the one used longest ago, and goes for "d".
    ASSERT_NE(cache.Find(std::string_view("a")), nullptr);
    cache.Insert("d", 4);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Find(std::string_view("b")), nullptr);
    // Uses now, oldest first: c, a, d (the look-up of "b" found nothing and used nothing).
    cache.Insert("e", 5);
    EXPECT_EQ(Held(cache, {"a", "b", "c", "d", "e"}), (std::vector<std::string>{"a", "d", "e"}));
    EXPECT_EQ(ValueOf(cache, "a"), 1);
    EXPECT_EQ(ValueOf(cache, "d"), 4);
    EXPECT_EQ(ValueOf(cache, "e"), 5);
}

// A drawing's texts measured on every redraw, among ever new ones: while the bound holds
// them all with room for the new, none of them is dropped, however many new ones pass through.
TEST(LruCache, TextsUsedOnEveryRoundStayWhileNewOnesPassThrough)
{
    constexpr int kBound = 100;
    constexpr int kDrawing = 90;
    TextCache cache(kBound);
    std::vector<std::string> drawing;
    for (int i = 0; i < kDrawing; ++i)
        drawing.push_back("jack " + std::to_string(i));
    for (int round = 0; round < 50; ++round) {
        for (const std::string& text : drawing)
            if (!cache.Find(std::string_view(text)))
                cache.Insert(text, round);
        // Ten new texts a round, as many as the bound leaves room for beside the drawing's.
        for (int i = 0; i < kBound - kDrawing; ++i)
            cache.Insert("new " + std::to_string(round) + "/" + std::to_string(i), -1);
        ASSERT_LE(cache.Size(), cache.Capacity());
    }
    EXPECT_EQ(cache.Size(), static_cast<std::size_t>(kBound));
    // Each was inserted in the first round and found ever since.
    for (const std::string& text : drawing)
        EXPECT_EQ(ValueOf(cache, text), 0) << text;
    // Of the new texts only the last round's are left.
    EXPECT_EQ(cache.Find(std::string_view("new 48/9")), nullptr);
    EXPECT_NE(cache.Find(std::string_view("new 49/0")), nullptr);
}

// More texts than the bound, in a cycle: the cache holds the last ones inserted, never more.
TEST(LruCache, TheBoundHoldsAndTheLastInsertedStay)
{
    TextCache cache(1000);
    for (int i = 0; i < 5000; ++i) {
        cache.Insert(std::to_string(i), i);
        ASSERT_EQ(cache.Size(), static_cast<std::size_t>(std::min(i + 1, 1000)));
    }
    EXPECT_EQ(cache.Find(std::string_view("3999")), nullptr);
    for (const char* kept : {"4000", "4500", "4999"})
        EXPECT_NE(cache.Find(std::string_view(kept)), nullptr) << kept;
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Find(std::string_view("4999")), nullptr);
}

// A value handed out stays in place while other entries come and go: the painter keeps a
// shaped text's reference while it draws it.
TEST(LruCache, AHeldValueStaysInPlace)
{
    drawing::LruCache<int, std::string> cache(4);
    std::string& first = cache.Insert(0, "zero");
    for (int i = 1; i < 200; ++i) {
        cache.Insert(i, std::to_string(i));
        ASSERT_EQ(cache.Find(0), &first) << i; // used each time, so never the oldest
    }
    EXPECT_EQ(first, "zero");
}

// A bound of 0 holds the entry just inserted, so a caller can use what it inserted.
TEST(LruCache, ABoundOfNoneHoldsOne)
{
    TextCache cache(0);
    EXPECT_EQ(cache.Capacity(), 1u);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    EXPECT_EQ(Held(cache, {"a", "b"}), (std::vector<std::string>{"b"}));
}

} // namespace
