#pragma once
// Checked arrays with the 1-based conventions of the puzzle state: an array declared with
// upper bound N has the elements 0..N; every access is checked and an index outside the
// bounds raises IndexError instead of touching memory it does not own.
#include "platform/errors.h"

#include <array>
#include <vector>

namespace platform {

[[noreturn]] void throwIndexError(long long index, long long upper);

template <typename T, int N>
class Array1 {
public:
    Array1() { data_.fill(T{}); }
    explicit Array1(const T& fillValue) { data_.fill(fillValue); }

    static constexpr int ubound() { return N; }

    T& at(long long i)
    {
        if (i < 0 || i > N)
            throwIndexError(i, N);
        return data_[static_cast<size_t>(i)];
    }
    const T& at(long long i) const { return const_cast<Array1*>(this)->at(i); }
    T& operator()(long long i) { return at(i); }
    const T& operator()(long long i) const { return at(i); }
    T& operator[](long long i) { return at(i); }
    const T& operator[](long long i) const { return at(i); }

    void fill(const T& v) { data_.fill(v); }

private:
    std::array<T, N + 1> data_;
};

// Two-dimensional array, elements (0..N1, 0..N2); the meaning of the two indexes (column,
// row or row, column) is the declaring table's.
template <typename T, int N1, int N2>
class Array2 {
public:
    Array2() { fill(T{}); }
    explicit Array2(const T& fillValue) { fill(fillValue); }

    static constexpr int ubound1() { return N1; }
    static constexpr int ubound2() { return N2; }

    T& at(long long i, long long j)
    {
        if (i < 0 || i > N1)
            throwIndexError(i, N1);
        if (j < 0 || j > N2)
            throwIndexError(j, N2);
        return data_[static_cast<size_t>(i) * (N2 + 1) + static_cast<size_t>(j)].value;
    }
    const T& at(long long i, long long j) const { return const_cast<Array2*>(this)->at(i, j); }
    T& operator()(long long i, long long j) { return at(i, j); }
    const T& operator()(long long i, long long j) const { return at(i, j); }

    void fill(const T& v) { data_.assign(static_cast<size_t>((N1 + 1) * (N2 + 1)), Cell{v}); }

private:
    // Boxed so that a bool array hands out real references (std::vector<bool> does not).
    struct Cell {
        T value;
    };
    std::vector<Cell> data_;
};

// Growable array: starts with no element (upper bound -1) unless given one.
template <typename T>
class GrowArray {
public:
    GrowArray() = default;
    explicit GrowArray(long long upper) { redim(upper); }

    long long ubound() const { return static_cast<long long>(data_.size()) - 1; }
    long long count() const { return static_cast<long long>(data_.size()); }

    // Resizes to the elements 0..upper (upper -1 empties it), keeping what fits.
    void redim(long long upper) { data_.resize(upper < 0 ? 0 : static_cast<size_t>(upper + 1)); }
    void append(const T& v) { data_.push_back(v); }
    void insert(long long index, const T& v)
    {
        if (index < 0 || index > count())
            throwIndexError(index, count());
        data_.insert(data_.begin() + index, v);
    }
    void remove(long long index)
    {
        at(index);
        data_.erase(data_.begin() + index);
    }

    T& at(long long i)
    {
        if (i < 0 || i >= count())
            throwIndexError(i, ubound());
        return data_[static_cast<size_t>(i)];
    }
    const T& at(long long i) const { return const_cast<GrowArray*>(this)->at(i); }
    T& operator()(long long i) { return at(i); }
    const T& operator()(long long i) const { return at(i); }
    T& operator[](long long i) { return at(i); }
    const T& operator[](long long i) const { return at(i); }

    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    std::vector<T> data_;
};

} // namespace platform
