#include "mfc/String.h"

#include <algorithm>

#include "mfc/Resources.h"

namespace {

int ToIndex(std::size_t position) { return position == std::wstring::npos ? -1 : static_cast<int>(position); }

const wchar_t* OrEmpty(const wchar_t* text) { return text ? text : L""; }

/// A string resource in place: read-only and not terminated.
std::wstring_view StringResource(HINSTANCE module, UINT id) {
  const wchar_t* text = nullptr;
  const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 ? std::wstring_view(text, length) : std::wstring_view();
}

}  // namespace

CString::CString(const wchar_t* text) {
  if (!IS_INTRESOURCE(text)) {
    m_text = text;
  } else if (text) {
    LoadString(LOWORD(text));
  }
}

CString::CString(const wchar_t* text, int length) {
  if (length > 0) m_text.assign(text, length);
}

CString::CString(wchar_t character, int count) : m_text(std::max(count, 0), character) {}

CString::CString(const char* text) {
  if (!text) return;
  const int size = MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, nullptr, 0);
  MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, GetBuffer(size), size);
  ReleaseBuffer();
}

CString CString::FromResource(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

BOOL CString::LoadString(UINT id) {
  m_text = StringResource(AfxGetResourceHandle(), id);
  if (m_text.empty()) m_text = StringResource(AfxGetInstanceHandle(), id);
  return !m_text.empty();
}

wchar_t* CString::GetBuffer(int length) {
  if (length > GetLength()) m_text.resize(length);
  return m_text.data();
}

void CString::ReleaseBuffer(int length) {
  m_text.resize(length < 0 ? std::min(m_text.find(L'\0'), m_text.size()) : Clip(length));
}

CString CString::Left(int count) const { return m_text.substr(0, Clip(count)); }

CString CString::Right(int count) const { return m_text.substr(m_text.size() - Clip(count)); }

CString CString::Mid(int first) const { return m_text.substr(Clip(first)); }

CString CString::Mid(int first, int count) const { return m_text.substr(Clip(first), Clip(count)); }

int CString::Find(wchar_t character, int start) const { return ToIndex(m_text.find(character, Clip(start))); }

int CString::Find(const wchar_t* text, int start) const { return ToIndex(m_text.find(OrEmpty(text), Clip(start))); }

int CString::FindOneOf(const wchar_t* characters) const { return ToIndex(m_text.find_first_of(characters)); }

int CString::ReverseFind(wchar_t character) const { return ToIndex(m_text.rfind(character)); }

int CString::Compare(const wchar_t* other) const { return m_text.compare(OrEmpty(other)); }

int CString::CompareNoCase(const wchar_t* other) const {
  // Lower case, so that "_" and "[" sort before the letters.
  return CString(*this).MakeLower().Compare(CString(OrEmpty(other)).MakeLower());
}

CString& CString::MakeUpper() {
  CharUpperBuffW(m_text.data(), GetLength());
  return *this;
}

CString& CString::MakeLower() {
  CharLowerBuffW(m_text.data(), GetLength());
  return *this;
}

CString& CString::TrimLeft(const wchar_t* characters) {
  m_text.erase(0, m_text.find_first_not_of(characters));
  return *this;
}

CString& CString::TrimRight(const wchar_t* characters) {
  const std::size_t last = m_text.find_last_not_of(characters);
  m_text.resize(last == std::wstring::npos ? 0 : last + 1);
  return *this;
}

CString& CString::Trim(const wchar_t* characters) { return TrimRight(characters).TrimLeft(characters); }

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  const std::wstring pattern = OrEmpty(from);
  const std::wstring replacement = OrEmpty(to);
  if (pattern.empty()) return 0;

  int count = 0;
  for (auto at = m_text.find(pattern); at != std::wstring::npos; at = m_text.find(pattern, at + replacement.size())) {
    m_text.replace(at, pattern.size(), replacement);
    ++count;
  }
  return count;
}

void CString::Delete(int index, int count) { m_text.erase(Clip(index), Clip(count)); }

CString& CString::operator+=(const wchar_t* text) {
  m_text += OrEmpty(text);
  return *this;
}

CString& CString::operator+=(wchar_t character) {
  m_text += character;
  return *this;
}

std::size_t CString::Clip(int position) const { return std::clamp(position, 0, GetLength()); }
