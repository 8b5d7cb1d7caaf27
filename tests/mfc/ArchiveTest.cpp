#include <gtest/gtest.h>

#include "mfc/Arrays.h"

namespace {

std::vector<BYTE> Store(CObject& object) {
  CMemFile file;
  CArchive archive(&file, CArchive::store);
  object.Serialize(archive);
  return {file.GetBytes().begin(), file.GetBytes().end()};
}

void Load(CObject& object, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes);
  CArchive archive(&file, CArchive::load);
  object.Serialize(archive);
}

TEST(Archive, StoresACountAndThenTheElements) {
  CDWordArray numbers{1, 0x01020304};
  EXPECT_EQ(Store(numbers), (std::vector<BYTE>{2, 0, 1, 0, 0, 0, 4, 3, 2, 1}));
}

TEST(Archive, KeepsStringsOnBothSidesOfTheLongCount) {
  CStringArray stored{L"", L"Größe", CString(L'a', 0xFFFE), CString(L'b', 0xFFFF)};
  CStringArray loaded{L"replaced"};
  Load(loaded, Store(stored));
  EXPECT_TRUE(loaded == stored);
}

TEST(Archive, DamagedDataLeavesTheArrayAlone) {
  const std::vector<BYTE> damaged[] = {{}, {1}, {2, 0, 1, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}};
  for (const auto& bytes : damaged) {
    CDWordArray numbers{7};
    EXPECT_THROW(Load(numbers, bytes), CArchiveException);
    EXPECT_TRUE(numbers == CDWordArray{7});
  }
}

}  // namespace
