#pragma once
// Dialog contents that stress the panels: several heads, long names and texts,
// every option look, rows for two people.
#include <functional>
#include <string>
#include <vector>

namespace shots {

struct Shot {
  std::string name;
  std::function<void()> open;  // opens the dialog with its sample content
};

std::vector<Shot> SampleShots();

}  // namespace shots
