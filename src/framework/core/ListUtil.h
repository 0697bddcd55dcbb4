#pragma once
// Small operations on lists (std::vector) used all over the game. Every operation returning an
// element gives T's default value when there is none, and never reads out of range.
//
// "Same" and "count equal" operations (FindAllIndexes(list, element), IsAllElementsSame,
// GetElementCount(list, element), IsEqualLists) compare through T's ordering when it has one
// (a <=> b == 0, else neither a < b nor b < a) and through == otherwise; "contains" operations
// (IntersectList, SubtractList, RemoveDifferenceSet, IsContainElement, IsContainAllElements,
// RandomOneAvoid) use ==.

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace ph {

class ListUtil {
public:
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    template <typename T>
    static T GetElement(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
        return list[static_cast<std::size_t>(index)];
    }

    template <typename T>
    static T FirstOneOrDef(const std::vector<T>& list) {
        return list.empty() ? T{} : list.front();
    }
    template <typename T>
    static T LastOneOrDef(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    // With a function: the list of handler(e). With an action (returning void): calls it on each.
    template <typename T, std::invocable<const T&> F>
    static auto MapList(const std::vector<T>& list, F&& handler) {
        using R = std::invoke_result_t<F&, const T&>;
        if constexpr (std::is_void_v<R>) {
            for (const T& e : list) std::invoke(handler, e);
        } else {
            std::vector<std::decay_t<R>> out;
            out.reserve(list.size());
            for (const T& e : list) out.push_back(std::invoke(handler, e));
            return out;
        }
    }

    template <typename T, std::invocable<T&> F>
    static void ForEach(std::vector<T>& list, F&& handler) {
        for (T& e : list) std::invoke(handler, e);
    }
    template <typename T, std::invocable<const T&> F>
    static void ForEach(const std::vector<T>& list, F&& handler) {
        for (const T& e : list) std::invoke(handler, e);
    }

    template <typename T, std::predicate<const T&> P>
    static std::vector<T> FilterList(const std::vector<T>& list, P&& pred) {
        std::vector<T> out;
        for (const T& e : list) {
            if (std::invoke(pred, e)) out.push_back(e);
        }
        return out;
    }

    // Left fold from the first element: func(func(e0, e1), e2)...; T's default for an empty list.
    template <typename T, typename F>
    requires std::convertible_to<std::invoke_result_t<F&, const T&, const T&>, T>
    static T FoldList(const std::vector<T>& list, F&& func) {
        if (list.empty()) return T{};
        T acc = list.front();
        for (std::size_t i = 1; i < list.size(); ++i) acc = std::invoke(func, std::as_const(acc), list[i]);
        return acc;
    }
    // Left fold from `acc`: func(func(acc, e0), e1)...
    template <typename T, typename A, typename F>
    requires std::convertible_to<std::invoke_result_t<F&, const A&, const T&>, A>
    static A FoldList(const std::vector<T>& list, A acc, F&& func) {
        for (const T& e : list) acc = std::invoke(func, std::as_const(acc), e);
        return acc;
    }

    // start, start + 1, ..., end - 1 (empty when end <= start).
    static std::vector<int> CreateIntList(int start, int end);
    // `value` repeated end - start times (empty when end <= start).
    static std::vector<int> CreateIntList(int value, int start, int end);

    // The elements of l1 that l2 contains, in l1's order, l1's duplicates kept.
    template <typename T>
    static std::vector<T> IntersectList(const std::vector<T>& l1, const std::vector<T>& l2) {
        return FilterList(l1, [&](const T& e) { return IsContainElement(l2, e); });
    }
    // The elements of l1 that l2 does not contain, in l1's order.
    template <typename T>
    static std::vector<T> SubtractList(const std::vector<T>& l1, const std::vector<T>& l2) {
        return FilterList(l1, [&](const T& e) { return !IsContainElement(l2, e); });
    }
    // Removes from superList, in place, every element that subList does not contain.
    template <typename T>
    static void RemoveDifferenceSet(std::vector<T>& superList, const std::vector<T>& subList) {
        std::erase_if(superList, [&](const T& e) { return !IsContainElement(subList, e); });
    }

    template <typename T>
    static std::vector<int> FindAllIndexes(const std::vector<T>& list,
                                           const std::type_identity_t<T>& element) {
        return FindAllIndexes(list, [&](const T& e) { return CompareEqual(e, element); });
    }
    template <typename T, std::predicate<const T&> P>
    static std::vector<int> FindAllIndexes(const std::vector<T>& list, P&& pred) {
        std::vector<int> out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (std::invoke(pred, list[i])) out.push_back(static_cast<int>(i));
        }
        return out;
    }

    // Index of the first element for which pred holds, -1 when none.
    template <typename T, std::predicate<const T&> P>
    static int Find(const std::vector<T>& list, P&& pred) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (std::invoke(pred, list[i])) return static_cast<int>(i);
        }
        return -1;
    }

    template <typename T, std::predicate<const T&> P>
    static T FindFirstOrDefault(const std::vector<T>& list, P&& pred) {
        auto it = std::find_if(list.begin(), list.end(), std::ref(pred));
        return it == list.end() ? T{} : *it;
    }
    template <typename T, std::predicate<const T&> P>
    static T FindLastOrDefault(const std::vector<T>& list, P&& pred) {
        auto it = std::find_if(list.rbegin(), list.rend(), std::ref(pred));
        return it == list.rend() ? T{} : *it;
    }

    // Every element equals the first; false for an empty list.
    template <typename T>
    static bool IsAllElementsSame(const std::vector<T>& list) {
        if (list.empty()) return false;
        return std::all_of(list.begin() + 1, list.end(),
                           [&](const T& e) { return CompareEqual(e, list.front()); });
    }
    // True for an empty list.
    template <typename T, std::predicate<const T&> P>
    static bool IsAllElementsSatisfied(const std::vector<T>& list, P&& pred) {
        return std::all_of(list.begin(), list.end(), std::ref(pred));
    }
    template <typename T, std::predicate<const T&> P>
    static bool IsAnyElementSatisfied(const std::vector<T>& list, P&& pred) {
        return std::any_of(list.begin(), list.end(), std::ref(pred));
    }

    template <typename T>
    static void FillElements(std::vector<T>& list, const std::type_identity_t<T>& element) {
        std::fill(list.begin(), list.end(), element);
    }

    template <typename T>
    static int GetElementCount(const std::vector<T>& list, const std::type_identity_t<T>& element) {
        return CountElements(list, [&](const T& e) { return CompareEqual(e, element); });
    }
    template <typename T, std::predicate<const T&> P>
    static int GetElementCount(const std::vector<T>& list, P&& pred) {
        return CountElements(list, std::forward<P>(pred));
    }
    template <typename T, std::predicate<const T&> P>
    static int CountElements(const std::vector<T>& list, P&& pred) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), std::ref(pred)));
    }

    template <typename T>
    static bool IsContainElement(const std::vector<T>& list, const std::type_identity_t<T>& element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }
    template <typename T>
    static bool IsContainAllElements(const std::vector<T>& superList, const std::vector<T>& subList) {
        return std::all_of(subList.begin(), subList.end(),
                           [&](const T& e) { return IsContainElement(superList, e); });
    }

    // Same count and every pair at the same index the same.
    template <typename T>
    static bool IsEqualLists(const std::vector<T>& l1, const std::vector<T>& l2) {
        return l1.size() == l2.size() &&
               std::equal(l1.begin(), l1.end(), l2.begin(),
                          [](const T& a, const T& b) { return CompareEqual(a, b); });
    }

    template <typename T>
    static void AddElementsToList(std::vector<T>& listDst, const std::vector<T>& listSrc) {
        listDst.insert(listDst.end(), listSrc.begin(), listSrc.end());
    }

    // Removes the absent elements: null pointers, empty smart pointers, optionals and handles that
    // test false.
    template <typename T>
    requires std::is_pointer_v<T> ||
        (std::is_class_v<T>&& std::is_constructible_v<bool, const T&>)static void RemoveAllNull(
            std::vector<T>& list) {
        std::erase_if(list, [](const T& e) { return !static_cast<bool>(e); });
    }

    // An element at an index drawn by the engine's random generator; T's default for an empty list.
    template <typename T>
    static T Random(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // An element drawn by a freshly seeded generator. On an empty list: console error
    // "list is null or empty" and T's default.
    template <typename T>
    static T RandomOne(const std::vector<T>& list) {
        if (list.empty()) {
            ReportEmptyList();
            return T{};
        }
        std::mt19937 gen(FreshSeed());
        return list[DrawIndex(gen, list.size())];
    }
    // The same with a generator seeded by `seed`: the same seed and list always give the same element.
    template <typename T>
    static T RandomOne(const std::vector<T>& list, int seed) {
        if (list.empty()) {
            ReportEmptyList();
            return T{};
        }
        std::mt19937 gen(static_cast<std::uint32_t>(seed));
        return list[DrawIndex(gen, list.size())];
    }

    // `fallback` for an empty list. Otherwise a random index (engine generator), moved once to the
    // next one (wrapping) when the element there equals `avoid`; that element is returned even if it
    // equals `avoid` too.
    template <typename T>
    static T RandomOneAvoid(const std::vector<T>& list, const std::type_identity_t<T>& avoid,
                            const std::type_identity_t<T>& fallback) {
        if (list.empty()) return fallback;
        auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        if (list[index] == avoid) index = (index + 1) % list.size();
        return list[index];
    }

    // The first element that no later element beats: a later one replaces it only when
    // comparison(later, best) > 0 (FindMaxItem) or < 0 (FindMinItem). T's default for an empty list.
    template <typename T, typename C>
    requires std::convertible_to < std::invoke_result_t<C&, const T&, const T&>,
    int > static T FindMaxItem(const std::vector<T>& list, C&& comparison) {
        return FindBest(list, comparison, 1);
    }
    template <typename T, typename C>
    requires std::convertible_to < std::invoke_result_t<C&, const T&, const T&>,
    int > static T FindMinItem(const std::vector<T>& list, C&& comparison) {
        return FindBest(list, comparison, -1);
    }

private:
    template <typename T>
    static bool CompareEqual(const T& a, const T& b) {
        if constexpr (std::three_way_comparable<T>) {
            return (a <=> b) == 0;
        } else if constexpr (requires { a < b; }) {
            return !(a < b) && !(b < a);
        } else {
            return a == b;
        }
    }

    template <typename T, typename C>
    static T FindBest(const std::vector<T>& list, C& comparison, int sign) {
        if (list.empty()) return T{};
        std::size_t best = 0;
        for (std::size_t i = 1; i < list.size(); ++i) {
            const int c = static_cast<int>(std::invoke(comparison, list[i], list[best]));
            if ((sign > 0 && c > 0) || (sign < 0 && c < 0)) best = i;
        }
        return list[best];
    }

    // An index in [0, count) from one draw; the same on every platform for the same generator state.
    static std::size_t DrawIndex(std::mt19937& gen, std::size_t count) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(gen()) * count) >> 32);
    }
    static std::uint32_t FreshSeed();
    static void ReportEmptyList();
};

}  // namespace ph
