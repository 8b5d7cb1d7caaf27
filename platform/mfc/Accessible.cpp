/*
 * Answers accessibility requests for a window's client area with a COM proxy, which asks the
 * owning CAccessible for the description and forwards the other IAccessible and IDispatch calls to
 * the system's standard object. AnswerGetObject creates the proxy on demand and reuses it while
 * the window stays the same. Disconnect, which the destructor runs too, cuts the proxy's link to
 * its owner and gives up the owner's reference. A proxy that a client still holds then answers
 * description requests with CO_E_OBJNOTCONNECTED.
 */
#include "mfc/Accessible.h"

#include <oleacc.h>

#include <utility>

/// The system's accessible object for a window, but for the description.
class CAccessible::Proxy final : public IAccessible {
 public:
  /// Takes over the reference to `standard`.
  Proxy(CAccessible* owner, IAccessible* standard) : m_owner(owner), m_standard(standard) {}
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;
  ~Proxy() { m_standard->Release(); }

  void ForgetOwner() { m_owner = nullptr; }

  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch, and that from IUnknown, so one pointer serves all three.
    // Any other interface is refused with a null result instead of being passed to the standard
    // object, which would answer with an identity of its own.
    const bool known = id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible);
    *object = known ? this : nullptr;
    if (known) AddRef();
    return known ? S_OK : E_NOINTERFACE;
  }

  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_references); }

  STDMETHODIMP_(ULONG) Release() override {
    // The count is kept in a local because the members are gone after the delete.
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
    // A C++ exception must not cross the COM boundary, so one from the owner becomes a failure
    // code.
    try {
      return m_owner ? m_owner->get_accDescription(child, description) : CO_E_OBJNOTCONNECTED;
    } catch (...) {
      return E_FAIL;
    }
  }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return m_standard->GetTypeInfoCount(count); }
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return m_standard->GetTypeInfo(index, locale, info);
  }
  STDMETHODIMP GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* members) override {
    return m_standard->GetIDsOfNames(id, names, count, locale, members);
  }
  STDMETHODIMP Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                      EXCEPINFO* failure, UINT* badArgument) override {
    return m_standard->Invoke(member, id, locale, flags, arguments, result, failure, badArgument);
  }
  STDMETHODIMP get_accParent(IDispatch** parent) override { return m_standard->get_accParent(parent); }
  STDMETHODIMP get_accChildCount(LONG* count) override { return m_standard->get_accChildCount(count); }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override {
    return m_standard->get_accChild(child, object);
  }
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override { return m_standard->get_accName(child, name); }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override { return m_standard->get_accValue(child, value); }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override { return m_standard->get_accRole(child, role); }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override { return m_standard->get_accState(child, state); }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override { return m_standard->get_accHelp(child, help); }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return m_standard->get_accHelpTopic(file, child, topic);
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return m_standard->get_accKeyboardShortcut(child, keys);
  }
  STDMETHODIMP get_accFocus(VARIANT* child) override { return m_standard->get_accFocus(child); }
  STDMETHODIMP get_accSelection(VARIANT* children) override { return m_standard->get_accSelection(children); }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return m_standard->get_accDefaultAction(child, action);
  }
  STDMETHODIMP accSelect(LONG flags, VARIANT child) override { return m_standard->accSelect(flags, child); }
  STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return m_standard->accLocation(left, top, width, height, child);
  }
  STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return m_standard->accNavigate(direction, start, end);
  }
  STDMETHODIMP accHitTest(LONG x, LONG y, VARIANT* child) override { return m_standard->accHitTest(x, y, child); }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override { return m_standard->accDoDefaultAction(child); }
  STDMETHODIMP put_accName(VARIANT child, BSTR name) override { return m_standard->put_accName(child, name); }
  STDMETHODIMP put_accValue(VARIANT child, BSTR value) override { return m_standard->put_accValue(child, value); }

 private:
  // Not counted; null once the owner has disconnected.
  CAccessible* m_owner;
  IAccessible* m_standard;
  // Starts at 1 for the reference that CAccessible keeps in m_proxy; those of clients come on top.
  LONG m_references = 1;
};

CAccessible::~CAccessible() { Disconnect(); }

LRESULT CAccessible::AnswerGetObject(HWND window, WPARAM flags, LPARAM objectId) {
  // The id is a negative 32-bit number that may arrive without its sign extended in a 64-bit
  // LPARAM, hence the cast before comparing.
  if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
  // The standard object is bound to the window it was created for, so another window needs a new
  // proxy. On the first call there is none yet, and Disconnect does nothing.
  if (std::exchange(m_proxyWindow, window) != window) Disconnect();
  if (!m_proxy) {
    IAccessible* standard = nullptr;
    // On failure m_proxy stays null, so the next request tries again.
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_PPV_ARGS(&standard)))) return 0;
    m_proxy = new Proxy(this, standard);
  }
  // The result carries its own hold on the proxy; the reference in m_proxy stays with this object.
  return LresultFromObject(__uuidof(IAccessible), flags, m_proxy);
}

void CAccessible::Disconnect() {
  if (!m_proxy) return;
  // Comes first, so that no description call can reach the owner through the proxy while it is
  // being disconnected or afterwards.
  m_proxy->ForgetOwner();
  // Other processes must not call into this module once it may be unloaded.
  CoDisconnectObject(m_proxy, 0);
  std::exchange(m_proxy, nullptr)->Release();
}
