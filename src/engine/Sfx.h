#pragma once

#include <torvane/records.h>

#include <memory>

#include "mfc/Object.h"
#include "mfc/String.h"

/// A fill effect (a colour wash, a picture or a texture): an engine record, owned or borrowed. The wash fields and the
/// picture fields share their bytes, so only those of the record's type mean anything.
class CSfx : public CObject {
 public:
  /// Borrows the caller's record.
  explicit CSfx(SfxRecord* record);
  /// Owns a new record: a wash from red to blue.
  CSfx();
  CSfx(const CSfx&) = delete;
  CSfx& operator=(const CSfx&) = delete;

  void Assign(const CSfx& other);
  BOOL IsEqual(const CSfx& other) const;
  SfxRecord* GetRecord() { return m_record; }
  const SfxRecord* GetRecord() const { return m_record; }
  std::unique_ptr<SfxRecord> CopyRecord() const;

  short GetType() const { return m_record->type; }
  void SetType(int type) { m_record->type = static_cast<short>(type); }

  // A wash.

  COLORREF GetStartColor() const;
  void SetStartColor(COLORREF color);
  COLORREF GetEndColor() const;
  void SetEndColor(COLORREF color);
  short GetOffsetX() const { return m_record->wash.offsetX; }
  void SetOffsetX(int offset) { m_record->wash.offsetX = static_cast<short>(offset); }
  short GetOffsetY() const { return m_record->wash.offsetY; }
  void SetOffsetY(int offset) { m_record->wash.offsetY = static_cast<short>(offset); }
  short GetAngle() const { return m_record->wash.angle; }
  void SetAngle(int angle) { m_record->wash.angle = static_cast<short>(angle); }
  short GetStep() const { return m_record->wash.step; }
  void SetStep(int step) { m_record->wash.step = static_cast<short>(step); }
  short GetScale() const { return m_record->wash.scale; }
  void SetScale(int scale) { m_record->wash.scale = static_cast<short>(scale); }
  short GetWashType() const { return m_record->wash.washType; }
  void SetWashType(int washType) { m_record->wash.washType = static_cast<short>(washType); }

  // A picture or a texture.

  short GetPictureMode() const { return m_record->picture.placement; }
  void SetPictureMode(int placement) { m_record->picture.placement = static_cast<short>(placement); }
  /// In the engine's code, which is not that of the preset dialogs.
  short GetFlip() const { return m_record->picture.flip; }
  void SetFlip(int flip) { m_record->picture.flip = static_cast<short>(flip); }
  void GetFileName(CString* path) const;
  /// A path that does not fit is cut short.
  void SetFileName(const CString& path);

 private:
  std::unique_ptr<SfxRecord> m_owned;  ///< null when the record is borrowed
  SfxRecord* m_record;
};
