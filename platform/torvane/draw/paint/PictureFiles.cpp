/*
 * Measures what a bitmap or metafile claims to hold against the bytes that are there.
 * CheckBitmapFile takes or refuses a file as a whole and returns a view into the caller's bytes,
 * which must outlive the result. SafeMetafile builds a new file instead: it walks the records in
 * order, copies those that IsSafeRecord accepts and fills in the header last, once the size is
 * known. PixelBytes serves both, for bitmap files and for bitmaps inside records.
 */
#include "torvane/draw/paint/PictureFiles.h"

#include <algorithm>
#include <cstring>

namespace torvane {
namespace {

// Copies the record out, because it may start at an address that is not aligned for its type. The
// offset is compared first, so that the subtraction cannot wrap round.
template <typename Record>
std::optional<Record> Read(ByteView bytes, size_t offset = 0) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(Record)) return std::nullopt;
  Record record;
  std::memcpy(&record, bytes.data() + offset, sizeof record);
  return record;
}

/// How many bytes of pixels GDI reads for a bitmap; nothing when it is of a kind that we don't draw.
std::optional<size_t> PixelBytes(const BITMAPINFOHEADER& header) {
  // The lower bound also keeps std::abs away from the one LONG that has no positive counterpart. A
  // negative height is allowed: it means that the top row comes first.
  const auto fits = [](LONG side) { return side != 0 && side >= -kMaxImageSide && side <= kMaxImageSide; };
  // The upper limit matches the header that CheckedBitmap has room for.
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > sizeof(BITMAPV5HEADER)) return std::nullopt;
  if (header.biWidth < 0 || !fits(header.biWidth) || !fits(header.biHeight)) return std::nullopt;
  // Run-length rows have no fixed length, so the size stated in the header is taken.
  if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8) return header.biSizeImage;
  if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) return std::nullopt;
  constexpr size_t kBitsPerDword = 32;
  // Rows are padded to whole DWORDs: 5 pixels of 24 bits are 120 bits, which take 4 DWORDs or 16
  // bytes.
  const size_t dwordsPerRow = (size_t{header.biBitCount} * header.biWidth + kBitsPerDword - 1) / kBitsPerDword;
  return dwordsPerRow * sizeof(DWORD) * std::abs(header.biHeight);
}

/// Whether the header, the colour table and the pixels of a bitmap inside a metafile record are all there.
bool IsWholeBitmap(ByteView bytes) {
  constexpr int kMostTableBits = 8;
  constexpr size_t kChannelMasks = 3;
  const auto header = Read<BITMAPINFOHEADER>(bytes);
  const std::optional<size_t> pixelBytes = header ? PixelBytes(*header) : std::nullopt;
  if (!pixelBytes) return false;
  size_t colors = header->biClrUsed;
  // Zero stands for a full table here, so 4 bits per pixel mean 16 colours.
  if (colors == 0 && header->biBitCount <= kMostTableBits) colors = size_t{1} << header->biBitCount;
  // The masks are DWORDs, as large as an RGBQUAD, so they can be counted as three more colours.
  if (header->biCompression == BI_BITFIELDS) colors += kChannelMasks;
  return header->biSize + colors * sizeof(RGBQUAD) + *pixelBytes <= bytes.size();
}

/// How many parameter words a record must have. For a record with a list, a text or a bitmap: besides those.
struct RecordKind {
  WORD function;
  size_t words;
};

// A function that is not listed here is refused whatever its parameters are. The 9 words of a font
// are the fields before its name.
constexpr RecordKind kRecordKinds[] = {
    {META_SAVEDC, 0},
    {META_RESTOREDC, 1},
    {META_SETMAPMODE, 1},
    {META_SETWINDOWORG, 2},
    {META_SETWINDOWEXT, 2},
    {META_OFFSETWINDOWORG, 2},
    {META_INTERSECTCLIPRECT, 4},
    {META_EXCLUDECLIPRECT, 4},
    {META_SETBKMODE, 1},
    {META_SETBKCOLOR, 2},
    {META_SETROP2, 1},
    {META_SETPOLYFILLMODE, 1},
    {META_SETSTRETCHBLTMODE, 1},
    {META_SETTEXTALIGN, 1},
    {META_SETTEXTCOLOR, 2},
    {META_CREATEPENINDIRECT, 5},
    {META_CREATEBRUSHINDIRECT, 4},
    {META_CREATEFONTINDIRECT, 9},
    {META_SELECTOBJECT, 1},
    {META_DELETEOBJECT, 1},
    {META_MOVETO, 2},
    {META_LINETO, 2},
    {META_SETPIXEL, 4},
    {META_RECTANGLE, 4},
    {META_ROUNDRECT, 6},
    {META_ELLIPSE, 4},
    {META_ARC, 8},
    {META_CHORD, 8},
    {META_PIE, 8},
    {META_PATBLT, 6},
    {META_POLYLINE, 1},
    {META_POLYGON, 1},
    {META_POLYPOLYGON, 1},
    {META_TEXTOUT, 3},
    {META_EXTTEXTOUT, 4},
    {META_DIBBITBLT, 8},
    {META_DIBSTRETCHBLT, 10},
    {META_STRETCHDIB, 11},
};

// These records take a number in the metafile's object table. The ones that kRecordKinds lacks are
// replaced every time, the pen, brush and font only when their check fails.
constexpr WORD kObjectMakers[] = {META_CREATEPALETTE,     META_CREATEPATTERNBRUSH, META_DIBCREATEPATTERNBRUSH,
                                  META_CREATEREGION,      META_CREATEPENINDIRECT,  META_CREATEBRUSHINDIRECT,
                                  META_CREATEFONTINDIRECT};

bool IsSafeRecord(WORD function, ByteView parameters, size_t objectCount) {
  const auto kind = std::ranges::find(kRecordKinds, function, &RecordKind::function);
  if (kind == std::end(kRecordKinds) || parameters.size() < kind->words * sizeof(WORD)) return false;
  // The bytes left for the list, text or bitmap. Records are measured in words, so this is even,
  // and a text of 5 bytes passes only if its padding byte is there too.
  const size_t spare = parameters.size() - kind->words * sizeof(WORD);
  // A word past the end reads as 0.
  const auto word = [parameters](size_t index) -> size_t {
    return Read<WORD>(parameters, index * sizeof(WORD)).value_or(0);
  };

  switch (function) {
    case META_SELECTOBJECT:
    case META_DELETEOBJECT: return word(0) < objectCount;
    case META_CREATEBRUSHINDIRECT: return word(0) <= BS_HATCHED;  // the other styles hold a handle
    case META_POLYLINE:
    case META_POLYGON: return word(0) * sizeof(POINTS) <= spare;
    case META_POLYPOLYGON: {
      size_t needed = 0;
      // Each polygon needs a word for its count and then its points: 3 and 4 points take 14 + 18 =
      // 32 bytes. Stopping beyond `spare` keeps a huge count from running on.
      for (size_t i = 1; i <= word(0) && needed <= spare; ++i) needed += sizeof(WORD) + word(i) * sizeof(POINTS);
      return needed <= spare;
    }
    case META_TEXTOUT: return word(0) <= spare;
    // The rectangle is there only if one of these two options is set.
    case META_EXTTEXTOUT: return word(2) + (word(3) & (ETO_OPAQUE | ETO_CLIPPED) ? sizeof(SMALL_RECT) : 0) <= spare;
    case META_DIBBITBLT:
    case META_DIBSTRETCHBLT:
    case META_STRETCHDIB: return IsWholeBitmap(parameters.last(spare));
    default: return true;
  }
}

constexpr size_t kRecordHead = offsetof(METARECORD, rdParm);

void Append(Bytes& metafile, ByteView bytes) { metafile.insert(metafile.end(), bytes.begin(), bytes.end()); }

void AppendRecord(Bytes& metafile, WORD function, ByteView parameters) {
  // A font's record may end with its name, but GDI reads a name of full length.
  const size_t padding = function == META_CREATEFONTINDIRECT ? LF_FACESIZE : 0;
  // The size is in words and includes the head, so 8 bytes of parameters give (6 + 8) / 2 = 7.
  Append(metafile, BytesOf(static_cast<DWORD>((kRecordHead + parameters.size() + padding) / sizeof(WORD))));
  Append(metafile, BytesOf(function));
  Append(metafile, parameters);
  // The added bytes are zero, so they also end a name that lacks its terminator.
  metafile.resize(metafile.size() + padding);
}

ByteView WithoutPlaceableHeader(ByteView file) {
  constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
  constexpr size_t kPlaceableHeaderSize = 22;
  return file.size() > kPlaceableHeaderSize && Read<DWORD>(file) == kPlaceableKey ? file.subspan(kPlaceableHeaderSize)
                                                                                  : file;
}

}  // namespace

std::optional<CheckedBitmap> CheckBitmapFile(ByteView file) {
  constexpr WORD kBitmapSignature = 'B' | 'M' << 8;
  const auto fileHeader = Read<BITMAPFILEHEADER>(file);
  const auto header = Read<BITMAPINFOHEADER>(file, sizeof(BITMAPFILEHEADER));
  // A readable second header implies a readable first one, so `fileHeader` needs no test of its
  // own.
  if (!header || fileHeader->bfType != kBitmapSignature) return std::nullopt;
  const std::optional<size_t> pixelBytes = PixelBytes(*header);
  if (!pixelBytes || fileHeader->bfOffBits + *pixelBytes > file.size()) return std::nullopt;

  CheckedBitmap bitmap{{}, file.subspan(fileHeader->bfOffBits)};
  const ByteView info = file.subspan(sizeof(BITMAPFILEHEADER));
  // Header and colour table are copied in one piece as they lie in the file. After a shorter
  // header the table thus begins inside `info.header`, right behind biSize bytes, where GDI looks
  // for it. What the file lacks stays zero.
  std::memcpy(&bitmap.info, info.data(), std::min(sizeof bitmap.info, info.size()));
  return bitmap;
}

Bytes SafeMetafile(ByteView file) {
  constexpr WORD kEndOfFile = 0;
  constexpr WORD kHollowBrush[] = {BS_HOLLOW, 0, 0, 0};
  file = WithoutPlaceableHeader(file);
  std::optional<METAHEADER> header = Read<METAHEADER>(file);
  if (!header || header->mtHeaderSize * sizeof(WORD) != sizeof(METAHEADER)) return {};

  // Holds the header's place until the end record is reached.
  Bytes safe(sizeof(METAHEADER));
  for (ByteView rest = file.subspan(sizeof(METAHEADER)); rest.size() >= kRecordHead;) {
    const size_t size = *Read<DWORD>(rest) * sizeof(WORD);
    const WORD function = *Read<WORD>(rest, offsetof(METARECORD, rdFunction));
    // A size below the head, such as 0, would keep the loop from moving on.
    if (size < kRecordHead || size > rest.size()) break;
    if (function == kEndOfFile) {
      AppendRecord(safe, kEndOfFile, {});
      // No record can be larger than the whole file, so its size serves as the upper bound for
      // both fields.
      header->mtSize = header->mtMaxRecord = static_cast<DWORD>(safe.size() / sizeof(WORD));
      std::ranges::copy(BytesOf(*header), safe.begin());
      return safe;
    }
    const ByteView parameters = rest.subspan(kRecordHead, size - kRecordHead);
    if (IsSafeRecord(function, parameters, header->mtNoObjects)) {
      AppendRecord(safe, function, parameters);
    } else if (std::ranges::count(kObjectMakers, function)) {
      AppendRecord(safe, META_CREATEBRUSHINDIRECT, BytesOf(kHollowBrush));  // later objects keep their numbers
    }
    rest = rest.subspan(size);
  }
  // The records ran out or broke off before an end record.
  return {};
}

}  // namespace torvane
