#include "torvane/files/ValueText.h"

#include <algorithm>
#include <climits>

namespace torvane {
namespace {

size_t FieldSize(const FieldRun& run) { return run.type == FieldType::Text ? run.Size() : run.UnitSize(); }

void WriteField(TokenWriter& writer, FieldType type, ByteView field) {
  switch (type) {
    case FieldType::Byte: writer.Integer(field.front()); break;
    case FieldType::Short: writer.Integer(ValueOf<short>(field)); break;
    case FieldType::Int: writer.Integer(ValueOf<int32_t>(field)); break;
    case FieldType::Double: writer.Real(ValueOf<double>(field)); break;
    case FieldType::Color: writer.Color(ValueOf<EngineColor>(field)); break;
    case FieldType::Text: {
      // Whatever lies behind the terminator is kept too: clients compare records byte by byte.
      std::wstring text(field.size() / sizeof(wchar_t), L'\0');
      std::memcpy(text.data(), field.data(), field.size());
      text.erase(text.find_last_not_of(L'\0') + 1);
      writer.Text(text);
      break;
    }
  }
}

void ReadField(TokenReader& reader, FieldType type, std::span<unsigned char> field) {
  const auto put = [field](const auto& value) { std::memcpy(field.data(), &value, sizeof value); };
  switch (type) {
    case FieldType::Byte: return put(static_cast<unsigned char>(reader.Integer(0, UCHAR_MAX)));
    case FieldType::Short: return put(static_cast<short>(reader.Integer(SHRT_MIN, SHRT_MAX)));
    case FieldType::Int: return put(static_cast<int32_t>(reader.Integer(INT32_MIN, INT32_MAX)));
    case FieldType::Double: return put(reader.Real());
    case FieldType::Color: return put(reader.Color());
    case FieldType::Text: {
      const std::wstring text = reader.Text(field.size() / sizeof(wchar_t));
      std::memcpy(field.data(), text.data(), text.size() * sizeof(wchar_t));
    }
  }
}

/// Calls `visit(type, offset, size)` for one field after the other, for as long as it answers true.
template <class Visit>
void ForEachField(ValueLayout layout, Visit visit) {
  size_t offset = 0;
  for (const FieldRun& run : layout) {
    for (const size_t end = offset + run.Size(); offset < end; offset += FieldSize(run)) {
      if (!visit(run.type, offset, FieldSize(run))) return;
    }
  }
}

}  // namespace

void WriteValue(TokenWriter& writer, const AttributeInfo& attribute, ByteView value) {
  ForEachField(attribute.LayoutFor(ValueOf<short>(value)), [&](FieldType type, size_t offset, size_t size) {
    WriteField(writer, type, value.subspan(offset, size));
    return std::ranges::any_of(value.subspan(offset + size), std::identity());
  });
}

Bytes ReadValue(TokenReader& reader, const AttributeInfo& attribute) {
  TokenReader ahead = reader;
  const auto effectType = static_cast<short>(attribute.isEffect ? ahead.Integer(SHRT_MIN, SHRT_MAX) : 0);

  Bytes value(attribute.size);
  ForEachField(attribute.LayoutFor(effectType), [&](FieldType type, size_t offset, size_t size) {
    ReadField(reader, type, std::span(value).subspan(offset, size));
    return !reader.AtLineEnd();
  });
  return value;
}

}  // namespace torvane
