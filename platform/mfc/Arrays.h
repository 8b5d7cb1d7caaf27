#pragma once

#include <initializer_list>
#include <vector>

#include "mfc/Archive.h"
#include "mfc/Object.h"

/// An array that can be archived; for mere storage use std::vector.
template <class Element>
class CArchivedArray : public CObject {
 public:
  CArchivedArray() = default;
  CArchivedArray(std::initializer_list<Element> elements) : m_elements(elements) {}

  int GetSize() const { return static_cast<int>(m_elements.size()); }
  void Add(const Element& element) { m_elements.push_back(element); }

  auto begin() const { return m_elements.begin(); }
  auto end() const { return m_elements.end(); }

  bool operator==(const CArchivedArray& other) const { return m_elements == other.m_elements; }

  /// The count, then the elements. A load that fails leaves the array as it was.
  void Serialize(CArchive& archive) override {
    if (archive.IsStoring()) {
      archive.WriteCount(m_elements.size());
      for (const Element& element : m_elements) archive << element;
    } else {
      std::vector<Element> loaded(archive.ReadCount());
      for (Element& element : loaded) archive >> element;
      m_elements = std::move(loaded);
    }
  }

 private:
  std::vector<Element> m_elements;
};

using CByteArray = CArchivedArray<BYTE>;
using CWordArray = CArchivedArray<WORD>;
using CDWordArray = CArchivedArray<DWORD>;
using CStringArray = CArchivedArray<CString>;
