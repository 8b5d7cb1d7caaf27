/*
 * Gives typed access to a fill effect record, converting colours to and from the engine's shifted
 * form and the file name to and from a fixed array. All access goes through m_record, which points
 * to the caller's record or to the one in m_owned, so a setter on a borrowed record changes the
 * caller's data at once.
 */
#include "engine/Sfx.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/EngineColors.h"

namespace {

constexpr COLORREF kDefaultStartColor = RGB(255, 0, 0);
constexpr COLORREF kDefaultEndColor = RGB(0, 0, 255);

}  // namespace

CSfx::CSfx(SfxRecord* record) : m_record(record) {}

// m_record takes its pointer from m_owned, so m_owned must stay declared first in the class.
CSfx::CSfx() : m_owned(std::make_unique<SfxRecord>()), m_record(m_owned.get()) {
  // Records are compared byte by byte, so the part that a wash does not use must be zero too.
  std::memset(m_record, 0, sizeof *m_record);
  SetType(SFX_WASH);
  SetWashType(WASH_LINEAR);
  SetStartColor(kDefaultStartColor);
  SetEndColor(kDefaultEndColor);
}

// Copies the contents and not the pointer: each object keeps its own record, and a borrowed one is
// overwritten in place.
void CSfx::Assign(const CSfx& other) { *m_record = *other.m_record; }

BOOL CSfx::IsEqual(const CSfx& other) const { return std::memcmp(m_record, other.m_record, sizeof *m_record) == 0; }

std::unique_ptr<SfxRecord> CSfx::CopyRecord() const { return std::make_unique<SfxRecord>(*m_record); }

COLORREF CSfx::GetStartColor() const { return FromShiftedColor(m_record->wash.startColor); }

void CSfx::SetStartColor(COLORREF color) { m_record->wash.startColor = ToShiftedColor(color); }

COLORREF CSfx::GetEndColor() const { return FromShiftedColor(m_record->wash.endColor); }

void CSfx::SetEndColor(COLORREF color) { m_record->wash.endColor = ToShiftedColor(color); }

void CSfx::GetFileName(CString* path) const {
  // The length is bounded because a name may fill the array with no terminator.
  const auto& stored = m_record->picture.path;
  *path = CString(stored, static_cast<int>(wcsnlen(stored, std::size(stored))));
}

void CSfx::SetFileName(const CString& path) {
  auto& stored = m_record->picture.path;
  std::ranges::fill(stored, L'\0');
  // copy() writes no terminator; the last element, left out here, keeps the zero from the fill.
  std::wstring_view(path.GetString()).copy(stored, std::size(stored) - 1);
}
