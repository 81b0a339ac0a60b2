/*
 * Stateless conversions between bytes and the text forms that web requests use, built on zlib and
 * OpenSSL, plus a random identifier. Failures to start compression or to digest throw, while
 * malformed Base64 gives an empty optional.
 */
#include "host/net/Encoding.h"

#include "host/core/Error.h"

#include <charconv>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <random>
#define ZLIB_CONST
#include <zlib.h>

namespace grellan {

std::string Gzip(std::string_view bytes)
{
    constexpr int WithGzipHeader = 16, MemoryLevel = 8;
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer in place of its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + WithGzipHeader, MemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("The compressor did not start");
    // The bound depends on the settings above, so it follows the initialisation. With that much
    // room a single call with Z_FINISH completes the stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string Md5(std::string_view bytes)
{
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw Error("MD5 is not available");
    // Each byte is padded to two digits: 10 becomes "0a". Without that the digest could come out
    // shorter than 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string EncodeFormValue(std::string_view text)
{
    constexpr std::string_view Reserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string encoded;
    for (const char character : text) {
        // Where char is signed, bytes from 0x80 up would be negative and print wrongly. As
        // unsigned, the two bytes of a UTF-8 "é" become "%c3%a9".
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte > '~' || Reserved.find(character) != std::string_view::npos)
            encoded += fmt::format("%{:02x}", byte);
        else
            encoded += character;
    }
    return encoded;
}

std::string DecodePercents(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters must be digits: parsing "%4g" stops after the 4, so its '%' is kept as
        // it is. Decoding is done once, and "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string EncodeBase64(std::string_view bytes)
{
    constexpr std::size_t Group = 4, Bytes = 3;
    // One byte more than the text, for the terminating zero that EVP_EncodeBlock writes: 4 bytes
    // need 8 characters and 9 of room. The resize below cuts it off.
    std::string encoded((bytes.size() + Bytes - 1) / Bytes * Group + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(static_cast<std::size_t>(written));
    return encoded;
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    constexpr std::size_t Group = 4, Bytes = 3;
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Checked here because EVP_DecodeBlock tolerates white space around the text. A '=' anywhere
    // but in the final padding is refused as well.
    if (text.empty() || text.size() % Group != 0 ||
        text.substr(0, text.size() - padding).find_first_not_of(Alphabet) != std::string_view::npos)
        return std::nullopt;
    std::string decoded(text.size() / Group * Bytes, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0)
        return std::nullopt;
    // The decoder counts padding as zero bytes: "TQ==" gives 3, and taking off 2 leaves the single
    // byte "M".
    decoded.resize(static_cast<std::size_t>(written) - padding);
    return decoded;
}

std::string NewGuid()
{
    std::random_device entropy;
    // Keeps the top bits of a 32-bit draw. The count must be 1 to 32, since a shift by 32 is
    // undefined.
    const auto bits = [&](int count) { return entropy() >> (32 - count); };
    // The fixed 4 marks a version 4 UUID, and 0x8000 over 14 random bits makes the fourth group
    // start with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

} // namespace grellan
