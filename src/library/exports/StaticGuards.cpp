// The guards of local statics, in place of the C++ run time's. Those take a lock that they put on the engine's heap and
// never free, so that it outlives the library. We run on one thread and need none.
#include <cxxabi.h>

namespace __cxxabiv1 {

int __cxa_guard_acquire(__guard* guard) { return *guard == 0; }

void __cxa_guard_release(__guard* guard) noexcept { *guard = 1; }

void __cxa_guard_abort(__guard*) noexcept {}

}  // namespace __cxxabiv1
