/*
 * Opens a library with dlopen and looks up its functions, keeping the first failure as text.
 */
#include "shared_library.hpp"

#include <dlfcn.h>

namespace fortivo {

SharedLibrary::SharedLibrary(const char* file) : file_(file) {
    handle_ = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = ::dlerror();
        error_ = file_ + " cannot be loaded: " + (why ? why : "unknown reason");
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (handle_ == nullptr) return nullptr;
    void* p = ::dlsym(handle_, name);
    // The first missing name stays in the message; later ones do not replace it, and ok() remains
    // false.
    if (p == nullptr && error_.empty()) error_ = file_ + " has no " + name;
    return p;
}

}  // namespace fortivo
