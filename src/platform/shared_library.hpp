#pragma once
#include <string>

namespace fortivo {

// A shared library the app opens when a feature first needs it instead of at exec, so that
// a run that never uses the feature never loads it and what it brings with it.
class SharedLibrary {
public:
    // Opens the library by its file name (the soname, e.g. "libcurl.so.4"); check ok(). It
    // stays loaded for the run, as a library linked at exec would (handlers it registers
    // for the exit must find it there).
    explicit SharedLibrary(const char* file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool ok() const { return handle_ != nullptr && error_.empty(); }
    // Why the library or one of its functions could not be had: one line naming it.
    const std::string& error() const { return error_; }

    // Points fn at the library's function `name`; a missing one leaves fn null and !ok().
    template <class F>
    void bind(F& fn, const char* name) {
        fn = reinterpret_cast<F>(symbol(name));
    }

private:
    void* symbol(const char* name);

    std::string file_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace fortivo
