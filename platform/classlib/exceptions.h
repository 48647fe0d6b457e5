// The class library's exceptions, thrown by value. Running out of memory is std::bad_alloc.
#pragma once

#include <stdexcept>

class CException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A count, an index or a reference that cannot be right.
class CInvalidArgException : public CException {
public:
    using CException::CException;
};

/// A file or a storage that cannot be opened, read or written.
class CFileException : public CException {
public:
    using CException::CException;
};

/// An archive that ends early or holds something else than it should.
class CArchiveException : public CException {
public:
    using CException::CException;
};
