#pragma once
// Assets by path without extension, relative to the assets folder ("Json/GameEvent",
// "touxiang/nan/nan_1_2_1"). Text is cached; pictures and audio go through the
// graphics and audio backends, which cache their own handles.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>

namespace eng {

class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }

  // First existing file among path, path+ext for each ext; empty when none.
  std::filesystem::path find(const std::string& path, std::initializer_list<const char*> exts) const;
  std::filesystem::path findPicture(const std::string& path) const {
    return find(path, {".png", ".svg", ".gif", ".jpg"});
  }
  std::filesystem::path findAudio(const std::string& path) const {
    return find(path, {".ogg", ".wav"});
  }
  // Text of a resource ("", ".json", ".txt" tried in that order); nullopt when missing.
  std::optional<std::string> loadText(const std::string& path);

  // Tests swap in a text without touching the files.
  void overrideText(const std::string& path, std::string text) { texts_[path] = std::move(text); }

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace eng
