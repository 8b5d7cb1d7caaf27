#pragma once

class CArchive;

/// The root of the polymorphic classes: anything that can be stored in an archive.
class CObject {
 public:
  virtual ~CObject() = default;

  /// Stores the object into `archive` or loads it from there, as `CArchive::IsStoring` says.
  virtual void Serialize(CArchive& /*archive*/) {}

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};
