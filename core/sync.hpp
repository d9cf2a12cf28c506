// Process-wide state behind a mutex that remembers when a holder failed in an
// unexpected way (a poisoned lock), so later users report it instead of
// reading half-changed state.
#pragma once

#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace qv {

inline constexpr const char* kPoisonedLockText = "poisoned lock: another task failed inside";

struct PoisonError : std::runtime_error {
  PoisonError() : std::runtime_error(kPoisonedLockText) {}
};

template <class T>
class Guarded {
 public:
  template <class... A>
  explicit Guarded(A&&... a) : value_(std::forward<A>(a)...) {}

  class Lock {
   public:
    T& operator*() { return owner_->value_; }
    T* operator->() { return &owner_->value_; }
    // Marks the state as broken; every later lock() throws PoisonError.
    void poison() { owner_->poisoned_ = true; }

   private:
    friend class Guarded;
    Lock(Guarded* o) : owner_(o), lock_(o->mutex_) {}
    Guarded* owner_;
    std::unique_lock<std::mutex> lock_;
  };

  // Throws PoisonError once a holder has poisoned the lock.
  Lock lock() {
    Lock l(this);
    if (poisoned_) throw PoisonError();
    return l;
  }

  // Runs f(value) under the lock. Failures that are ordinary results (the
  // caller's own error types derive from std::exception and are rethrown
  // as they are) leave the lock usable; anything else poisons it.
  template <class F>
  decltype(auto) with(F&& f) {
    Lock l = lock();
    try {
      return f(*l);
    } catch (const std::bad_alloc&) {
      l.poison();
      throw;
    } catch (const std::logic_error&) {
      l.poison();
      throw;
    } catch (const std::exception&) {
      throw;
    } catch (...) {
      l.poison();
      throw;
    }
  }

  bool poisoned() {
    std::lock_guard<std::mutex> g(mutex_);
    return poisoned_;
  }

 private:
  std::mutex mutex_;
  bool poisoned_ = false;
  T value_;
};

}  // namespace qv
