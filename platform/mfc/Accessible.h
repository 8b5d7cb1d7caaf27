#pragma once

#include <windows.h>

#include <wtypes.h>

struct tagVARIANT;

/// A second base for a window class that describes itself to screen readers. All else that they ask is answered
/// as the system would answer it.
class CAccessible {
 public:
  CAccessible(const CAccessible&) = delete;
  CAccessible& operator=(const CAccessible&) = delete;

  virtual HRESULT get_accDescription(const tagVARIANT& child, BSTR* description) = 0;

 protected:
  CAccessible() = default;
  ~CAccessible();

  /// The answer to WM_GETOBJECT.
  LRESULT AnswerGetObject(HWND window, WPARAM flags, LPARAM objectId);

 private:
  class Proxy;

  void Disconnect();

  /// Counted: a screen reader may hold it for longer than this object lives.
  Proxy* m_proxy = nullptr;
  HWND m_proxyWindow = nullptr;
};
