#include "library/TolvaDialogsDLL.h"

#include <utility>

#include "library/ModuleVersion.h"
#include "toolkit/FileSystem.h"

CTolvaDialogsDLL theApp;

namespace {

constexpr int kLocaleSessionVersion = 1;
constexpr LPCWSTR kAnyLanguageCode = L"xx";
constexpr std::wstring_view kModuleExtension = L".dll";

// The profile keeps no key open between calls.
class KeyCloser {
 public:
  explicit KeyCloser(CRegistry& registry) : m_registry(registry) {}
  ~KeyCloser() { m_registry.Close(); }
  KeyCloser(const KeyCloser&) = delete;
  KeyCloser& operator=(const KeyCloser&) = delete;

 private:
  CRegistry& m_registry;
};

}  // namespace

BOOL CTolvaDialogsDLL::InitInstance() {
  if (!m_localeSession) m_localeSession = RMInitResMgrSession(AfxGetInstanceHandle(), 0, 0, kLocaleSessionVersion);
  if (HINSTANCE resources = RMGetResDLLInstance(m_localeSession, GetProductLocale())) AfxSetResourceHandle(resources);
  return TRUE;
}

int CTolvaDialogsDLL::ExitInstance() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (m_localeSession) RMTermResMgrSession(std::exchange(m_localeSession, nullptr));
  return CWinApp::ExitInstance();
}

UINT CTolvaDialogsDLL::GetProfileInt(LPCWSTR section, LPCWSTR entry, int defaultValue) {
  const KeyCloser closer(m_registry);
  if (!OpenSection(section, KEY_READ) || !m_registry.VerifyValue(entry)) return defaultValue;
  int value = 0;
  m_registry.ReadInt(entry, &value);
  return value;
}

CString CTolvaDialogsDLL::GetProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR defaultValue) {
  const KeyCloser closer(m_registry);
  if (!OpenSection(section, KEY_READ) || !m_registry.VerifyValue(entry)) return defaultValue;
  CString value;
  m_registry.ReadString(entry, value);
  return value;
}

BOOL CTolvaDialogsDLL::WriteProfileInt(LPCWSTR section, LPCWSTR entry, int value) {
  const KeyCloser closer(m_registry);
  return CreateSection(section) && m_registry.WriteInt(entry, value);
}

BOOL CTolvaDialogsDLL::WriteProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR value) {
  const KeyCloser closer(m_registry);
  return CreateSection(section) && m_registry.WriteString(entry, value);
}

std::vector<CString> CTolvaDialogsDLL::GetProfileEntries(LPCWSTR section) {
  const KeyCloser closer(m_registry);
  std::vector<CString> names;
  if (OpenSection(section, KEY_READ)) m_registry.GetValueNames(names);
  return names;
}

BOOL CTolvaDialogsDLL::DeleteProfileValue(LPCWSTR section, LPCWSTR entry) {
  const KeyCloser closer(m_registry);
  return OpenSection(section) && m_registry.DeleteValue(entry);
}

BOOL CTolvaDialogsDLL::SetRegistryRoot(HKEY root, const CString& keyPath) {
  m_registryRoot = root;
  m_registryPath = keyPath;
  const KeyCloser closer(m_registry);
  if (!m_registry.VerifyKey(root, keyPath)) m_registry.CreateKey(root, keyPath);
  return TRUE;
}

BOOL CTolvaDialogsDLL::SetDataFolder(const CString& folder) {
  m_dataFolder = folder;
  return !folder.IsEmpty() && SECFileSystem::DirectoryExists(folder);
}

void CTolvaDialogsDLL::CallHostWinHelp(DWORD_PTR helpId) const {
  if (m_helpApp) m_helpApp->WinHelp(helpId, HELP_CONTEXT);
}

BOOL CTolvaDialogsDLL::OpenSection(LPCWSTR section, REGSAM access) {
  return m_registry.Open(m_registryRoot, m_registryPath + section, access);
}

BOOL CTolvaDialogsDLL::CreateSection(LPCWSTR section) {
  return OpenSection(section) || m_registry.CreateKey(m_registryRoot, m_registryPath + section);
}

HMODULE LoadLocaleResourceModule(HINSTANCE module) {
  const CString path = GetModulePath(module);
  const CString stem = path.Left(path.GetLength() - static_cast<int>(kModuleExtension.size()));
  const auto load = [&stem](LPCWSTR code) { return LoadLibraryW(stem + L"_res_" + code + kModuleExtension.data()); };
  const HMODULE forAnyLanguage = load(kAnyLanguageCode);
  return forAnyLanguage ? forAnyLanguage : load(RMLangIDToLangCode(LANGIDFROMLCID(GetProductLocale())));
}

BOOL FilterLibraryMessage(MSG* message) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return theApp.PreTranslateMessage(message);
}

void RunLibraryIdle() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  try {
    LONG count = 0;
    while (theApp.OnIdle(count)) ++count;
  } catch (const std::exception&) {
    // Idle work can wait for the next call.
  }
}
