#pragma once
#include <functional>
#include <vector>

#include "platform/base/Ref.h"

namespace tf {

// The listeners of a control (a button's click, a toggle's change). Invoke walks a copy, so
// a listener may rewire the control it was called from. Listeners bound to an object are
// skipped once that object is destroyed.
template <class... Args>
class UIEvent {
 public:
  void RemoveAllListeners() { listeners_.clear(); }
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  template <class T>
  void AddListener(T* target, void (T::*handler)(Args...)) {
    Ref<T> ref(target);
    listeners_.push_back([ref, handler](Args... args) {
      if (T* t = ref.get()) (t->*handler)(args...);
    });
  }
  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) listener(args...);
  }
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace tf
