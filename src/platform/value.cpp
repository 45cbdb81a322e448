/*
 * Turns a flag into text and compares two flags, with an unset one standing for false.
 */
#include "value.h"

#include <cmath>
#include <cstdio>

namespace tt {

std::string Value::text() const {
  switch (v_.index()) {
    case 1: return std::get<bool>(v_) ? "true" : "false";
    case 2: {
      double d = std::get<double>(v_);
      char buf[32];
      // Whole numbers print without a point or exponent: 3.0 gives "3", 0.5 gives "0.5".
      if (d == std::floor(d) && std::fabs(d) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", d);
      else std::snprintf(buf, sizeof buf, "%g", d);
      return buf;
    }
    case 3: return std::get<std::string>(v_);
    default: return "false";
  }
}

bool Value::operator==(const Value& o) const {
  // Unset equals false, but not 0 or "".
  if (!isSet() || !o.isSet()) return truthy() == o.truthy() && (v_.index() <= 1) && (o.v_.index() <= 1);
  return v_ == o.v_;
}

}  // namespace tt
