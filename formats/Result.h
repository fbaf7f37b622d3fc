#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace sw {

// What a decoder or a check gives back: the value it made, or the reason it refused. A refusal is
// an expected outcome the caller names and answers; reading the value of a refusal (or the reason
// of a success) is a programming error and stops the program.
template <typename Value, typename Refusal>
class Result {
 public:
  Result(Value value) : value_(std::move(value)) {}
  Result(Refusal refusal) : refusal_(refusal) {}

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  const Value& operator*() const { return Checked(); }
  const Value* operator->() const { return &Checked(); }
  // The value itself, for a caller that is done with the result.
  Value Take() && {
    Checked();
    return std::move(*value_);
  }

  Refusal Why() const {
    if (Ok()) Stop("the reason of a result that holds a value");
    return refusal_;
  }

 private:
  const Value& Checked() const {
    if (!Ok()) Stop("the value of a refused result");
    return *value_;
  }
  [[noreturn]] static void Stop(const char* what) {
    std::fprintf(stderr, "Result: asked for %s\n", what);
    std::abort();
  }

  std::optional<Value> value_;
  Refusal refusal_{};
};

}  // namespace sw
