#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

#include "mfc/String.h"

/// Files, folders and paths.
class SECFileSystem {
 public:
  static constexpr DWORD kOrdinaryFiles = FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_ARCHIVE;

  SECFileSystem() = delete;

  static BOOL FileExists(LPCWSTR path);
  static BOOL DirectoryExists(LPCWSTR path);

  /// Both lists are sorted ascending, ignoring case.
  /// The full paths of the files that match a pattern ("folder\*.bmp") and have one of the attributes.
  static std::vector<CString> GetFileList(const CString& pattern, DWORD attributes = kOrdinaryFiles);
  /// The names of a folder's sub-folders.
  static std::vector<CString> GetSubdirList(const CString& folder);

  /// Creates a folder with all that is missing above it. TRUE when it exists afterwards.
  static BOOL MakePath(LPCWSTR folder);
  static BOOL RemoveFile(LPCWSTR path);
  /// Refuses when the source is missing or the target exists.
  static BOOL RenameFile(LPCWSTR source, LPCWSTR target);

  /// Empty when the file cannot be read or is larger than `limit`.
  static std::vector<BYTE> ReadBytes(LPCWSTR path, std::size_t limit);
  /// At most `count` bytes; nothing when the file cannot be read.
  static std::optional<std::vector<BYTE>> ReadFirstBytes(LPCWSTR path, std::size_t count);
  /// An existing file is replaced only once the new one is whole.
  static BOOL WriteBytes(const CString& path, std::span<const BYTE> bytes);

  /// The parts of "C:\Data\Dawn.kvh": "C:\Data\", "Dawn" and "kvh".
  static CString GetFolder(const CString& path);
  static CString GetBaseFileName(const CString& path);
  static CString GetExtension(const CString& path);
};
