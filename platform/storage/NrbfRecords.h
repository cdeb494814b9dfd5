// Internal to the MS-NRBF reader and writer: the record type codes and facts about primitive types
// that both need. Not part of the storage interface.
#pragma once

#include "platform/storage/Nrbf.h"

#include <cstdint>

namespace Engine::Nrbf::Records {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

/// Bytes a primitive of this type takes on disk; 0 for the variable-length Char and Decimal.
constexpr int FixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
      return 0;
  }
  return 0;
}

/// True for the codes of PrimitiveType.
constexpr bool IsPrimitiveType(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

/// The element types whose zero-based single arrays the .NET serializer writes as an
/// ArraySinglePrimitive record; other primitive arrays (Decimal, TimeSpan, DateTime) become binary
/// arrays.
constexpr bool IsSinglePrimitiveArrayType(PrimitiveType type) {
  return type != PrimitiveType::Decimal && type != PrimitiveType::TimeSpan && type != PrimitiveType::DateTime;
}

/// True for the shapes that carry lower bounds.
constexpr bool HasLowerBounds(ArrayShape shape) {
  return shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
         shape == ArrayShape::RectangularOffset;
}

/// The largest rank of a .NET array.
inline constexpr std::int32_t MaxRank = 32;

}  // namespace Engine::Nrbf::Records
