#pragma once
// A shared library opened on first use instead of linked to the program, so
// that start-up does not map it and all it depends on. The program defines
// the library's functions under their own names, each forwarding to the
// library's (MpvLibrary.cpp, FluidSynthLibrary.cpp).

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <initializer_list>
#include <type_traits>

namespace media::detail {

// The first of the names that opens, its symbols kept to its callers; null
// when none does.
inline void* openLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names) {
#ifdef _WIN32
    if (HMODULE handle = LoadLibraryA(name)) return handle;
#else
    if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return handle;
#endif
  }
  return nullptr;
}

// The address of a function of an opened library; null when it has none.
inline void* librarySymbol(void* library, const char* name) {
#ifdef _WIN32
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
#else
  return dlsym(library, name);
#endif
}

// Calls the function `name` of the library that Library() opens. Self, the
// program's own definition of that name, gives the type and tells the
// functions apart (each keeps its own target). Without the library it
// returns zero or null.
template <void* (*Library)(), auto Self, typename... A>
auto forward(const char* name, A... args) {
  using F = decltype(Self);
  using R = std::invoke_result_t<F, A...>;
  static const F target = Library() ? reinterpret_cast<F>(librarySymbol(Library(), name)) : nullptr;
  if (target) return target(args...);
  if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace media::detail
