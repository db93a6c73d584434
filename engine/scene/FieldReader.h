#pragma once
// What a component factory of the scene format reads its fields through. Every
// getter returns false when the field is absent (leaving `out` as it is) or of
// the wrong type (then the error is reported with file, node path and field).
// Fields the factory never asked for are reported as unknown.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Component;
class Engine;

class FieldReader {
 public:
  virtual ~FieldReader() = default;
  virtual bool has(std::string_view key) const = 0;
  virtual bool getString(std::string_view key, std::string& out) = 0;
  virtual bool getFloat(std::string_view key, float& out) = 0;
  virtual bool getInt(std::string_view key, int& out) = 0;
  virtual bool getBool(std::string_view key, bool& out) = 0;
  virtual bool getColor(std::string_view key, Color& out) = 0;  // "#RRGGBB(AA)"
  virtual bool getVec2(std::string_view key, Vec2& out) = 0;
  virtual bool getVec3(std::string_view key, Vec3& out) = 0;  // [x, y] or [x, y, z]
  virtual bool getStringList(std::string_view key, std::vector<std::string>& out) = 0;
  // Reports a problem with a field in the loader's format.
  virtual void error(std::string_view key, std::string_view message) = 0;
  // The engine loading the file (null when the loader has none).
  virtual Engine* engine() const = 0;
};

using ComponentFactory = std::function<std::unique_ptr<Component>(FieldReader&)>;

}  // namespace eng
