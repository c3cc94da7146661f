#pragma once
// A gap buffer: one block of elements with a hole ("gap") at the place of the last edit.
// Inserting or erasing next to the previous edit costs only the size of the edit; moving
// the gap costs the distance moved. The editor keeps its text in one and its line starts
// in another.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace sora::ui {

template <typename T>
class SplitVector {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved with memmove");

  public:
    SplitVector() = default;
    ~SplitVector() { std::free(body_); }
    SplitVector(const SplitVector&) = delete;
    SplitVector& operator=(const SplitVector&) = delete;
    SplitVector(SplitVector&& other) noexcept { Swap(other); }
    SplitVector& operator=(SplitVector&& other) noexcept {
        SplitVector moved(std::move(other));
        Swap(moved);
        return *this;
    }

    std::size_t Length() const { return length_; }

    T operator[](std::size_t pos) const {
        return pos < part1Length_ ? body_[pos] : body_[pos + gapLength_];
    }
    T& At(std::size_t pos) { return pos < part1Length_ ? body_[pos] : body_[pos + gapLength_]; }

    // The elements [pos, pos + count) as at most two contiguous pieces, without moving
    // the gap: first/firstCount before the gap, second/secondCount after it.
    struct Pieces {
        const T* first = nullptr;
        std::size_t firstCount = 0;
        const T* second = nullptr;
        std::size_t secondCount = 0;
    };
    Pieces Range(std::size_t pos, std::size_t count) const {
        Pieces pieces;
        if (pos < part1Length_) {
            pieces.first = body_ + pos;
            pieces.firstCount = std::min(count, part1Length_ - pos);
            count -= pieces.firstCount;
            pos = part1Length_;
        }
        if (count > 0) {
            pieces.second = body_ + pos + gapLength_;
            pieces.secondCount = count;
        }
        return pieces;
    }

    void Insert(std::size_t pos, const T* values, std::size_t count) {
        if (count == 0) return;
        MakeRoom(pos, count);
        std::memcpy(body_ + part1Length_, values, count * sizeof(T));
        part1Length_ += count;
        gapLength_ -= count;
        length_ += count;
    }
    void Insert(std::size_t pos, T value) { Insert(pos, &value, 1); }

    void Erase(std::size_t pos, std::size_t count) {
        if (count == 0) return;
        if (pos == 0 && count == length_) {
            gapLength_ = capacity_;
            part1Length_ = length_ = 0;
            return;
        }
        MoveGapTo(pos);
        gapLength_ += count;
        length_ -= count;
    }

    // Adds delta to the elements [pos, pos + count) of an arithmetic vector.
    void AddToRange(std::size_t pos, std::size_t count, T delta) {
        const Pieces pieces = Range(pos, count);
        T* first = const_cast<T*>(pieces.first);
        for (std::size_t i = 0; i < pieces.firstCount; ++i) first[i] += delta;
        T* second = const_cast<T*>(pieces.second);
        for (std::size_t i = 0; i < pieces.secondCount; ++i) second[i] += delta;
    }

    // Replaces the content with count elements to be written by the caller at the
    // returned pointer (a file read straight into the buffer), with room for spare more.
    // Throws std::bad_alloc when memory cannot be had; the vector is then empty.
    T* PrepareFill(std::size_t count, std::size_t spare) {
        // The old content goes first, so that it never shares memory with the new.
        std::free(body_);
        body_ = nullptr;
        capacity_ = length_ = part1Length_ = gapLength_ = 0;
        T* fresh = static_cast<T*>(std::malloc((count + spare) * sizeof(T)));
        if (fresh == nullptr) throw std::bad_alloc();
        body_ = fresh;
        capacity_ = count + spare;
        length_ = part1Length_ = count;
        gapLength_ = spare;
        return body_;
    }
    // Keeps the content, grown or cut to count elements (new ones uninitialised, for the
    // caller to write), with room for spare more. Throws std::bad_alloc when memory cannot
    // be had; the content is then unchanged.
    T* Regrow(std::size_t count, std::size_t spare) {
        MoveGapTo(length_);
        T* resized = static_cast<T*>(std::realloc(body_, (count + spare) * sizeof(T)));
        if (resized == nullptr) throw std::bad_alloc();
        body_ = resized;
        capacity_ = count + spare;
        length_ = part1Length_ = count;
        gapLength_ = spare;
        return body_;
    }
    // Keeps only the first count elements (after a fill that came out shorter).
    void Truncate(std::size_t count) {
        if (count >= length_) return;
        MoveGapTo(length_);
        gapLength_ += length_ - count;
        part1Length_ = length_ = count;
    }

    // Room to insert this many elements without growing.
    std::size_t GapLength() const { return gapLength_; }

  private:
    void Swap(SplitVector& other) noexcept {
        std::swap(body_, other.body_);
        std::swap(capacity_, other.capacity_);
        std::swap(length_, other.length_);
        std::swap(part1Length_, other.part1Length_);
        std::swap(gapLength_, other.gapLength_);
    }

    void MoveGapTo(std::size_t pos) {
        if (pos == part1Length_) return;
        if (pos < part1Length_) {
            std::memmove(body_ + pos + gapLength_, body_ + pos, (part1Length_ - pos) * sizeof(T));
        } else {
            std::memmove(body_ + part1Length_, body_ + part1Length_ + gapLength_,
                         (pos - part1Length_) * sizeof(T));
        }
        part1Length_ = pos;
    }

    void MakeRoom(std::size_t pos, std::size_t count) {
        if (gapLength_ < count) {
            // Grow by a share of the content so that a long run of inserts stays linear;
            // realloc of a large block usually remaps pages instead of copying them.
            MoveGapTo(length_);
            const std::size_t grow = std::max<std::size_t>(count + length_ / 32, kMinGrow);
            T* bigger = static_cast<T*>(std::realloc(body_, (capacity_ + grow) * sizeof(T)));
            if (bigger == nullptr) throw std::bad_alloc();
            body_ = bigger;
            capacity_ += grow;
            gapLength_ += grow;
        }
        MoveGapTo(pos);
    }

    static constexpr std::size_t kMinGrow = 4096 / sizeof(T) + 16;

    T* body_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t length_ = 0;
    std::size_t part1Length_ = 0;
    std::size_t gapLength_ = 0;
};

}  // namespace sora::ui
