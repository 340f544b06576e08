/*
 * Stores a copyable callable of any fitting type in an inline buffer and remembers its type only
 * through ops_, a pointer to a static table of call, copy, move and destroy functions. A null ops_
 * means empty, and otherwise the buffer holds a live object that the table matches. Construction,
 * assignment and Reset all keep these two in step.
 */
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace cacao {

template <class Signature, std::size_t Capacity = 48>
class SmallFunction;

// A callable kept inside a fixed buffer: starting a tween with a callback never touches the
// heap. Captures must fit the buffer (a few pointers or weak handles); a larger capture
// fails to compile, which is the point: per-frame motion must not allocate.
template <class R, class... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
 public:
  SmallFunction() = default;
  SmallFunction(std::nullptr_t) {}

  // The constraint leaves out SmallFunction itself, so copying a non-const one reaches the copy
  // constructor instead of wrapping it inside another.
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, SmallFunction> && std::is_invocable_r_v<R, D&, Args...>>>
  SmallFunction(F&& f) {  // NOLINT: implicit on purpose, so lambdas pass straight in
    static_assert(sizeof(D) <= Capacity, "this capture is too large for a tween callback: capture a pointer or a Ref");
    static_assert(alignof(D) <= alignof(std::max_align_t), "over-aligned capture");
    static_assert(std::is_copy_constructible_v<D>, "tween callbacks must be copyable");
    // A null function or member pointer leaves the object empty, so the bool test reports it
    // before a call goes through null.
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
      if (f == nullptr) return;
    }
    ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
    ops_ = &OpsFor<D>::kOps;
  }

  SmallFunction(const SmallFunction& other) { CopyFrom(other); }
  SmallFunction(SmallFunction&& other) noexcept { MoveFrom(other); }
  SmallFunction& operator=(const SmallFunction& other) {
    // Without this test, self-assignment would destroy the callable before copying from it.
    if (this != &other) {
      Reset();
      CopyFrom(other);
    }
    return *this;
  }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  SmallFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~SmallFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  // Must not be called while empty, since ops_ is followed unchecked; test the bool conversion
  // first.
  R operator()(Args... args) const { return ops_->call(buffer_, std::forward<Args>(args)...); }

  void Reset() {
    if (ops_) ops_->destroy(buffer_);
    ops_ = nullptr;
  }

 private:
  struct Ops {
    R (*call)(void*, Args&&...);
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from);
    void (*destroy)(void*);
  };
  // One table exists per stored type, and its functions cast the raw buffer back to that type.
  template <class D>
  struct OpsFor {
    static R Call(void* p, Args&&... args) { return (*static_cast<D*>(p))(std::forward<Args>(args)...); }
    static void Copy(void* to, const void* from) { ::new (to) D(*static_cast<const D*>(from)); }
    static void Move(void* to, void* from) { ::new (to) D(std::move(*static_cast<D*>(from))); }
    static void Destroy(void* p) { static_cast<D*>(p)->~D(); }
    static constexpr Ops kOps{&Call, &Copy, &Move, &Destroy};
  };

  void CopyFrom(const SmallFunction& other) {
    if (!other.ops_) return;
    other.ops_->copy(buffer_, other.buffer_);
    // Set only after the copy succeeds: if the capture's copy constructor throws during an
    // assignment, the target stays empty and its destructor touches nothing.
    ops_ = other.ops_;
  }
  void MoveFrom(SmallFunction& other) {
    if (!other.ops_) return;
    other.ops_->move(buffer_, other.buffer_);
    ops_ = other.ops_;
    // Destroys the moved-from callable too, so the source reads as empty.
    other.Reset();
  }

  // Mutable because the const call operator hands out the buffer as a plain void pointer, which
  // also lets a callable change its own captures.
  alignas(std::max_align_t) mutable unsigned char buffer_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace cacao
