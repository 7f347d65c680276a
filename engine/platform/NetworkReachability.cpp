/*
 * Judges by the flags of the local network interfaces alone; no packet is sent, so true does not
 * promise internet access.
 */
#include "engine/platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

bool NetworkReachability::IsReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        // ifa_addr is null for an entry without an address, which does not count.
        reachable = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

} // namespace engine
