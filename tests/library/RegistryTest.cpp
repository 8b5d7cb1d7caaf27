#include "library/Registry.h"

#include "mfc/Geometry.h"
#include "support/LibraryTest.h"

namespace {

class Registry : public test::LibraryTest {
 protected:
  Registry() { m_registry.CreateKey(HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str()); }

  CRegistry m_registry{HKEY_CURRENT_USER};
};

TEST_F(Registry, VerifyingAMissingKeyKeepsTheCurrentOne) {
  m_registry.WriteInt(L"Count", 1);
  EXPECT_FALSE(m_registry.VerifySubKey(L"Missing"));
  EXPECT_EQ(m_registry.GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(m_registry.VerifyValue(L"Count"));
  EXPECT_TRUE(m_registry.DeleteValue(L"Count"));
  EXPECT_FALSE(m_registry.VerifyValue(L"Count"));
  EXPECT_TRUE(m_registry.DeleteKey(HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str()));
  EXPECT_FALSE(m_registry.Open(HKEY_CURRENT_USER, m_sandbox.KeyPath().c_str()));
}

TEST_F(Registry, PointsAndRectanglesAreArraysOfFive) {
  m_registry.WriteRect(L"Rect", {1, -2, 3, 4});
  m_registry.WritePoint(L"Point", {-5, 6});
  CRect rect;
  CPoint point;
  CDWordArray stored;
  EXPECT_TRUE(m_registry.ReadRect(L"Rect", &rect) && m_registry.ReadPoint(L"Point", &point));
  EXPECT_EQ(m_registry.GetLastType(), CRegistry::kPoint);
  EXPECT_TRUE(rect == CRect(1, -2, 3, 4) && point == CPoint(-5, 6));
  m_registry.ReadDWordArray(L"Rect", stored);
  EXPECT_EQ(stored, (CDWordArray{static_cast<DWORD>(-2), 4, 1, 3, 0}));
}

TEST_F(Registry, AnArrayKeepsAllThatWasLoaded) {
  CStringArray written{L"one", CString(L'x', 9000), L""};
  CStringArray read{L"earlier"};
  m_registry.WriteStringArray(L"Texts", written);
  EXPECT_TRUE(m_registry.ReadStringArray(L"Texts", read));
  EXPECT_EQ(read, written);
}

TEST_F(Registry, ADamagedValueLeavesTheOutValueAlone) {
  struct Pair : CObject {
    void Serialize(CArchive& archive) override {
      archive.IsStoring() ? archive << first << second : archive >> first >> second;
    }
    int first = 1;
    int second = 2;
  } pair;
  CByteArray threeBytes{7, 8, 9};
  m_registry.WriteByteArray(L"Bytes", threeBytes);
  m_registry.WriteInt(L"Number", 0);
  CDWordArray twoNumbers{1, 2};
  m_registry.WriteDWordArray(L"Two", twoNumbers);

  CDWordArray array{42};
  CPoint point(1, 1);
  EXPECT_FALSE(m_registry.ReadDWordArray(L"Bytes", array));
  EXPECT_FALSE(m_registry.ReadDWordArray(L"Number", array));
  EXPECT_FALSE(m_registry.ReadPoint(L"Two", &point));
  EXPECT_FALSE(m_registry.ReadObject(L"Bytes", pair));
  EXPECT_EQ(array, CDWordArray{42});
  EXPECT_EQ(point.y, 1);
  EXPECT_EQ(pair.first, 1);
}

TEST_F(Registry, AKeyThatTheUserMayOnlyReadCanBeOpenedForReading) {
  const std::wstring path = m_sandbox.KeyPath() + L"Machine";
  RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), L"Path", REG_SZ, L"C:\\Office", sizeof L"C:\\Office");
  m_sandbox.MakeReadOnlyKey(L"Machine");

  CRegistry registry(HKEY_CURRENT_USER);
  EXPECT_TRUE(registry.VerifyKey(HKEY_CURRENT_USER, path.c_str()));
  EXPECT_FALSE(registry.Open(HKEY_CURRENT_USER, path.c_str()));
  EXPECT_EQ(registry.GetLastError(), ERROR_ACCESS_DENIED);
  ASSERT_TRUE(registry.Open(HKEY_CURRENT_USER, path.c_str(), KEY_READ));
  CString text;
  EXPECT_TRUE(registry.ReadString(L"Path", text));
  EXPECT_EQ(text, L"C:\\Office");
  EXPECT_FALSE(registry.WriteString(L"Path", L"D:\\Office"));
}

}  // namespace
