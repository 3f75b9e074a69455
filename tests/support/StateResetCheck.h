#pragma once
// Checks that ResetPublicVariants() brings every value of a state list (X(type, name), as in
// foundation/state/zanPublicVariant.h) back to its start: each value whose type can be moved away from its start here
// (numbers, flags, pointers, texts, vectors, and arrays of those) is changed, the reset runs, and each must be at
// its start again. A list whose reset is not run, or a value left out of it, fails with the value's name.

#include "foundation/state/zanPublicVariant.h"

#include <QString>

#include <gtest/gtest.h>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace state_reset_check {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class E> struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

template <class T> constexpr bool IsLeaf()
{
    return std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_same_v<T, QString> || IsVector<T>::value
           || IsSharedPtr<T>::value;
}

// True when a value of type T can be changed here: a leaf, or a range whose elements can.
template <class T> constexpr bool Markable()
{
    if constexpr (IsLeaf<T>())
        return true;
    else if constexpr (requires(T& v) { *v.begin(); })
        return Markable<std::remove_cvref_t<decltype(*std::declval<T&>().begin())>>();
    else
        return false;
}

// Something to point at: the pointers are compared, never followed.
inline char pointee;

template <class T> void Mark(T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        value = true;
    else if constexpr (std::is_arithmetic_v<T>)
        value = T(1);
    else if constexpr (std::is_pointer_v<T>)
        value = reinterpret_cast<T>(&pointee);
    else if constexpr (std::is_same_v<T, QString>)
        value = QStringLiteral("x");
    else if constexpr (IsVector<T>::value)
        value.resize(1);
    else if constexpr (IsSharedPtr<T>::value)
        value = T(std::shared_ptr<void>(), reinterpret_cast<typename T::element_type*>(&pointee));
    else
        Mark(*value.begin());
}

template <class T> bool AtStart(const T& value)
{
    if constexpr (std::is_arithmetic_v<T>)
        return value == T{};
    else if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value)
        return value == nullptr;
    else if constexpr (std::is_same_v<T, QString>)
        return value.isEmpty();
    else if constexpr (IsVector<T>::value)
        return value.empty();
    else
        return AtStart(*value.begin());
}

} // namespace state_reset_check

#define ZAN_MARK_STATE_VALUE(type, name)                                                                      \
    if constexpr (state_reset_check::Markable<type>()) {                                                      \
        state_reset_check::Mark(name);                                                                         \
        EXPECT_FALSE(state_reset_check::AtStart(name)) << #name " did not change";                             \
        ++marked;                                                                                              \
    }
#define ZAN_EXPECT_STATE_VALUE_AT_START(type, name)                                                           \
    if constexpr (state_reset_check::Markable<type>()) {                                                      \
        EXPECT_TRUE(state_reset_check::AtStart(name)) << #name " is not reset";                                \
    }

// Every value of LIST (a state list macro such as ZAN_DIMMER_STATE) is back at its start after the reset.
#define EXPECT_STATE_LIST_RESETS(LIST)                                                                         \
    do {                                                                                                       \
        int marked = 0;                                                                                        \
        LIST(ZAN_MARK_STATE_VALUE)                                                                             \
        EXPECT_GT(marked, 0) << #LIST " has no value this check can change";                                   \
        ResetPublicVariants();                                                                                 \
        LIST(ZAN_EXPECT_STATE_VALUE_AT_START)                                                                  \
    } while (false)
