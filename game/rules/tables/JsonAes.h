#pragma once
// The table cipher: Base64 text of AES-256-CBC ciphertext with PKCS#7 padding.
// Key and initialisation vector are settings ("JsonAes.Key", "JsonAes.Iv", each
// written as hex: 64 and 32 digits); they are never logged.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace eng {
class Settings;
}

namespace hl {

struct AesKey {
  std::array<uint8_t, 32> key{};
  std::array<uint8_t, 16> iv{};
};

class JsonAesError : public std::runtime_error {
 public:
  enum class Kind { NotBase64, Decipher };
  JsonAesError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class JsonAes {
 public:
  static constexpr const char* kKeySetting = "JsonAes.Key";
  static constexpr const char* kIvSetting = "JsonAes.Iv";

  // Reads the pair from settings; false (and a message that names the setting,
  // never its value) when a setting is absent or not hex of the right length.
  static bool KeyFromSettings(const eng::Settings& settings, AesKey& out, std::string* error);
  static bool KeyFromHex(const std::string& keyHex, const std::string& ivHex, AesKey& out, std::string* error);

  // Base64 -> AES-256-CBC -> PKCS#7. Throws JsonAesError on bad Base64, a wrong
  // key or bad padding.
  static std::string DecryptStringFromAes(const std::string& text, const AesKey& key);
  // The inverse: one line of Base64, no line breaks.
  static std::string EncryptStringToAes(const std::string& plain, const AesKey& key);
};

}  // namespace hl
