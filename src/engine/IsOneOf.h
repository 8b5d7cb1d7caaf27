#pragma once

/// Whether `value` equals any of the candidates.
template <class Value, class... Candidates>
constexpr bool IsOneOf(Value value, Candidates... candidates) {
  return ((value == candidates) || ...);
}
