#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace tf {

// The public operations a scenario may call by "Type.Operation": an operation of the first
// active component of that type, or of a static class. Each game folder registers its own
// (a function Add<Folder>Operations beside its components); the headless runner gathers them.
//
// An operation takes nothing or one integer (a bool parameter takes 0 or 1, a float one the
// number); what it returns is dropped, except that a returned routine is started on the
// component, as a player's press would start it.
class Operations {
 public:
  enum class Argument { None, Integer };
  // Returns an empty text on success, else why the call could not be made.
  using Call = std::function<std::string(std::optional<int>)>;

  void Add(std::string name, Argument argument, Call call);

  template <class T, class R>
  void Add(std::string name, R (T::*method)()) {
    std::string type = TypeOf(name);
    Add(std::move(name), Argument::None, [method, type](std::optional<int>) -> std::string {
      T* target = GameObject::FindObjectOfType<T>();
      if (!target) return "no active " + type + " in the scene";
      Invoke(*target, [&] { return (target->*method)(); });
      return {};
    });
  }
  template <class T, class R, class A>
  void Add(std::string name, R (T::*method)(A)) {
    static_assert(std::is_arithmetic_v<A>, "a scenario passes one number");
    std::string type = TypeOf(name);
    Add(std::move(name), Argument::Integer, [method, type](std::optional<int> arg) -> std::string {
      T* target = GameObject::FindObjectOfType<T>();
      if (!target) return "no active " + type + " in the scene";
      Invoke(*target, [&] { return (target->*method)(static_cast<A>(arg.value_or(0))); });
      return {};
    });
  }
  template <class R>
  void Add(std::string name, R (*function)()) {
    Add(std::move(name), Argument::None, [function](std::optional<int>) -> std::string {
      function();
      return {};
    });
  }
  template <class R, class A>
  void Add(std::string name, R (*function)(A)) {
    static_assert(std::is_arithmetic_v<A>, "a scenario passes one number");
    Add(std::move(name), Argument::Integer, [function](std::optional<int> arg) -> std::string {
      function(static_cast<A>(arg.value_or(0)));
      return {};
    });
  }

  // Nullopt when no operation has that name.
  std::optional<Argument> ArgumentOf(std::string_view name) const;
  std::string Run(std::string_view name, std::optional<int> arg) const;
  size_t size() const { return entries_.size(); }

 private:
  static std::string TypeOf(const std::string& name) { return name.substr(0, name.find('.')); }
  template <class T, class Call>
  static void Invoke(T& target, Call call) {
    using R = decltype(call());
    if constexpr (std::is_same_v<R, Routine>) {
      target.StartCoroutine(call());
    } else if constexpr (std::is_void_v<R>) {
      call();
    } else {
      (void)call();
    }
  }

  struct Entry {
    Argument argument;
    Call call;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tf
