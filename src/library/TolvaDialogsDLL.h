#pragma once

#include <qmlocale/qmlocale.h>

#include <vector>

#include "library/Registry.h"
#include "mfc/String.h"
#include "mfc/WinApp.h"

/// The library's application object: its process-wide settings, and a profile that lives under the host's registry key.
class CTolvaDialogsDLL final : public CWinApp {
 public:
  /// Switches to the resource library of the product locale, when there is one.
  BOOL InitInstance() override;
  int ExitInstance() override;

  /// A section is the key named by the host's key path followed directly by the section's name. A value that is missing
  /// reads as the default; one that cannot be read, as 0 or as an empty text. A number may be stored as its text.
  UINT GetProfileInt(LPCWSTR section, LPCWSTR entry, int defaultValue) override;
  CString GetProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR defaultValue = nullptr) override;
  BOOL WriteProfileInt(LPCWSTR section, LPCWSTR entry, int value) override;
  BOOL WriteProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR value) override;
  /// The names of the section's values; none when it is missing.
  std::vector<CString> GetProfileEntries(LPCWSTR section);
  /// FALSE when there was no such value.
  BOOL DeleteProfileValue(LPCWSTR section, LPCWSTR entry);

  BOOL SetRegistryRoot(HKEY root, const CString& keyPath);
  /// FALSE when there is no such folder; it is kept all the same.
  BOOL SetDataFolder(const CString& folder);
  CString GetDataFolder() const { return m_dataFolder; }
  /// Without one, the library keeps no presets or templates: the folders below it would be the process's current one.
  bool HasDataFolder() const { return !m_dataFolder.IsEmpty(); }

  void SetInitialized() { m_initialized = true; }
  bool IsInitialized() const { return m_initialized; }

  /// Whether Apply erases the background of the host's window.
  void SetRedrawMode(BOOL erase) { m_redrawMode = erase; }
  BOOL GetRedrawMode() const { return m_redrawMode; }

  void EnableHelp(bool enable) { m_helpEnabled = enable; }
  bool IsHelpEnabled() const { return m_helpEnabled; }
  void SetHelpApp(CWinApp* hostApp) { m_helpApp = hostApp; }
  BOOL HasHelpApp() const { return m_helpApp != nullptr; }
  void CallHostWinHelp(DWORD_PTR helpId) const;

 private:
  /// A host may keep the settings where a user is only allowed to read them.
  BOOL OpenSection(LPCWSTR section, REGSAM access = KEY_ALL_ACCESS);
  BOOL CreateSection(LPCWSTR section);

  RMSession m_localeSession = nullptr;
  CString m_dataFolder;
  HKEY m_registryRoot = nullptr;
  CString m_registryPath;
  CRegistry m_registry{HKEY_LOCAL_MACHINE};
  CWinApp* m_helpApp = nullptr;
  bool m_initialized = false;
  BOOL m_redrawMode = FALSE;
  bool m_helpEnabled = true;
};

extern CTolvaDialogsDLL theApp;

/// Loads "<module>_res_xx.dll", or else the like-named library of the product language; null when there is neither.
HMODULE LoadLocaleResourceModule(HINSTANCE module);

/// For a host's message loop: lets the library's windows see a message first, and lets the library tidy up when idle.
BOOL FilterLibraryMessage(MSG* message);
void RunLibraryIdle();
