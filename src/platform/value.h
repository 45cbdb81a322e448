/*
 * Holds one of four alternatives in a variant, whose index (0 unset, 1 boolean, 2 number, 3 text)
 * drives each query and conversion. The order of the variant's types is therefore fixed.
 */
#pragma once
// An untyped flag: boolean, number or short text. A flag never set reads as false.
#include <string>
#include <variant>

namespace tt {

class Value {
public:
  Value() = default;
  Value(bool b) : v_(b) {}
  // Stored as a double, so Value(1) equals Value(1.0).
  Value(int n) : v_(double(n)) {}
  Value(double n) : v_(n) {}
  // Without this overload a string literal would convert to bool and read as true.
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}

  bool isSet() const { return v_.index() != 0; }
  bool isNumber() const { return v_.index() == 2; }
  bool isText() const { return v_.index() == 3; }
  explicit operator bool() const { return truthy(); }
  bool truthy() const {
    switch (v_.index()) {
      case 1: return std::get<bool>(v_);
      case 2: return std::get<double>(v_) != 0;
      case 3: return !std::get<std::string>(v_).empty();
      default: return false;
    }
  }
  double num() const {
    if (v_.index() == 2) return std::get<double>(v_);
    if (v_.index() == 1) return std::get<bool>(v_) ? 1 : 0;
    return 0;
  }
  int integer() const { return int(num()); }
  std::string text() const;   // what the simulator prints
  bool operator==(const Value& o) const;
  // Strict on type: neither an unset flag nor false equals 0.
  bool operator==(int n) const { return isNumber() && num() == n; }
  // A number never equals a boolean, so Value(1) == true is false.
  bool operator==(bool b) const { return truthy() == b && (v_.index() == 1 || !isSet()); }

private:
  std::variant<std::monostate, bool, double, std::string> v_;
};

}  // namespace tt
