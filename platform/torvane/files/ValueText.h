#pragma once

#include "torvane/files/Tokens.h"
#include "torvane/model/AttributeInfo.h"

namespace torvane {

/// One token for each field of an attribute's value, but none for the zeros at its end.
void WriteValue(TokenWriter& writer, const AttributeInfo& attribute, ByteView value);

/// The rest of the line as a value of the attribute.
Bytes ReadValue(TokenReader& reader, const AttributeInfo& attribute);

}  // namespace torvane
