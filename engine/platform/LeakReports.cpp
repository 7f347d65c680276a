#include "engine/platform/LeakReports.h"

#if defined(__SANITIZE_ADDRESS__)
#define BS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BS_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(BS_ADDRESS_SANITIZER) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>

namespace engine {

void LeakReports::KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // A second reference that marks the library as never to be unloaded; it is not closed.
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace engine

#else

namespace engine {

void LeakReports::KeepLoadedLibraries() {}

}  // namespace engine

#endif
