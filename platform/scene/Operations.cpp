/*
 * Keeps callable operations by name, so a caller can ask which argument one takes before running
 * it; an unknown name gives nullopt or an error text.
 */
#include "platform/scene/Operations.h"

namespace tf {

void Operations::Add(std::string name, Argument argument, Call call) {
  // Adding a name again replaces its earlier entry.
  entries_[std::move(name)] = Entry{argument, std::move(call)};
}

std::optional<Operations::Argument> Operations::ArgumentOf(std::string_view name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second.argument;
}

std::string Operations::Run(std::string_view name, std::optional<int> arg) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return "no operation " + std::string(name);
  return it->second.call(arg);
}

}  // namespace tf
