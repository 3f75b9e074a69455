#pragma once
// Fixed arrays whose elements are numbered from 1, as the device protocols and tables number them.
// Access outside 1..N throws std::out_of_range instead of touching foreign memory.

#include <array>
#include <cstddef>
#include <stdexcept>

template <typename T, std::size_t N>
class TArray1 {
public:
    T& operator[](std::size_t i) { return items_.at(checked(i)); }
    const T& operator[](std::size_t i) const { return items_.at(checked(i)); }

    static constexpr std::size_t Low() { return 1; }
    static constexpr std::size_t High() { return N; }
    static constexpr std::size_t size() { return N; }

    void Fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t checked(std::size_t i)
    {
        if (i < 1 || i > N)
            throw std::out_of_range("index outside 1.." + std::to_string(N));
        return i - 1;
    }
    std::array<T, N> items_{};
};
