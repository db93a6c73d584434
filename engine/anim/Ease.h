#pragma once
// Standard easing curves over t in 0..1.
namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

inline float applyEase(Ease e, float t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}

}  // namespace eng
