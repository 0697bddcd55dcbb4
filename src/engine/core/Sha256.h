#pragma once
// SHA-256 digests (OpenSSL's libcrypto), for one-way forms of identifiers that must not be shown
// or sent as they are.

#include <string>
#include <string_view>

namespace engine {

class Sha256 {
public:
    // The 64 lower-case hexadecimal digits of the digest of the bytes of `data`.
    static std::string HexDigest(std::string_view data);
};

}  // namespace engine
