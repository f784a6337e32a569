/*
 * Unpacks zlib data held in memory into one byte vector. Zlib checks the two header bytes and then
 * reads blocks until one carries the last-block flag: stored blocks are copied as they are, while
 * compressed ones set up two Huffman codes and share Block. The blocks read through one BitReader
 * and append to one output, so a back-reference may reach into an earlier block. The helpers
 * report bad input by throwing MalformedStream, which Zlib turns into an empty result.
 */
#include "game/puzzle/Inflate.h"

#include <array>

namespace game {

namespace {

struct MalformedStream {};

// Reads bits from the lowest of each byte upwards, and the first bit read becomes the lowest of
// the value. From the byte 0x06, Bits(1) gives 0 and then Bits(2) gives 3. Bits(0) reads nothing
// and gives 0, which the zero entries of the extra-bit tables rely on.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    unsigned Bits(int count) {
        unsigned value = 0;
        for (int i = 0; i < count; ++i) {
            if (position >= bytes.size() * 8) throw MalformedStream{};
            value |= ((bytes[position / 8] >> (position % 8)) & 1u) << i;
            ++position;
        }
        return value;
    }
    void AlignToByte() { position = (position + 7) / 8 * 8; }
    std::size_t BytePosition() const { return position / 8; }
    void SkipBytes(std::size_t count) { position += count * 8; }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// A canonical Huffman code given by its code lengths.
class Huffman {
public:
    // Sorts the symbols by code length, and by value within a length. Lengths {2, 1, 3, 3} give
    // symbols {1, 0, 2, 3}, with the codes 10, 0, 110 and 111 for symbols 0 to 3.
    explicit Huffman(std::span<const std::uint8_t> lengths) {
        for (std::uint8_t length : lengths)
            ++counts[length];
        // Length 0 marks an unused symbol; counting those would shift each offset computed below.
        counts[0] = 0;
        std::array<int, 16> offsets{};
        for (int i = 1; i < 16; ++i)
            offsets[i] = offsets[i - 1] + counts[i - 1];
        symbols.resize(lengths.size());
        for (std::size_t s = 0; s < lengths.size(); ++s)
            if (lengths[s] != 0) symbols[offsets[lengths[s]]++] = static_cast<int>(s);
    }

    // Code bits arrive highest first, so the code grows one bit at a time. first is the lowest
    // code of the current length and index is that code's place in symbols. With the lengths {2,
    // 1, 3, 3}, the bits 110 reach length 3 with first 6 and index 2, which gives symbol 2.
    int Decode(BitReader& reader) const {
        int code = 0, first = 0, index = 0;
        for (int length = 1; length < 16; ++length) {
            code |= static_cast<int>(reader.Bits(1));
            const int count = counts[length];
            if (code - first < count) return symbols[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw MalformedStream{};
    }

private:
    std::array<int, 16> counts{};
    std::vector<int> symbols;
};

// Symbol 257 + i stands for a copy of lengthBase[i] bytes plus the value of lengthExtra[i] further
// bits: symbol 266 has i = 9 and means 13 or 14 bytes. The distance tables work the same way.
constexpr std::array<int, 29> lengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                         15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                         67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> lengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> distanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> distanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Block(BitReader& reader, const Huffman& literals, const Huffman& distances,
           std::vector<std::uint8_t>& out, std::size_t limit) {
    for (;;) {
        const int symbol = literals.Decode(reader);
        if (symbol < 256) {
            if (out.size() >= limit) throw MalformedStream{};
            out.push_back(static_cast<std::uint8_t>(symbol));
            continue;
        }
        if (symbol == 256) return;
        const int lengthCode = symbol - 257;
        // The fixed code also has symbols 286 and 287, which have no entry in the length tables.
        if (lengthCode >= 29) throw MalformedStream{};
        const std::size_t length = lengthBase[lengthCode] + reader.Bits(lengthExtra[lengthCode]);
        const int distanceCode = distances.Decode(reader);
        if (distanceCode >= 30) throw MalformedStream{};
        const std::size_t distance =
            distanceBase[distanceCode] + reader.Bits(distanceExtra[distanceCode]);
        // A copy must not start before the first output byte, nor grow the output past limit.
        if (distance > out.size() || out.size() + length > limit) throw MalformedStream{};
        // Copied byte by byte because the source may overlap what is being written: distance 1
        // with length 5 repeats the last byte five times.
        for (std::size_t i = 0; i < length; ++i)
            out.push_back(out[out.size() - distance]);
    }
}

void DynamicBlock(BitReader& reader, std::vector<std::uint8_t>& out, std::size_t limit) {
    const unsigned literalCount = reader.Bits(5) + 257;
    const unsigned distanceCount = reader.Bits(5) + 1;
    const unsigned codeLengthCount = reader.Bits(4) + 4;
    // The lengths of the code-length code are sent in this order, and those not sent stay 0.
    constexpr std::array<int, 19> order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                        11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> codeLengths{};
    for (unsigned i = 0; i < codeLengthCount; ++i)
        codeLengths[order[i]] = static_cast<std::uint8_t>(reader.Bits(3));
    const Huffman codeLengthCode(codeLengths);
    std::vector<std::uint8_t> lengths;
    // Literal and distance lengths form one sequence, since a repeat may run from the first table
    // into the second; they are split only afterwards.
    while (lengths.size() < literalCount + distanceCount) {
        const int symbol = codeLengthCode.Decode(reader);
        std::size_t repeat = 1;
        std::uint8_t value = static_cast<std::uint8_t>(symbol);
        if (symbol == 16) {
            if (lengths.empty()) throw MalformedStream{};
            value = lengths.back();
            repeat = 3 + reader.Bits(2);
        } else if (symbol == 17) {
            value = 0;
            repeat = 3 + reader.Bits(3);
        } else if (symbol == 18) {
            value = 0;
            repeat = 11 + reader.Bits(7);
        }
        lengths.insert(lengths.end(), repeat, value);
    }
    // The last repeat can overshoot the announced total.
    if (lengths.size() != literalCount + distanceCount) throw MalformedStream{};
    const std::span<const std::uint8_t> all(lengths);
    Block(reader, Huffman(all.first(literalCount)), Huffman(all.subspan(literalCount)), out, limit);
}

void FixedBlock(BitReader& reader, std::vector<std::uint8_t>& out, std::size_t limit) {
    // Symbols 286 and 287 are never valid in data but still take up 8-bit codes; without them the
    // 9-bit codes would shift.
    std::array<std::uint8_t, 288> literalLengths{};
    for (int i = 0; i < 288; ++i)
        literalLengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> distanceLengths{};
    distanceLengths.fill(5);
    Block(reader, Huffman(literalLengths), Huffman(distanceLengths), out, limit);
}

} // namespace

std::optional<std::vector<std::uint8_t>> Inflate::Zlib(std::span<const std::uint8_t> stream,
                                                       std::size_t limit) {
    // The low four bits must name deflate, the two bytes read as one number must be a multiple of
    // 31, and a preset dictionary is refused. 0x78 0x9C passes: 30876 is 31 * 996.
    if (stream.size() < 2 || (stream[0] & 0x0f) != 8 || ((stream[0] << 8) | stream[1]) % 31 != 0 ||
        (stream[1] & 0x20) != 0)
        return {};
    std::vector<std::uint8_t> out;
    try {
        BitReader reader(stream.subspan(2));
        bool last = false;
        while (!last) {
            last = reader.Bits(1) != 0;
            switch (reader.Bits(2)) {
            case 0: {
                reader.AlignToByte();
                // at is the place of the length's complement. With the reader at byte 1, the
                // length is in bytes 1 and 2, the complement in 3 and 4, and the data starts at 5.
                const std::size_t at = reader.BytePosition() + 2;
                const std::span<const std::uint8_t> rest = stream.subspan(2);
                if (at + 2 > rest.size()) return {};
                const std::size_t length = rest[at - 2] | (rest[at - 1] << 8);
                const std::size_t check = rest[at] | (rest[at + 1] << 8);
                if ((length ^ 0xffff) != check || at + 2 + length > rest.size() ||
                    out.size() + length > limit)
                    return {};
                out.insert(out.end(), rest.begin() + static_cast<std::ptrdiff_t>(at + 2),
                           rest.begin() + static_cast<std::ptrdiff_t>(at + 2 + length));
                reader.SkipBytes(4 + length);
                break;
            }
            case 1:
                FixedBlock(reader, out, limit);
                break;
            case 2:
                DynamicBlock(reader, out, limit);
                break;
            default:
                return {};
            }
        }
    } catch (const MalformedStream&) {
        return {};
    }
    return out;
}

} // namespace game
