#pragma once

#include <exception>

/// The base of the class library's exceptions. Running out of memory raises std::bad_alloc.
class CException : public std::exception {};

/// An index or another argument was outside what the callee accepts.
class CInvalidArgException : public CException {
 public:
  const char* what() const noexcept override { return "invalid argument"; }
};

/// An archive ended before the data that it announced.
class CArchiveException : public CException {
 public:
  const char* what() const noexcept override { return "unexpected end of archive"; }
};

[[noreturn]] inline void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
