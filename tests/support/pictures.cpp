/*
 * Builds picture bytes in memory, so tests need no picture files on disk. The PNG is whole, with
 * lengths, checksums and a deflated raster, each part wrapped by chunk(); the JPEG is only a head
 * that declares a size.
 */
#include "support/pictures.hpp"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace fortivo::test {

namespace {
void be32(std::string& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xff);
}
// As PNG lays it down, the length counts the data alone while the CRC covers type and data: an
// empty IEND has length 0 and a CRC over its four letters.
void chunk(std::string& out, const char* type, const std::string& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    be32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                               static_cast<uInt>(body.size()))));
}
}  // namespace

std::string png_bytes(std::uint32_t w, std::uint32_t h, int bits) {
    std::string ihdr;
    be32(ihdr, w);
    be32(ihdr, h);
    ihdr += static_cast<char>(bits);
    ihdr += std::string("\0\0\0\0", 4);  // greyscale, deflate, no filter, no interlace
    // Rows of zeros, each after its filter byte, deflated as a stream.
    const std::size_t row = 1 + (static_cast<std::size_t>(w) * static_cast<std::size_t>(bits) + 7) / 8;
    z_stream z{};
    if (deflateInit(&z, 6) != Z_OK) throw std::runtime_error("deflate");
    // One row serves for the whole picture, so memory does not grow with h. At 1 bit and w 10 a
    // row is 1 + (10 + 7) / 8 = 3 bytes.
    std::vector<unsigned char> zeros(row, 0), buf(1 << 16);
    std::string idat;
    // The pass at y == h brings no input and only finishes the stream.
    for (std::uint32_t y = 0; y <= h; ++y) {
        const bool last = y == h;
        z.next_in = zeros.data();
        z.avail_in = last ? 0 : static_cast<uInt>(row);
        // A full buffer may mean that more output is pending, so deflate runs again until it
        // leaves room.
        do {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            idat.append(reinterpret_cast<char*>(buf.data()), buf.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", "");
    return out;
}

std::string jpeg_head(std::uint16_t w, std::uint16_t h) {
    std::string s("\xFF\xD8", 2);
    s += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    s += std::string("\xFF\xC0\x00\x0B\x08", 5);
    // Height goes before width, high byte first: 640 x 480 gives 01 E0 02 80.
    s += static_cast<char>(h >> 8);
    s += static_cast<char>(h & 0xff);
    s += static_cast<char>(w >> 8);
    s += static_cast<char>(w & 0xff);
    s += std::string("\x01\x01\x11\x00", 4);
    return s;
}

}  // namespace fortivo::test
