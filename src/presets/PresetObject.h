#pragma once

#include "mfc/Geometry.h"
#include "mfc/String.h"

class CDC;
class CPresetBaseDialog;

/// One preset of any kind. A kind that stores nothing keeps the operations that do nothing.
class CPresetObject {
 public:
  explicit CPresetObject(CPresetBaseDialog* owner) : m_owner(owner) {}
  virtual ~CPresetObject() = default;
  CPresetObject(const CPresetObject&) = delete;
  CPresetObject& operator=(const CPresetObject&) = delete;

  virtual CString GetName() const = 0;
  /// Takes the place of whatever is stored under the new name.
  virtual BOOL Rename(const CString& /*newName*/) { return TRUE; }
  /// Removes what the preset stores.
  virtual BOOL Delete() { return TRUE; }
  /// May be called while painting, so it shows no message; see `CPresetBaseDialog::ReportLater`.
  virtual BOOL Load(BOOL force) = 0;
  virtual BOOL Unload() { return TRUE; }
  virtual BOOL Save() { return TRUE; }
  /// The preset is loaded, or has failed to load.
  virtual void Draw(CDC* dc, const CRect& rect) = 0;
  virtual void Hook(INT_PTR /*first*/, INT_PTR /*second*/, INT_PTR /*third*/) {}

  /// Its file did not load, so its values are stand-ins, which must reach neither the chart nor a file.
  virtual bool IsDamaged() const { return false; }
  /// Whether the user's edits give a damaged preset values of its own, which may then be used.
  virtual bool IsMadeGoodByEdits() const { return true; }
  /// For a damaged preset, which file cannot be used, and why.
  virtual CString DescribeDamage() const { return {}; }
  /// Whether `Save` stores all that its file holds. If not, the only way to rename it is to move the file.
  virtual bool CanBeRewritten() const { return !IsDamaged(); }

 protected:
  CPresetBaseDialog* m_owner;
};
