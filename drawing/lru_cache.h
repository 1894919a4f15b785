#pragma once
// A map of at most a fixed number of entries that, once full, makes room for a new one by
// dropping the entry used longest ago. The texts of a drawing are measured and shaped again
// on every redraw: while they fit they all stay, however many other texts a long session has
// seen, and a drawing larger than the bound loses only its oldest texts, not all at once.

#include <cassert>
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace drawing {

// `Hash` and `Equal` may be transparent (is_transparent), so that Find takes any key type they
// compare, a string_view for string keys.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value held for `key`, made the most recently used; null where none is held.
    template <class K>
    Value* Find(const K& key)
    {
        const auto it = entries_.find(key);
        if (it == entries_.end())
            return nullptr;
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return &it->second.value;
    }

    // Holds `value` for `key`, which is not held yet, as the most recently used entry; the
    // least recently used one is dropped first where the cache is full. The value held stays
    // where it is until it is dropped.
    Value& Insert(Key key, Value value)
    {
        if (entries_.size() >= capacity_) {
            // By its place: the key the list points to goes with the entry.
            entries_.erase(entries_.find(*uses_.back()));
            uses_.pop_back();
        }
        const auto [it, inserted] = entries_.try_emplace(std::move(key), Entry{std::move(value), {}});
        assert(inserted);
        (void)inserted;
        uses_.push_front(&it->first);
        it->second.use = uses_.begin();
        return it->second.value;
    }

    std::size_t Size() const { return entries_.size(); }
    std::size_t Capacity() const { return capacity_; }

    void Clear()
    {
        entries_.clear();
        uses_.clear();
    }

private:
    // The keys from the most to the least recently used, as the map holds them (a map's keys
    // stay where they are when it grows).
    using Uses = std::list<const Key*>;
    struct Entry {
        Value value;
        typename Uses::iterator use;
    };

    std::size_t capacity_;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    Uses uses_;
};

} // namespace drawing
