// Reads the preference file with nlohmann's event parser rather than its document tree: the
// tree turns every number into a double, and a float that went through a double can come back
// one bit off. The events hand over each number's own digits, which are read straight to float.
#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/prefs/prefs_json.h"

namespace sc {
namespace {

using Json = nlohmann::json;
using Entries = std::vector<std::pair<std::string, PrefValue>>;

// A scalar as it appeared in the file, before the entry's type says how to read it.
struct RawValue {
  // None marks an entry whose value has not been seen. The parser reports 3 as Unsigned and -3 as
  // Signed; numbers with a fraction or an exponent, and integers too large for 64 bits, arrive as
  // Number.
  enum class Kind { None, Signed, Unsigned, Number, Text };
  Kind kind = Kind::None;
  int64_t signedValue = 0;
  uint64_t unsignedValue = 0;
  double number = 0.0;
  std::string text;  // the digits of a Number, or the contents of a Text
};

// Refuses values outside int instead of wrapping them: 2147483647 passes, 2147483648 does not. A
// Number is refused even when it is whole, so 3.0 is not an int.
bool ToInt(const RawValue& raw, int& out) {
  using Kind = RawValue::Kind;
  if (raw.kind == Kind::Signed && raw.signedValue >= INT_MIN && raw.signedValue <= INT_MAX) {
    out = static_cast<int>(raw.signedValue);
    return true;
  }
  if (raw.kind == Kind::Unsigned && raw.unsignedValue <= static_cast<uint64_t>(INT_MAX)) {
    out = static_cast<int>(raw.unsignedValue);
    return true;
  }
  return false;
}

// Takes whole numbers too, so a file may say 5 where the writer would put 5.0. Integers beyond 24
// bits may round: 16777217 becomes 16777216.
bool ToFloat(const RawValue& raw, float& out) {
  using Kind = RawValue::Kind;
  switch (raw.kind) {
    case Kind::Number: {
      const char* end = raw.text.data() + raw.text.size();
      // The whole text must be consumed for the result to count. On a range error from_chars
      // leaves `out` unset, which is why the next line must assign it.
      auto result = std::from_chars(raw.text.data(), end, out);
      // Digits this store never writes (past the float range): take the nearest float.
      if (result.ec != std::errc() || result.ptr != end) out = static_cast<float>(raw.number);
      return true;
    }
    case Kind::Signed:
      out = static_cast<float>(raw.signedValue);
      return true;
    case Kind::Unsigned:
      out = static_cast<float>(raw.unsignedValue);
      return true;
    case Kind::Text: {
      constexpr float kInfinity = std::numeric_limits<float>::infinity();
      // Only these exact spellings, the ones AppendFloat writes, are accepted; "NaN" or "Infinity"
      // makes the entry invalid.
      if (raw.text == "nan") {
        out = std::numeric_limits<float>::quiet_NaN();
      } else if (raw.text == "inf") {
        out = kInfinity;
      } else if (raw.text == "-inf") {
        out = -kInfinity;
      } else {
        return false;
      }
      return true;
    }
    case Kind::None:
      return false;
  }
  return false;
}

// Uses the file's own escaping, so a key with a line break or a control character stays on one
// line in an error message.
std::string Quoted(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

// Accepts exactly {"Key": {"type": ..., "value": ...}, ...}. A fault inside one entry that
// leaves the JSON's shape intact drops that entry and reading goes on; anything else stops the
// parse. The lower-case handlers are the names nlohmann's event interface calls.
class PrefsReader {
 public:
  PrefsReader(Entries& out, std::vector<DroppedPref>& dropped) : out_(out), dropped_(dropped) {}
  const std::string& Error() const { return error_; }

  bool null() { return Wrong("null"); }
  bool boolean(bool) { return Wrong("a boolean"); }
  bool binary(Json::binary_t&) { return Fail("binary data"); }
  bool start_array(size_t) { return Fail("an array"); }
  bool end_array() { return false; }
  bool number_integer(Json::number_integer_t v) {
    return TakeValue("a number", [&](RawValue& raw) {
      raw.kind = RawValue::Kind::Signed;
      raw.signedValue = v;
    });
  }
  bool number_unsigned(Json::number_unsigned_t v) {
    return TakeValue("a number", [&](RawValue& raw) {
      raw.kind = RawValue::Kind::Unsigned;
      raw.unsignedValue = v;
    });
  }
  bool number_float(Json::number_float_t v, const Json::string_t& digits) {
    return TakeValue("a number", [&](RawValue& raw) {
      raw.kind = RawValue::Kind::Number;
      raw.number = v;
      raw.text = digits;
    });
  }
  bool string(Json::string_t& v) {
    if (depth_ == 2 && field_ == Field::Type) return ReadType(v);
    return TakeValue("a string", [&](RawValue& raw) {
      raw.kind = RawValue::Kind::Text;
      raw.text = std::move(v);
    });
  }
  bool start_object(size_t);
  bool end_object();
  bool key(Json::string_t& k);
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
    if (error_.empty()) error_ = e.what();
    return false;
  }

 private:
  enum class Field { None, Type, Value, Unknown };

  template <typename Assign>
  bool TakeValue(std::string_view found, Assign assign) {
    if (depth_ != 2) return Fail(found);
    if (field_ != Field::Value) return Wrong(found);
    assign(value_);
    return true;
  }
  bool ReadType(std::string_view name);
  bool FinishEntry();
  bool Fail(std::string_view found);
  // A scalar where the entry needs another kind: drops the entry, keeps reading.
  bool Wrong(std::string_view found);
  bool Drop(std::string reason) {
    if (entryFault_.empty()) entryFault_ = std::move(reason);
    return true;
  }
  bool FailEntry(std::string_view fault) {
    if (error_.empty()) error_ = Quoted(key_) + std::string(fault);
    return false;
  }

  Entries& out_;
  std::vector<DroppedPref>& dropped_;
  std::string error_;
  std::string entryFault_;  // why the entry being read will be dropped; empty while it is fine
  int depth_ = 0;           // 0 outside, 1 inside the file's object, 2 inside an entry
  Field field_ = Field::None;
  std::string key_;
  bool haveType_ = false;
  PrefType type_ = PrefType::Int;
  RawValue value_;
};

bool PrefsReader::start_object(size_t) {
  if (depth_ == 2) return FailEntry(" holds a nested object");
  if (depth_ == 1) {
    haveType_ = false;
    value_ = RawValue{};
    field_ = Field::None;
    entryFault_.clear();
  }
  ++depth_;
  return true;
}

// For {"Lives": {"type": "int", "value": 3}} the inner brace finds depth_ at 2, so FinishEntry
// appends Lives = 3 and depth_ drops to 1; the outer brace only brings it to 0.
bool PrefsReader::end_object() {
  if (depth_ == 2 && !FinishEntry()) return false;
  --depth_;
  return true;
}

bool PrefsReader::key(Json::string_t& k) {
  if (depth_ == 1) {
    key_ = std::move(k);
    return true;
  }
  if (k == "type") {
    field_ = Field::Type;
  } else if (k == "value") {
    field_ = Field::Value;
  } else {
    field_ = Field::Unknown;
    return Drop("it has an unknown field " + Quoted(k));
  }
  return true;
}

bool PrefsReader::ReadType(std::string_view name) {
  haveType_ = true;
  if (name == "int") {
    type_ = PrefType::Int;
  } else if (name == "float") {
    type_ = PrefType::Float;
  } else if (name == "string") {
    type_ = PrefType::String;
  } else {
    return Drop("its type " + Quoted(name) + " is unknown");
  }
  return true;
}

bool PrefsReader::FinishEntry() {
  if (!haveType_) Drop("it has no \"type\"");
  if (value_.kind == RawValue::Kind::None) Drop("it has no \"value\"");
  PrefValue v;
  v.type = type_;
  bool fits = false;
  switch (type_) {
    case PrefType::Int:
      fits = ToInt(value_, v.i);
      break;
    case PrefType::Float:
      fits = ToFloat(value_, v.f);
      break;
    case PrefType::String:
      fits = value_.kind == RawValue::Kind::Text;
      v.s = std::move(value_.text);
      break;
  }
  if (!fits) Drop(std::string("the value is not a valid ") + PrefTypeName(type_));
  if (!entryFault_.empty()) {
    dropped_.push_back(DroppedPref{std::move(key_), std::move(entryFault_)});
    entryFault_.clear();
  } else {
    out_.emplace_back(std::move(key_), std::move(v));
  }
  return true;
}

// Words the fault by depth: the file's top level, an entry that is not an object, or a wrong kind
// of value inside one, such as "Lives": found a boolean as its value.
bool PrefsReader::Fail(std::string_view found) {
  if (!error_.empty()) return false;
  if (depth_ == 0) {
    error_ = "the file does not hold a JSON object";
  } else if (depth_ == 1) {
    error_ = Quoted(key_) + " is not an object with \"type\" and \"value\"";
  } else {
    error_ = Quoted(key_) + ": found " + std::string(found) +
             (field_ == Field::Type ? " as its type" : " as its value");
  }
  return false;
}

bool PrefsReader::Wrong(std::string_view found) {
  if (depth_ != 2) return Fail(found);
  if (field_ == Field::Unknown) return true;  // already dropped for the field itself
  return Drop("found " + std::string(found) +
              (field_ == Field::Type ? " as its type" : " as its value"));
}

}  // namespace

bool ParsePrefsJson(std::string_view text, Entries& out, std::vector<DroppedPref>& dropped,
                    std::string& error) {
  out.clear();
  dropped.clear();
  PrefsReader reader(out, dropped);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &reader);
  } catch (const Json::exception& e) {
    error = e.what();
    return false;
  }
  if (!ok) error = reader.Error().empty() ? "malformed JSON" : reader.Error();
  return ok;
}

}  // namespace sc
