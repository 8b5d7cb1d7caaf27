#pragma once

#include "presets/FilePreset.h"

/// A preset that is one file, whose title is its name.
class CStoredPreset : public CFilePreset {
 public:
  CStoredPreset(CPresetBaseDialog* owner, const CString& path);

  CString GetName() const final { return m_name; }
  /// Moves the file, if there is one. Nothing changes when that fails.
  BOOL Rename(const CString& newName) final;
  BOOL Delete() final;
  /// A preset that could not be saved is not read either: it keeps the values that only it has.
  BOOL Load(BOOL force) final;
  BOOL Save() final;

  /// Takes the values, but not the name, of another preset of the same kind.
  virtual void CopyValues(const CStoredPreset& source) = 0;

 protected:
  /// Writes a new file and only then puts it in the place of the old one.
  virtual bool Store() const;
  /// Changes nothing when it fails.
  virtual bool Read(const CString& path) = 0;
  virtual bool Write(const CString& path) const = 0;

 private:
  /// Gives the file the name's spelling, which Windows keeps from the file that was there before; where that fails,
  /// the name takes the file's.
  void MatchSpellings();

  CString m_name;
  bool m_unsaved = false;  ///< its last save failed
};
