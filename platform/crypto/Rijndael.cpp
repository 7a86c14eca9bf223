#include "platform/crypto/Rijndael.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "platform/crypto/CryptoError.h"

namespace platform {

namespace {

constexpr uint8_t Times2(uint8_t x) {
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0));
}

constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    while (b) {
        if (b & 1) product ^= a;
        a = Times2(a);
        b >>= 1;
    }
    return product;
}

constexpr uint32_t RotateRight(uint32_t word, int bits) {
    return bits == 0 ? word : (word >> bits) | (word << (32 - bits));
}

constexpr uint32_t Word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return (uint32_t{b0} << 24) | (uint32_t{b1} << 16) | (uint32_t{b2} << 8) | uint32_t{b3};
}

// The S-box and the round tables, built at compile time from the field arithmetic rather than typed in.
struct Tables {
    uint8_t sbox[256]{};
    uint8_t inverseSbox[256]{};
    uint32_t encrypt[4][256]{};  // SubBytes and MixColumns for the byte of row r
    uint32_t decrypt[4][256]{};  // InvSubBytes and InvMixColumns for the byte of row r
};

constexpr Tables MakeTables() {
    Tables t;
    for (int x = 0; x < 256; ++x) {
        // The multiplicative inverse is x^254; 0 maps to 0.
        uint8_t inverse = 1;
        for (int i = 0; i < 254; ++i) inverse = Multiply(inverse, static_cast<uint8_t>(x));
        if (x == 0) inverse = 0;
        uint8_t s = inverse;
        for (int shift = 1; shift <= 4; ++shift) {
            s ^= static_cast<uint8_t>((inverse << shift) | (inverse >> (8 - shift)));
        }
        s ^= 0x63;
        t.sbox[x] = s;
        t.inverseSbox[s] = static_cast<uint8_t>(x);
    }
    for (int x = 0; x < 256; ++x) {
        const uint8_t s = t.sbox[x];
        const uint8_t v = t.inverseSbox[x];
        const uint32_t e = Word(Multiply(s, 2), s, s, Multiply(s, 3));
        const uint32_t d = Word(Multiply(v, 14), Multiply(v, 9), Multiply(v, 13), Multiply(v, 11));
        for (int row = 0; row < 4; ++row) {
            t.encrypt[row][x] = RotateRight(e, 8 * row);
            t.decrypt[row][x] = RotateRight(d, 8 * row);
        }
    }
    return t;
}

constexpr Tables kTables = MakeTables();
static_assert(kTables.sbox[0x00] == 0x63 && kTables.sbox[0x53] == 0xED && kTables.inverseSbox[0x63] == 0x00);

uint32_t Load(const uint8_t* bytes) {
    return Word(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Store(uint32_t word, uint8_t* bytes) {
    bytes[0] = static_cast<uint8_t>(word >> 24);
    bytes[1] = static_cast<uint8_t>(word >> 16);
    bytes[2] = static_cast<uint8_t>(word >> 8);
    bytes[3] = static_cast<uint8_t>(word);
}

uint32_t SubWord(uint32_t word) {
    return Word(kTables.sbox[word >> 24], kTables.sbox[(word >> 16) & 0xFF], kTables.sbox[(word >> 8) & 0xFF],
                kTables.sbox[word & 0xFF]);
}

// InvMixColumns of one column: the decryption tables hold it composed with InvSubBytes, which SubBytes undoes.
uint32_t InverseMixColumn(uint32_t word) {
    return kTables.decrypt[0][kTables.sbox[word >> 24]] ^ kTables.decrypt[1][kTables.sbox[(word >> 16) & 0xFF]] ^
           kTables.decrypt[2][kTables.sbox[(word >> 8) & 0xFF]] ^ kTables.decrypt[3][kTables.sbox[word & 0xFF]];
}

bool ValidSize(size_t bytes) {
    return bytes == 16 || bytes == 24 || bytes == 32;
}

}  // namespace

Rijndael::Rijndael(std::span<const uint8_t> key, size_t blockBytes) {
    if (!ValidSize(key.size())) throw CryptoError("Rijndael key must be 16, 24 or 32 bytes");
    if (!ValidSize(blockBytes)) throw CryptoError("Rijndael block must be 16, 24 or 32 bytes");
    _columns = blockBytes / 4;
    const size_t keyColumns = key.size() / 4;
    _rounds = std::max(_columns, keyColumns) + 6;

    const size_t words = _columns * (_rounds + 1);
    for (size_t i = 0; i < keyColumns; ++i) _encryptKeys[i] = Load(key.data() + 4 * i);
    uint8_t roundConstant = 1;
    for (size_t i = keyColumns; i < words; ++i) {
        uint32_t temp = _encryptKeys[i - 1];
        if (i % keyColumns == 0) {
            temp = SubWord((temp << 8) | (temp >> 24)) ^ (uint32_t{roundConstant} << 24);
            roundConstant = Times2(roundConstant);
        } else if (keyColumns > 6 && i % keyColumns == 4) {
            temp = SubWord(temp);
        }
        _encryptKeys[i] = _encryptKeys[i - keyColumns] ^ temp;
    }

    // Decryption runs the rounds backwards with InvMixColumns folded into the inner round keys.
    for (size_t round = 0; round <= _rounds; ++round) {
        for (size_t column = 0; column < _columns; ++column) {
            uint32_t word = _encryptKeys[(_rounds - round) * _columns + column];
            if (round != 0 && round != _rounds) word = InverseMixColumn(word);
            _decryptKeys[round * _columns + column] = word;
        }
    }
}

Rijndael::~Rijndael() {
    OPENSSL_cleanse(_encryptKeys.data(), sizeof(_encryptKeys));
    OPENSSL_cleanse(_decryptKeys.data(), sizeof(_decryptKeys));
}

namespace {

// Row r of output column c comes from column c + C_r (encryption) or c - C_r (decryption); the 256-bit block shifts
// rows 2 and 3 further than the others. A template per block size lets the compiler unroll the columns.
template <size_t Columns>
struct Shifts {
    static constexpr size_t C1 = 1;
    static constexpr size_t C2 = Columns == 8 ? 3 : 2;
    static constexpr size_t C3 = Columns == 8 ? 4 : 3;
};

// One block through the rounds: forwards with the encryption tables, or (Inverse) backwards with the decryption
// tables, the inverse S-box and the rows shifted the other way.
template <size_t Columns, bool Inverse>
void Cipher(const uint32_t* key, size_t rounds, const uint8_t* in, uint8_t* out) {
    using S = Shifts<Columns>;
    const auto& tables = Inverse ? kTables.decrypt : kTables.encrypt;
    const auto& sbox = Inverse ? kTables.inverseSbox : kTables.sbox;
    // The column that row r of output column c comes from, for the row's shift.
    constexpr auto from = [](size_t c, size_t shift) { return (Inverse ? c + Columns - shift : c + shift) % Columns; };
    uint32_t state[Columns];
    uint32_t next[Columns];
    for (size_t c = 0; c < Columns; ++c) state[c] = Load(in + 4 * c) ^ key[c];
    for (size_t round = 1; round < rounds; ++round) {
        key += Columns;
        for (size_t c = 0; c < Columns; ++c) {
            next[c] = tables[0][state[c] >> 24] ^ tables[1][(state[from(c, S::C1)] >> 16) & 0xFF] ^
                      tables[2][(state[from(c, S::C2)] >> 8) & 0xFF] ^ tables[3][state[from(c, S::C3)] & 0xFF] ^ key[c];
        }
        std::copy(next, next + Columns, state);
    }
    key += Columns;
    for (size_t c = 0; c < Columns; ++c) {
        const uint32_t word = Word(sbox[state[c] >> 24], sbox[(state[from(c, S::C1)] >> 16) & 0xFF],
                                   sbox[(state[from(c, S::C2)] >> 8) & 0xFF], sbox[state[from(c, S::C3)] & 0xFF]);
        Store(word ^ key[c], out + 4 * c);
    }
}

// The block cipher for the block size in columns, each size its own unrolled instance.
template <bool Inverse>
void CipherBlock(size_t columns, const uint32_t* key, size_t rounds, const uint8_t* in, uint8_t* out) {
    switch (columns) {
        case 4:
            return Cipher<4, Inverse>(key, rounds, in, out);
        case 6:
            return Cipher<6, Inverse>(key, rounds, in, out);
        default:
            return Cipher<8, Inverse>(key, rounds, in, out);
    }
}

}  // namespace

void Rijndael::EncryptBlock(const uint8_t* in, uint8_t* out) const {
    CipherBlock<false>(_columns, _encryptKeys.data(), _rounds, in, out);
}

void Rijndael::DecryptBlock(const uint8_t* in, uint8_t* out) const {
    CipherBlock<true>(_columns, _decryptKeys.data(), _rounds, in, out);
}

std::vector<uint8_t> Rijndael::EncryptCbc(std::span<const uint8_t> iv, std::span<const uint8_t> plain) const {
    const size_t block = BlockBytes();
    if (iv.size() != block) throw CryptoError("Rijndael IV must be one block");
    const size_t padding = block - plain.size() % block;  // 1 to a whole block, never 0
    std::vector<uint8_t> out(plain.begin(), plain.end());
    out.resize(plain.size() + padding, static_cast<uint8_t>(padding));
    const uint8_t* previous = iv.data();
    for (size_t offset = 0; offset < out.size(); offset += block) {
        uint8_t* chunk = out.data() + offset;
        for (size_t i = 0; i < block; ++i) chunk[i] ^= previous[i];
        EncryptBlock(chunk, chunk);
        previous = chunk;
    }
    return out;
}

std::vector<uint8_t> Rijndael::DecryptCbc(std::span<const uint8_t> iv, std::span<const uint8_t> cipher) const {
    const size_t block = BlockBytes();
    if (iv.size() != block) throw CryptoError("Rijndael IV must be one block");
    if (cipher.empty() || cipher.size() % block != 0) {
        throw CryptoError("cipher text is not a whole number of blocks");
    }
    std::vector<uint8_t> out(cipher.size());
    const uint8_t* previous = iv.data();
    for (size_t offset = 0; offset < cipher.size(); offset += block) {
        uint8_t* chunk = out.data() + offset;
        DecryptBlock(cipher.data() + offset, chunk);
        for (size_t i = 0; i < block; ++i) chunk[i] ^= previous[i];
        previous = cipher.data() + offset;
    }
    // Every padding byte is looked at whatever the first one says, so the check takes the same time for any damage.
    const uint8_t padding = out.back();
    uint8_t bad = static_cast<uint8_t>(padding == 0 || padding > block);
    for (size_t i = 0; i < block; ++i) {
        const bool inPadding = i < padding;
        bad |= static_cast<uint8_t>(inPadding && out[out.size() - 1 - i] != padding);
    }
    if (bad) {
        OPENSSL_cleanse(out.data(), out.size());
        throw CryptoError("bad padding");
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace platform
