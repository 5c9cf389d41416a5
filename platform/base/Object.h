#pragma once
#include <memory>

namespace tf {

// Base of everything a scene holds (objects and components). Its only job is the liveness
// cell that Ref<T> watches: once an object is destroyed, every Ref to it reads as null, even
// though the memory is freed later, at the end of the frame.
class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  virtual ~Object() { *alive_ = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return *alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<bool> alive_;
};

}  // namespace tf
