/*
 * Hashes the bytes in one OpenSSL call and spells the digest out in hexadecimal.
 */
#include "engine/core/Sha256.h"

#include <openssl/evp.h>

#include <array>

namespace engine {

std::string Sha256::HexDigest(std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A failed digest gives an empty string, not 64 digits.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0xa7 becomes "a7".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace engine
