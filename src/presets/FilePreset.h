#pragma once

#include "presets/PresetObject.h"

/// A preset that is read from one file. One whose file could not be used stays damaged until it is read or stored
/// again.
class CFilePreset : public CPresetObject {
 public:
  CFilePreset(CPresetBaseDialog* owner, const CString& path) : CPresetObject(owner), m_path(path) {}

  const CString& GetPath() const { return m_path; }
  bool IsDamaged() const final { return m_damaged; }
  CString DescribeDamage() const final;

 protected:
  /// Ends every `Load`: a file that cannot be used is named to the user, once however often it is loaded. Answers
  /// `usable`.
  BOOL EndLoad(bool usable);
  /// What the file holds now is the preset's own.
  void ForgetDamage() { m_damaged = false; }
  void SetPath(const CString& path) { m_path = path; }
  /// The message that tells why the last read failed, with a %s for the file.
  virtual UINT GetReadFailureText() const;

 private:
  CString m_path;
  bool m_damaged = false;
};
