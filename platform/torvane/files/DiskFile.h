#pragma once

#include <optional>
#include <string>

#include "torvane/model/AttributeStore.h"

namespace torvane {

constexpr size_t kLargestPicture = size_t{32} << 20;
constexpr size_t kLargestChartFile = size_t{512} << 20;

/// The whole file; nothing when it cannot be read or holds more than `limit` bytes.
std::optional<Bytes> ReadDiskFile(const std::wstring& path, size_t limit);

/// Replaces or creates the file in one step, so that a failure leaves the old one.
bool WriteDiskFile(const std::wstring& path, ByteView content);

}  // namespace torvane
