#include "bench/heap_meter.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Vusk::Bench {
namespace {

std::atomic<std::int64_t> live{0};
std::atomic<std::int64_t> peak{0};

/// Each block starts with the size that was asked for, so that what is counted does not depend on how the allocator
/// happened to round or split its blocks. The header keeps the alignment that malloc gives.
constexpr std::size_t Header = alignof(std::max_align_t);

void* Allocate(std::size_t bytes) {
  auto* block = static_cast<unsigned char*>(std::malloc(Header + bytes));
  if (block == nullptr) {
    return nullptr;
  }
  std::memcpy(block, &bytes, sizeof bytes);
  const std::int64_t now = live += static_cast<std::int64_t>(bytes);
  for (std::int64_t highest = peak; now > highest && !peak.compare_exchange_weak(highest, now);) {
  }
  return block + Header;
}

void Release(void* data) {
  if (data != nullptr) {
    unsigned char* block = static_cast<unsigned char*>(data) - Header;
    std::size_t bytes = 0;
    std::memcpy(&bytes, block, sizeof bytes);
    live -= static_cast<std::int64_t>(bytes);
    std::free(block);
  }
}

}  // namespace

std::int64_t HeapLiveBytes() {
  return live;
}

HeapPeak::HeapPeak() : baseline(live) {
  peak = baseline;
}

std::int64_t HeapPeak::Bytes() const {
  return peak - baseline;
}

}  // namespace Vusk::Bench

// Aligned allocations keep the standard versions: nothing measured here asks for them.
void* operator new(std::size_t bytes) {
  if (void* block = Vusk::Bench::Allocate(bytes)) {
    return block;
  }
  throw std::bad_alloc();
}

void* operator new[](std::size_t bytes) {
  return operator new(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return Vusk::Bench::Allocate(bytes);
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return Vusk::Bench::Allocate(bytes);
}

void operator delete(void* block) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete[](void* block) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete(void* block, std::size_t) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Vusk::Bench::Release(block);
}
