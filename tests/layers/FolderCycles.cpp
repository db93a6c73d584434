// Cycles between the subsystem folders of one game layer, found as the strongly
// connected components of the folder graph (Tarjan's algorithm).
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "IncludeRules.h"

namespace hl::layers {

namespace {

// "game/rules/events/X.h" -> "game/rules/events"; a file in the layer's root
// -> "game/rules"; "" outside the game's layers.
std::string subsystemOf(const std::string& path) {
  // Each prefix ends in a slash, so at most one layer can match a path.
  static const char* const kLayers[] = {"game/model/", "game/rules/", "game/scene/", "game/ui/", "game/shell/"};
  for (const char* layer : kLayers) {
    std::string prefix = layer;
    if (path.rfind(prefix, 0) != 0) continue;
    auto slash = path.find('/', prefix.size());
    return slash == std::string::npos ? prefix.substr(0, prefix.size() - 1) : path.substr(0, slash);
  }
  return "";
}

// The search starts at 5 to skip "game/": "game/rules/events" gives "game/rules", and "game/rules"
// itself finds no slash and stays whole. It needs a name from subsystemOf.
std::string layerOf(const std::string& folder) { return folder.substr(0, folder.find('/', 5)); }

using Graph = std::map<std::string, std::map<std::string, std::string>>;  // from -> to -> one include

// index numbers the folders in the order visited; low is the smallest number known to be reachable
// from a folder while still on the stack.
std::vector<std::vector<std::string>> components(const Graph& g) {
  std::map<std::string, int> index, low;
  std::set<std::string> onStack;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> out;
  int counter = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = counter++;
    stack.push_back(v);
    onStack.insert(v);
    if (auto it = g.find(v); it != g.end()) {
      for (const auto& [w, why] : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          // A folder that was visited but has left the stack belongs to a finished component;
          // counting it would merge groups that have no way back.
          low[v] = std::min(low[v], index[w]);
        }
      }
    }
    // Only the folder visited first in a component keeps low equal to index; it then pops the
    // whole group, itself last.
    if (low[v] != index[v]) return;
    std::vector<std::string> comp;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      comp.push_back(w);
    } while (w != v);
    // A single folder is no cycle, as edges from a folder to itself never enter the graph.
    if (comp.size() > 1) out.push_back(comp);
  };
  for (const auto& [v, edges] : g)
    if (!index.count(v)) visit(v);
  return out;
}

}  // namespace

std::vector<std::string> FolderCycles(const std::vector<Include>& resolved) {
  Graph g;
  for (const Include& inc : resolved) {
    std::string from = subsystemOf(inc.file), to = subsystemOf(inc.target);
    if (from.empty() || to.empty() || from == to || layerOf(from) != layerOf(to)) continue;
    // emplace keeps the first include found for a pair of folders, so one example stands for all
    // of them.
    g[from].emplace(to, inc.file + ":" + std::to_string(inc.line) + " -> " + inc.target);
  }
  std::vector<std::string> problems;
  for (std::vector<std::string> comp : components(g)) {
    // Folders are popped in an order that depends on the walk; sorting keeps the message stable.
    std::sort(comp.begin(), comp.end());
    std::string line = "cycle between";
    for (const auto& f : comp) line += " " + f;
    line += ":";
    for (const auto& from : comp)
      for (const auto& [to, why] : g[from])
        if (std::find(comp.begin(), comp.end(), to) != comp.end()) line += "\n  " + why;
    problems.push_back(line);
  }
  return problems;
}

}  // namespace hl::layers
