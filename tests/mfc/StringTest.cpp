#include "mfc/String.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mfc/OleDateTime.h"
#include "mfc/Resources.h"
#include "mfc/TestIds.h"

namespace {

TEST(String, FormatsLikePrintf) {
  const std::pair<CString, const wchar_t*> cases[] = {
      {CString::Formatted(L"%d, %i, %ld%%", -7, short{8}, 9L), L"-7, 8, 9%"},
      {CString::Formatted(L"%04x%X|%x", 1033, 255, -1), L"0409FF|ffffffff"},
      {CString::Formatted(L"%05d|%-4d|%+d|%.3d|%*d", -42, 1, 2, 3, 3, 4), L"-0042|1   |+2|003|  4"},
      {CString::Formatted(L"%.08e %f %.2f %g %G", 1.5e7, 0.25, 2.675, 1e-5, 1e20),
       L"1.50000000e+07 0.250000 2.67 1e-05 1E+20"},
      {CString::Formatted(L"%s %s %.2s%c", CString(L"Größe"), L"日本", std::wstring(L"abc"), L'€'), L"Größe 日本 ab€"},
      {CString::Formatted(IDS_GREETING, L"Ada"), L"Hello, Ada"},
      // Formats come from translators too.
      {CString::Formatted(L"[%s][%s] 100%", 5), L"[][] 100%"},
  };
  for (const auto& [text, expected] : cases) EXPECT_STREQ(text, expected);
  EXPECT_EQ(CString::Formatted(L"%f", -1e308).GetLength(), 317);
}

TEST(String, MayBeItsOwnArgument) {
  CString text = L"a text too long to be stored in place";
  text.Format(L"%s/%s", text, text.Left(1));
  text += text;
  EXPECT_EQ(text.Replace(text.Mid(1, 36), L"a"), 2);
  EXPECT_STREQ(text, L"aa/aaa/a");
}

TEST(String, ClipsPositionsToTheText) {
  const CString text = L"chart";
  EXPECT_STREQ(text.Left(-1) + L'|' + text.Left(9) + L'|' + text.Right(9) + L'|' + text.Mid(9) + L'|' + text.Mid(3, 9),
               L"|chart|chart||rt");
  EXPECT_EQ(text.Find(L'c', 9), -1);
  EXPECT_STREQ(CString(L"C:\\CLIP\\POP97.CAG").TrimRight(L"\\POP97.CAG"), L"C:\\CLI");
  EXPECT_STREQ(CString(L"  ").Trim(), L"");
  EXPECT_EQ(CString(L"aa").Replace(L"", L"b"), 0);
  EXPECT_EQ(CString(L"ÄPFEL").CompareNoCase(L"äpfel"), 0);
}

TEST(String, ComesFromPointersAndResourceIds) {
  EXPECT_STREQ(CString(static_cast<const wchar_t*>(nullptr)), L"");
  EXPECT_STREQ(CString(static_cast<const char*>(nullptr)), L"");
  EXPECT_STREQ(CString("narrow"), L"narrow");
  EXPECT_STREQ(CString(MAKEINTRESOURCEW(IDS_GREETING)), L"Hello, %s");

  CString text = L"old";
  EXPECT_FALSE(text.LoadString(IDS_MISSING));
  EXPECT_TRUE(text.IsEmpty());
}

TEST(Resources, FallBackToOurOwnModule) {
  AfxSetResourceHandle(GetModuleHandleW(L"ntdll.dll"));
  EXPECT_STREQ(CString::FromResource(IDS_GREETING), L"Hello, %s");
  EXPECT_FALSE(AfxLoadResource(MAKEINTRESOURCEW(IDD_HOST), RT_DIALOG).empty());
  AfxSetResourceHandle(nullptr);
}

TEST(ParseDouble, ReadsTheLongestPrefix) {
  const struct {
    const wchar_t* text;
    double value;
    std::size_t used;
  } cases[] = {
      {L"", 0, 0},   {L"-", 0, 0},       {L"+-1", 0, 0},    {L" +1.5e3x", 1500, 7},    {L"1-2e", 1, 1},
      {L"2e", 2, 1}, {L"-.5€", -0.5, 3}, {L"1e-999", 0, 6}, {L"-1e999", -INFINITY, 6},
  };
  for (const auto& [text, value, length] : cases) {
    std::size_t used = 99;
    EXPECT_EQ(ParseDouble(text, &used), value) << text;
    EXPECT_EQ(used, length) << text;
  }
}

TEST(OleDateTime, FormatsParsesAndRefusesImpossibleDays) {
  EXPECT_STREQ(COleDateTime(2004, 2, 29, 7, 5, 0).Format(L"%d/%m/%Y %y %H:%M"), L"29/02/2004 04 07:05");
  EXPECT_EQ(COleDateTime(2003, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);

  COleDateTime moment;
  EXPECT_TRUE(moment.ParseDateTime(L"3.1.1900 12:00", 0, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)));
  EXPECT_EQ(moment.m_dt, 4.5);
  EXPECT_FALSE(moment.ParseDateTime(L"soon"));
  EXPECT_STREQ(moment.Format(L"%Y"), L"");
}

}  // namespace
