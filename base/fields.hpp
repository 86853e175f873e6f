// The field list of a record: all that a header needs to declare one. Reading and writing are in record.hpp.
#pragma once

/// Lists, in the order they are written, the fields of the enclosing struct, inherited ones included. Each field's name
/// is its key, less a trailing underscore (for keys that are C++ keywords).
#define VUSK_FIELDS(...)                    \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) {       \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }                                         \
  template <class Visitor>                  \
  void VisitFields(Visitor&& visit) const { \
    visit(#__VA_ARGS__, __VA_ARGS__);       \
  }                                         \
  using IsRecord = void;
