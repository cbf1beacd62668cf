#pragma once
// A growable array of plain values in a memory mapping of its own, for the
// file list's long arrays: room grown ahead costs address space only (pages
// count once written), growing moves no bytes (the mapping is remapped), and
// freeing gives the pages back to the system at once, whatever the heap does.
// Other systems use the heap.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace toolkit {

template <class T>
class MappedArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  MappedArray() = default;
  MappedArray(const MappedArray& o) {
    reserve(o.size_);
    if (o.size_) std::memcpy(data_, o.data_, o.size_ * sizeof(T));
    size_ = o.size_;
  }
  MappedArray(MappedArray&& o) noexcept { swap(o); }
  MappedArray& operator=(MappedArray o) noexcept {
    swap(o);
    return *this;
  }
  ~MappedArray() { release(data_, capacity_); }
  void swap(MappedArray& o) noexcept {
    std::swap(data_, o.data_);
    std::swap(size_, o.size_);
    std::swap(capacity_, o.capacity_);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t capacity() const { return capacity_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T& back() { return data_[size_ - 1]; }

  void reserve(std::size_t n) {
    if (n > capacity_) grow(n);
  }
  // Holds n values, the new ones not set.
  void resizeUninitialised(std::size_t n) {
    reserve(n);
    size_ = n;
  }
  void push_back(const T& v) {
    if (size_ == capacity_) grow(size_ + 1);
    data_[size_++] = v;
  }
  void append(const T* v, std::size_t n) {
    if (size_ + n > capacity_) grow(size_ + n);
    if (n) std::memcpy(data_ + size_, v, n * sizeof(T));
    size_ += n;
  }
  void pop_back() { --size_; }
  void insert(std::size_t at, const T& v) {
    if (size_ == capacity_) grow(size_ + 1);
    std::memmove(data_ + at + 1, data_ + at, (size_ - at) * sizeof(T));
    data_[at] = v;
    ++size_;
  }
  void erase(std::size_t at) {
    std::memmove(data_ + at, data_ + at + 1, (size_ - at - 1) * sizeof(T));
    --size_;
  }
  // Gives back the room beyond the values.
  void shrink_to_fit() {
    if (capacity_ == size_) return;
    if (size_ == 0) {
      release(data_, capacity_);
      data_ = nullptr;
      capacity_ = 0;
      return;
    }
    remap(size_);
  }

 private:
#ifdef __linux__
  static constexpr std::size_t kPage = 4096;
  static std::size_t bytesFor(std::size_t n) { return (n * sizeof(T) + kPage - 1) / kPage * kPage; }
#endif
  // A first mapping of 256 KiB (pages untouched cost nothing) spares a
  // folder of a few thousand files any remapping; then the room doubles.
  void grow(std::size_t atLeast) {
    remap(std::max({atLeast, 2 * capacity_, std::size_t(256 * 1024) / sizeof(T)}));
  }
  void remap(std::size_t n) {
#ifdef __linux__
    // Mapped in whole pages: the capacity is what they hold.
    n = std::max<std::size_t>(n, bytesFor(n) / sizeof(T));
    void* p = capacity_ ? mremap(data_, bytesFor(capacity_), bytesFor(n), MREMAP_MAYMOVE)
                        : mmap(nullptr, bytesFor(n), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
#else
    void* p = std::realloc(data_, n * sizeof(T));
    if (!p) throw std::bad_alloc();
#endif
    data_ = static_cast<T*>(p);
    capacity_ = n;
  }
  static void release(T* data, std::size_t capacity) {
    if (!data) return;
#ifdef __linux__
    munmap(data, bytesFor(capacity));
#else
    std::free(data);
#endif
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace toolkit
