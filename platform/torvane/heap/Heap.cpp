// The C heap of the engine and of the library. It serves both DLLs before their static constructors and after their
// static destructors, so nothing here needs either.
#include <torvane/handles.h>
#include <torvane/heap.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr size_t kGuardSize = 16;
constexpr size_t kMaxBlockSize = PTRDIFF_MAX;
constexpr size_t kQuarantineLength = 4096;
constexpr UINT kFaultExitCode = 3;

/// What the checking mode fills memory with. None makes a valid pointer.
enum class Fill : unsigned char { Fresh = 0xCD, Freed = 0xDD, Guard = 0xFD };

enum class State : uintptr_t { Live = 0x7A11'0CA7'ED00'B10C, Freed = 0x6F4E'ED00'DEAD'B10C };

/// Stands before the caller's bytes. The seal depends on the address, so stray bytes do not pass for a block.
struct alignas(MEMORY_ALLOCATION_ALIGNMENT) Block {
  size_t size;
  uintptr_t seal;

  static Block* Of(void* data) { return static_cast<Block*>(data) - 1; }
  unsigned char* Data() { return reinterpret_cast<unsigned char*>(this + 1); }
  bool Is(State state) const { return seal == SealFor(state); }
  void Mark(State state) { seal = SealFor(state); }
  uintptr_t SealFor(State state) const { return static_cast<uintptr_t>(state) ^ reinterpret_cast<uintptr_t>(this); }
};

constinit std::atomic<long> liveBlocks = 0;

bool IsChecking() {
  enum Mode { kUnknown, kPlain, kChecking };
  static constinit std::atomic<Mode> mode = kUnknown;
  if (mode == kUnknown) {
    wchar_t value[2] = L"";
    GetEnvironmentVariableW(L"TORVANE_CHECK_HEAP", value, std::size(value));
    mode = value[0] == L'1' ? kChecking : kPlain;
  }
  return mode == kChecking;
}

[[noreturn]] void ReportFault(std::string_view message) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), message.data(), static_cast<DWORD>(message.size()), &written, nullptr);
  // A debugger or a crash handler gets its chance to show who called.
  RaiseException(STATUS_HEAP_CORRUPTION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
  TerminateProcess(GetCurrentProcess(), kFaultExitCode);
  __builtin_unreachable();
}

void Paint(unsigned char* bytes, size_t count, Fill fill) { std::memset(bytes, static_cast<int>(fill), count); }

bool IsPainted(const unsigned char* bytes, size_t count, Fill fill) {
  return count == 0 || (bytes[0] == static_cast<unsigned char>(fill) && std::memcmp(bytes, bytes + 1, count - 1) == 0);
}

void CheckGuard(Block* block) {
  if (!IsPainted(block->Data() + block->size, kGuardSize, Fill::Guard)) ReportFault("Heap fault: overrun\n");
}

/// Keeps freed blocks out of circulation for a while, so that a late write or a second free shows.
class Quarantine {
 public:
  /// Answers the block whose time is up, if any.
  Block* Admit(Block* block) {
    Paint(block->Data(), block->size, Fill::Freed);
    AcquireSRWLockExclusive(&m_lock);
    Block* oldest = std::exchange(m_blocks[m_admitted++ % m_blocks.size()], block);
    ReleaseSRWLockExclusive(&m_lock);
    CheckUntouched(oldest);
    return oldest;
  }

  void CheckAll() {
    AcquireSRWLockShared(&m_lock);
    std::ranges::for_each(m_blocks, CheckUntouched);
    ReleaseSRWLockShared(&m_lock);
  }

 private:
  static void CheckUntouched(Block* block) {
    if (block && !IsPainted(block->Data(), block->size, Fill::Freed)) ReportFault("Heap fault: use after free\n");
  }

  SRWLOCK m_lock = SRWLOCK_INIT;
  std::array<Block*, kQuarantineLength> m_blocks{};
  size_t m_admitted = 0;
};

constinit Quarantine quarantine;

/// The C run time allocates some results by itself (_strdup), and they come back through our functions.
template <typename Function>
Function* RunTimeFunction(const char* name) {
  const FARPROC address = GetProcAddress(GetModuleHandleW(L"msvcrt.dll"), name);
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

/// The block of a caller's pointer, or null when the pointer is the C run time's.
Block* OwnBlock(void* data) {
  Block* block = Block::Of(data);
  if (block->Is(State::Live)) return block;
  if (block->Is(State::Freed)) ReportFault("Heap fault: double free\n");
  return nullptr;
}

size_t GrossSize(size_t size) { return sizeof(Block) + size + (IsChecking() ? kGuardSize : 0); }

void SetSize(Block* block, size_t size) {
  if (IsChecking()) {
    if (size > block->size) Paint(block->Data() + block->size, size - block->size, Fill::Fresh);
    Paint(block->Data() + size, kGuardSize, Fill::Guard);
  }
  block->size = size;
}

void* OutOfMemory() {
  errno = ENOMEM;
  return nullptr;
}

void* Allocate(size_t size) {
  if (size > kMaxBlockSize) return OutOfMemory();
  auto* block = static_cast<Block*>(HeapAlloc(GetProcessHeap(), 0, GrossSize(size)));
  if (!block) return OutOfMemory();
  block->size = 0;
  block->Mark(State::Live);
  SetSize(block, size);
  liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return block->Data();
}

void Release(Block* block) {
  liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  if (IsChecking()) {
    CheckGuard(block);
    block->Mark(State::Freed);
    block = quarantine.Admit(block);
    if (!block) return;
  }
  // The C run time may be given this address next.
  block->seal = 0;
  HeapFree(GetProcessHeap(), 0, block);
}

bool ResizeInPlace(Block* block, size_t size) {
  if (IsChecking()) CheckGuard(block);
  if (size > kMaxBlockSize || !HeapReAlloc(GetProcessHeap(), HEAP_REALLOC_IN_PLACE_ONLY, block, GrossSize(size))) {
    return false;
  }
  SetSize(block, size);
  return true;
}

}  // namespace

extern "C" {

TORVANE_API void* malloc(size_t size) { return Allocate(size); }

TORVANE_API void* calloc(size_t count, size_t size) {
  if (size != 0 && count > kMaxBlockSize / size) return OutOfMemory();
  void* data = Allocate(count * size);
  return data ? std::memset(data, 0, count * size) : nullptr;
}

TORVANE_API void free(void* data) {
  if (!data) return;
  if (Block* block = OwnBlock(data)) {
    Release(block);
  } else {
    RunTimeFunction<void(void*)>("free")(data);
  }
}

TORVANE_API void* realloc(void* data, size_t size) {
  if (!data) return Allocate(size);
  Block* block = OwnBlock(data);
  if (!block) return RunTimeFunction<void*(void*, size_t)>("realloc")(data, size);
  if (size == 0) {
    Release(block);
    return nullptr;
  }
  // While checking, a block always moves, which exposes a caller that keeps the old address.
  if (!IsChecking() && ResizeInPlace(block, size)) return data;
  void* moved = Allocate(size);
  if (!moved) return nullptr;
  std::memcpy(moved, data, std::min(size, block->size));
  Release(block);
  return moved;
}

// The C run time declares these two as imports.
#pragma GCC diagnostic ignored "-Wattributes"

TORVANE_API size_t _msize(void* data) {
  if (const Block* block = data ? OwnBlock(data) : nullptr) return block->size;
  return RunTimeFunction<size_t(void*)>("_msize")(data);
}

TORVANE_API void* _expand(void* data, size_t size) {
  if (!data) return nullptr;
  Block* block = OwnBlock(data);
  if (!block) return RunTimeFunction<void*(void*, size_t)>("_expand")(data, size);
  return ResizeInPlace(block, size) ? data : OutOfMemory();
}

int32_t SizeOfPtr(void* block) { return block ? static_cast<int32_t>(_msize(block)) : 0; }

long EngineLiveBlocks(void) {
  if (IsChecking()) quarantine.CheckAll();
  return liveBlocks;
}

}  // extern "C"
