#include "mfc/Wnd.h"

#include <gtest/gtest.h>

#include "mfc/DC.h"
#include "mfc/ListControls.h"
#include "mfc/ToolBar.h"
#include "support/Colors.h"

namespace {

constexpr UINT kControlId = 10;
constexpr UINT kFirstRangeId = 20;
constexpr UINT kLastRangeId = 22;
constexpr CRect kBounds(0, 0, 100, 100);

// Writes down what it hears.
class CListener : public CWnd {
 public:
  CString heard;

 protected:
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map{CWnd::GetMessageMap(),
                                {
                                    on::Create(&CListener::OnCreate),
                                    on::ClickedRange(kFirstRangeId, kLastRangeId, &CListener::OnRange),
                                    on::Notify(NM_CLICK, kControlId, &CListener::OnClick),
                                    on::MouseMove(&CListener::OnMouseMove),
                                    on::HScroll(&CListener::OnHScroll),
                                }};
    return map;
  }

 private:
  int OnCreate(CREATESTRUCTW* creation) {
    heard += creation->lpszName;
    return 0;
  }
  void OnRange(UINT id) { heard += CString::Formatted(L" range %d", id); }
  void OnClick(NMHDR*, LRESULT*) { heard += L" click"; }
  void OnMouseMove(UINT, CPoint point) { heard += CString::Formatted(L" at %d,%d", point.x, point.y); }
  void OnHScroll(UINT, UINT position, CWnd*) { heard += CString::Formatted(L" to %d", static_cast<int>(position)); }
};

class CDerivedListener final : public CListener {
 public:
  CDerivedListener() { CreateEx(0, nullptr, L"created", WS_POPUP, kBounds, nullptr); }

 private:
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map{CListener::GetMessageMap(), {on::Clicked(kFirstRangeId, &CDerivedListener::OnFirst)}};
    return map;
  }
  void OnFirst() { heard += L" first"; }
};

class CReflectingControl final : public CStatic {
 public:
  BOOL swallows = FALSE;

 private:
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map{CStatic::GetMessageMap(),
                                {on::ReflectedNotify(NM_CLICK, &CReflectingControl::OnClick)}};
    return map;
  }
  BOOL OnClick(NMHDR*, LRESULT* result) {
    *result = TRUE;
    return swallows;
  }
};

TEST(MessageMap, UnpacksMessagesForTheMostDerivedEntry) {
  CDerivedListener window;
  for (UINT id = kFirstRangeId - 1; id <= kLastRangeId + 1; ++id) window.SendMessage(WM_COMMAND, id);
  window.SendMessage(WM_COMMAND, MAKEWPARAM(kLastRangeId, EN_CHANGE));
  window.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-3, 4));
  window.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, -5));
  EXPECT_STREQ(window.heard, L"created first range 21 range 22 at -3,4 to -5");
}

TEST(MessageMap, AControlHearsItsOwnNotificationFirst) {
  CDerivedListener parent;
  CReflectingControl control;
  control.Create(L"", 0, kBounds, &parent, kControlId);

  for (BOOL swallows : {FALSE, TRUE}) {
    parent.heard.Empty();
    control.swallows = swallows;
    EXPECT_EQ(control.SendNotifyToParent(NM_CLICK), TRUE);
    EXPECT_STREQ(parent.heard, swallows ? L"" : L" click");
  }
}

TEST(Wnd, DestroysWhatItCreatedAndLetsGoOfWhatItSubclassed) {
  HWND created = nullptr;
  HWND subclassed = nullptr;
  {
    CDerivedListener parent;
    created = parent.m_hWnd;
    subclassed = CreateWindowW(WC_EDITW, L"kept", WS_CHILD, 0, 0, 9, 9, created, nullptr, nullptr, nullptr);
    {
      CEdit edit;
      ASSERT_TRUE(edit.SubclassWindow(subclassed));
      EXPECT_EQ(CWnd::FromHandle(subclassed), &edit);
      // A later subclass, such as a tooltip's, must go on working.
      SetWindowSubclass(
          subclassed,
          [](HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
            return DefSubclassProc(window, message, wParam, lParam);
          },
          0, 0);
    }
    EXPECT_EQ(CWnd::FromHandlePermanent(subclassed), nullptr);
    EXPECT_STREQ(CWnd(subclassed).GetWindowText(), L"kept");
  }
  EXPECT_FALSE(IsWindow(created));
}

TEST(Controls, ListsKeepTextsAndDataTogetherWhenSorted) {
  CDerivedListener parent;
  CComboBox combo;
  combo.Create(CBS_DROPDOWNLIST | CBS_SORT, kBounds, &parent, kControlId);
  combo.AddString(L"pie", 4);
  combo.AddString(L"bar", 2);

  const CComboBox same = parent.Item<CComboBox>(kControlId);
  EXPECT_STREQ(same.GetText(same.FindItemData(4)), L"pie");
  EXPECT_STREQ(same.GetText(2), L"");
  EXPECT_EQ(parent.Item<CComboBox>(kControlId + 1).FindItemData(0), -1);
}

TEST(Controls, AToolBarMeasuresItsButtonsAndKeepsTheirState) {
  CDerivedListener parent;
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&parent));
  constexpr CToolBar::Button kButtons[] = {
      {1, BTNS_CHECK}, {ID_SEPARATOR, BTNS_SEP}, {2, BTNS_CHECKGROUP}, {3, BTNS_CHECKGROUP}};
  bar.SetButtons(kButtons);
  for (UINT command : {1, 2, 3}) bar.CheckButton(command);

  EXPECT_TRUE(bar.IsButtonChecked(1));
  EXPECT_FALSE(bar.IsButtonChecked(2));
  CRect last;
  bar.SendPointer(TB_GETITEMRECT, 3, &last);
  EXPECT_GE(bar.CalcFixedLayout().cx, last.right);
}

TEST(Gdi, ObjectsAreDeletedOnceTheirSelectionEnds) {
  HBITMAP handle = nullptr;
  {
    const CClientDC screen(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(screen, 3, 3);
    handle = bitmap;
    CMemoryDC dc(&screen, bitmap);
    const HGDIOBJ firstPen = GetCurrentObject(dc, OBJ_PEN);
    {
      const CPen pen(PS_SOLID, 1, test::kPureRed);
      const ScopedSelection selection(dc, pen);
      EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.GetSafeHandle());
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), firstPen);

    dc.Draw3dRect(CRect(0, 0, 3, 3), test::kPureRed, test::kPureBlue);
    EXPECT_EQ(dc.GetPixel(0, 0), test::kPureRed);
    EXPECT_EQ(dc.GetPixel(2, 0), test::kPureBlue);
    EXPECT_EQ(dc.GetPixel(0, 2), test::kPureBlue);
  }
  EXPECT_EQ(GetObjectType(handle), 0u);
}

}  // namespace
