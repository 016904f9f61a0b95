#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A map from text that lists its entries in the order they were first added. Adding or removing an
/// entry invalidates pointers and iterators.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other)
        : entries(other.entries), index(other.index ? std::make_unique<Index>(*other.index) : nullptr) {}
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries = std::move(other.entries);
        index = std::move(other.index);
        return *this;
    }
    ~OrderedMap() = default;

    OrderedMap(std::initializer_list<Entry> list) {
        for (const auto& [key, value] : list) (*this)[key] = value;
    }

    /// Adds a default value when the key is new.
    T& operator[](std::string_view key) {
        if (T* value = Find(key)) return *value;
        entries.emplace_back(key, T{});
        IndexFrom(index ? index->size() : 0);
        return entries.back().second;
    }

    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    const T* Find(std::string_view key) const {
        const std::size_t position = PositionOf(key);
        return position < entries.size() ? &entries[position].second : nullptr;
    }

    /// The value under `key`, or `fallback` when there is none.
    T Get(std::string_view key, T fallback = {}) const {
        const T* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Takes time in proportion to the entries after this one.
    bool Remove(std::string_view key) {
        const std::size_t position = PositionOf(key);
        if (position == entries.size()) return false;
        if (index) index->erase(entries[position].first);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        IndexFrom(position);
        return true;
    }

    void Clear() {
        entries.clear();
        index.reset();
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(entries.size());
        for (const Entry& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    /// Up to this many entries are searched directly, which is faster than hashing and needs no index.
    static constexpr std::size_t kSmall = 8;

    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::size_t PositionOf(std::string_view key) const {
        if (!IsIndexed()) return std::ranges::find(entries, key, &Entry::first) - entries.begin();
        const auto found = index->find(key);
        return found == index->end() ? entries.size() : found->second;
    }

    void IndexFrom(std::size_t position) {
        if (!IsIndexed() && entries.size() <= kSmall) return;
        if (!index) index = std::make_unique<Index>();
        for (; position < entries.size(); ++position) (*index)[entries[position].first] = position;
    }

    bool IsIndexed() const { return index && !index->empty(); }

    using Index = std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>>;

    std::vector<Entry> entries;
    std::unique_ptr<Index> index; ///< Made only once the map outgrows a direct search, so a small map stays small.
};

} // namespace Engine
