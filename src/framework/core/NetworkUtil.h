#pragma once
// Network reachability as the device reports it; nothing here probes the network.

namespace ph {

class NetworkUtil {
public:
    // The device reports some internet reachability (carrier data or local network).
    static bool IsNetAvaliable();
    // The device reports none.
    static bool IsNoNet();
};

}  // namespace ph
