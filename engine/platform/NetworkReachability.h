#pragma once

namespace engine {

// Whether the device has any network: an interface other than loopback that is up and running.
class NetworkReachability {
public:
    static bool IsReachable();
};

} // namespace engine
