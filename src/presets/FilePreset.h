#pragma once

#include "presets/PresetObject.h"

/// The message for a file that could not be used: the text that says why, then the file on a line of its own.
CString DescribeFileFailure(UINT text, const CString& path);

/// A preset that is read from one file. One whose file could not be used stays damaged until it is read or stored
/// again.
class CFilePreset : public CPresetObject {
 public:
  CFilePreset(CPresetBaseDialog* owner, const CString& path) : CPresetObject(owner), m_path(path) {}

  const CString& GetPath() const { return m_path; }
  bool IsDamaged() const final { return m_damaged; }
  CString DescribeDamage() const final;

 protected:
  /// Ends every `Load` of a preset whose values come from its file: one that cannot be used is damaged, and named to
  /// the user. Answers `usable`.
  BOOL EndLoad(bool usable);
  /// Names the file to the user, once however often it is loaded.
  void ReportReadFailure() const;
  /// What the file holds now is the preset's own.
  void ForgetDamage() { m_damaged = false; }
  void SetPath(const CString& path) { m_path = path; }
  /// The message that tells why the last read failed.
  virtual UINT GetReadFailureText() const;

 private:
  CString m_path;
  bool m_damaged = false;
};
