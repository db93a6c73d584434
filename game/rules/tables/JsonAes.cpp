/*
 * Turns encrypted table text into plain JSON text and back with OpenSSL's EVP calls. Decryption
 * decodes the Base64 into bytes, runs them through AES-256-CBC and trims the result to the length
 * OpenSSL reports; encryption takes the same steps in reverse. The key pair comes from hex text,
 * given directly or looked up in the settings, and its problems are reported as a false result
 * with a message, while bad cipher text throws JsonAesError. Nothing is kept between calls.
 */
#include "game/rules/tables/JsonAes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Settings.h"

namespace hl {

namespace {

// Takes either letter case and gives -1 for any other character, which fromHex uses to refuse the
// text.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

template <size_t N>
bool fromHex(const std::string& hex, std::array<uint8_t, N>& out) {
  // The exact length is checked first, so the indexing below cannot run past the text.
  if (hex.size() != N * 2) return false;
  for (size_t i = 0; i < N; ++i) {
    int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    // Two digits make one byte: "2f" gives 2 * 16 + 15 = 47.
    out[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return true;
}

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct EncodeCtxFree {
  void operator()(EVP_ENCODE_CTX* c) const { EVP_ENCODE_CTX_free(c); }
};

std::vector<unsigned char> decodeBase64(const std::string& text) {
  // EVP_DecodeUpdate skips whitespace and handles "=" padding, unlike EVP_DecodeBlock.
  std::unique_ptr<EVP_ENCODE_CTX, EncodeCtxFree> ctx(EVP_ENCODE_CTX_new());
  // Four characters decode to at most three bytes. The 80 spare bytes more than cover what the
  // integer division drops: 64 characters need 48 bytes and get 128.
  std::vector<unsigned char> out(text.size() / 4 * 3 + 80);
  EVP_DecodeInit(ctx.get());
  int len = 0, total = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  // EVP_DecodeUpdate takes an int length: feed big inputs in pieces.
  size_t pos = 0;
  while (pos < text.size()) {
    // Pieces are at most 1,048,576 characters. The context carries a group of four that is split
    // between two pieces.
    int piece = static_cast<int>(std::min<size_t>(text.size() - pos, 1 << 20));
    // Only a negative result is an error; 0 just means the decoder has seen the end of the data.
    if (EVP_DecodeUpdate(ctx.get(), out.data() + total, &len, in + pos, piece) < 0)
      throw JsonAesError(JsonAesError::Kind::NotBase64, "not Base64 text");
    total += len;
    pos += static_cast<size_t>(piece);
  }
  // Fails when the text stops in the middle of a group of four.
  if (EVP_DecodeFinal(ctx.get(), out.data() + total, &len) < 0)
    throw JsonAesError(JsonAesError::Kind::NotBase64, "not Base64 text");
  total += len;
  out.resize(static_cast<size_t>(total));
  return out;
}

}  // namespace

// The key is stored before the vector is parsed, so after a false result `out` may be partly
// changed and must not be used.
bool JsonAes::KeyFromHex(const std::string& keyHex, const std::string& ivHex, AesKey& out, std::string* error) {
  if (!fromHex(keyHex, out.key)) {
    if (error) *error = std::string("setting ") + kKeySetting + " must be 64 hex digits (a 32-byte key)";
    return false;
  }
  if (!fromHex(ivHex, out.iv)) {
    if (error) *error = std::string("setting ") + kIvSetting + " must be 32 hex digits (a 16-byte vector)";
    return false;
  }
  return true;
}

bool JsonAes::KeyFromSettings(const eng::Settings& settings, AesKey& out, std::string* error) {
  auto key = settings.get(kKeySetting);
  auto iv = settings.get(kIvSetting);
  if (!key || !iv) {
    // When both settings are absent, the message names the key setting.
    if (error) *error = std::string("setting ") + (key ? kIvSetting : kKeySetting) + " is missing";
    return false;
  }
  return KeyFromHex(*key, *iv, out, error);
}

std::string JsonAes::DecryptStringFromAes(const std::string& text, const AesKey& key) {
  std::vector<unsigned char> cipher = decodeBase64(text);
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  // One block of room beyond the ciphertext, as OpenSSL may ask for it while decrypting; the
  // string is cut to the real length at the end.
  std::string plain(cipher.size() + 16, '\0');
  int len = 0, total = 0;
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.key.data(), key.iv.data()) == 1 &&
            EVP_DecryptUpdate(ctx.get(), out, &len, cipher.data(), static_cast<int>(cipher.size())) == 1;
  total = len;
  // An empty or misaligned ciphertext fails here too: padding is checked by Final.
  ok = ok && !cipher.empty() && EVP_DecryptFinal_ex(ctx.get(), out + total, &len) == 1;
  if (!ok) throw JsonAesError(JsonAesError::Kind::Decipher, "cannot be deciphered (wrong key or padding)");
  total += len;
  plain.resize(static_cast<size_t>(total));
  return plain;
}

std::string JsonAes::EncryptStringToAes(const std::string& plain, const AesKey& key) {
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  // Padding adds 1 to 16 bytes, even to whole blocks: 16 plain bytes become 32.
  std::vector<unsigned char> cipher(plain.size() + 32);
  int len = 0, total = 0;
  EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.key.data(), key.iv.data());
  EVP_EncryptUpdate(ctx.get(), cipher.data(), &len, reinterpret_cast<const unsigned char*>(plain.data()),
                    static_cast<int>(plain.size()));
  total = len;
  EVP_EncryptFinal_ex(ctx.get(), cipher.data() + total, &len);
  total += len;
  // Every three bytes, or part of three, give four characters, and EVP_EncodeBlock also writes a
  // closing zero byte. 16 cipher bytes need 24 + 1; the resize below drops the zero.
  std::string out(static_cast<size_t>((total + 2) / 3 * 4 + 1), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), cipher.data(), total);
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace hl
