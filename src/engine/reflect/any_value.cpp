/*
 * Tells the reflection how to read, write and copy an `AnyValue`, and converts one to a type on
 * request. It holds a record, a value of a known type or plain JSON, and writing and converting
 * look for them in that order.
 */
#include "engine/reflect/any_value.h"

#include "engine/reflect/reflect.h"

namespace tide {

const TypeInfo& TypeOfImpl<AnyValue>::Get() {
  const auto read = [](AnyValue& value, const Json& json, JsonReader& reader) {
    if (!reader.settings().typeNames || !json.Contains("$type")) {
      value = AnyValue(json);
      return;
    }
    Ref<Record> record;
    reader.Read(json, record);
    value = record;
  };
  const auto write = [](const AnyValue& value, JsonWriter& writer) {
    if (value.object_) return writer.WriteObject(*value.object_, Object::StaticType());
    value.value_ ? writer.Write(*value.type_, value.value_.get()) : writer.Write(value.json_);
  };
  static const TypeInfo& info = [&]() -> const TypeInfo& {
    TypeInfo& type = DefineLeaf<AnyValue>("value", read, write);
    type.assign = [](void* to, const void* from) {
      const auto& source = *static_cast<const AnyValue*>(from);
      AnyValue copy = source;
      // A plain copy shares the record and the value by reference, so both are made anew here. The
      // target is assigned last, from a finished copy.
      copy.object_ = DeepCopy(source.object_);
      if (source.value_) {
        copy.value_ = source.type_->make();
        CopyValue(*source.type_, copy.value_.get(), source.value_.get());
      }
      *static_cast<AnyValue*>(to) = copy;
    };
    return type;
  }();
  return info;
}

void AnyValue::ConvertTo(const TypeInfo& type, void* result) const {
  if (object_ && type.setObject) {
    // The target gets the held record itself, not a copy.
    if (!type.setObject(result, object_.get())) throw FormatError("The value is a " + object_->className());
  } else if (object_ || value_) {
    // A held value reaches another type by way of its JSON text.
    JsonReader().Read(Json::Parse(ToJson(*this)), type, result);
  } else {
    JsonReader().Read(json_, type, result);
  }
}

std::string AnyValue::ToString() const { return json_.isText() ? json_.AsText() : ToJson(*this); }

}  // namespace tide
