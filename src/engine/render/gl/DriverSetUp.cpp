#include "engine/render/gl/DriverSetUp.h"

#ifdef __SANITIZE_ADDRESS__

#include <string_view>

#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

// On a desktop SDL talks to D-Bus, which keeps a table of its own to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

namespace engine::gl {

// Mesa never frees its list of options.
DriverSetUp::DriverSetUp() {
    __lsan_disable();
}

// What its globals hold would look lost once it is unloaded, so it stays.
DriverSetUp::~DriverSetUp() {
    const auto keepDriver = [](dl_phdr_info* library, std::size_t, void*) {
        const std::string_view path = library->dlpi_name;
        if (path.ends_with("_dri.so")) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keepDriver, nullptr);
    __lsan_enable();
}

}  // namespace engine::gl

#else

engine::gl::DriverSetUp::DriverSetUp() = default;
engine::gl::DriverSetUp::~DriverSetUp() = default;

#endif
