#pragma once
// A map that keeps its entries in insertion order, as JSON objects read from files do.

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }

    // The value of `key`, appended with a default value when absent.
    V& operator[](const K& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    V& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("no such key");
        return it->second;
    }
    const V& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("no such key");
        return it->second;
    }
    // Sets the value, keeping the key's place when it is already there.
    void insert_or_assign(const K& key, V value) { (*this)[key] = std::move(value); }
    bool erase(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        entries_.erase(it);
        return true;
    }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace engine
