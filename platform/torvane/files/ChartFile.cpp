/*
 * Turns a document into the text of a template and back, and does the same for a single 3D view.
 * `kSections` pairs a writer with a reader for each section, and `WriteChart` and `ReadChart` both
 * walk that table, so the two directions share names, order and part bits. Writers leave out what
 * equals a default or is empty, and readers reset their part of the document first, so that a
 * missing entry means the default. Readers hand over by position: each leaves the token reader on
 * the line that the next one starts with.
 */
#include "torvane/files/ChartFile.h"

#include <torvane/files.h>

#include <algorithm>
#include <climits>

#include "torvane/files/Thumbnail.h"
#include "torvane/files/ValueText.h"
#include "torvane/model/Defaults.h"

namespace torvane {
namespace {

constexpr std::string_view kChartSignature = "torvane-chart";
constexpr std::string_view kViewSignature = "torvane-view";
constexpr int kVersion = 1;
// A multiple of three, so that a full line becomes 108 Base64 characters without padding. Only the
// last line of a block can need padding.
constexpr size_t kBytesPerLine = 81;

// In the order of `Title`, because a position here is also the index into `Document::titles`.
constexpr std::string_view kTitleNames[kTitleCount] = {"main", "subtitle", "footnote", "series", "groups", "y1", "y2"};

// ---- Writing ----

void WriteBytes(TokenWriter& writer, ByteView bytes) {
  // 200 bytes give lines of 81, 81 and 38 bytes. Empty content gives no line at all, which
  // `ReadBytes` turns back into empty content.
  for (size_t offset = 0; offset < bytes.size(); offset += kBytesPerLine) {
    writer.Entry("bytes").Base64(bytes.subspan(offset, std::min(kBytesPerLine, bytes.size() - offset)));
  }
}

// A default key is left out, and `ReadKey` recognizes that by finding the "=" at once. Any other
// key is written with its three fields, as in "286 0 *".
void WriteKey(TokenWriter& writer, const StoreKey& key) {
  if (key == StoreKey{}) return;
  for (short id : {key.object, key.series, key.group}) {
    if (id == StoreKey::kAny) {
      writer.Word("*");
    } else {
      writer.Integer(id);
    }
  }
}

void WriteLook(TokenWriter& writer, const Document& document) {
  writer.Entry("size").Real(document.size.width).Real(document.size.height);
  const auto defaultScheme = DefaultDocument().scheme;
  for (size_t index = 0; index < document.scheme.size(); ++index) {
    // Unchanged colours are not stored, so they follow `DefaultDocument` when the file is read.
    if (document.scheme[index] != defaultScheme[index])
      writer.Entry("color").Integer(index).Color(document.scheme[index]);
  }
  for (const AttributeInfo& attribute : AllAttributes()) {
    for (const auto& [key, value] : document.attributes.ValuesOf(attribute.id)) {
      WriteKey(writer.Entry("set").Word(attribute.name), key);
      WriteValue(writer.Word("="), attribute, value);
    }
  }
  // Pictures must come last, since `ReadLook` accepts no other entry of the section after the
  // first picture.
  for (const auto& [path, content] : document.pictures) WriteBytes(writer.Entry("picture").Text(path), *content);
}

// Starts a new entry where a cell does not directly follow the one before it in the same row.
// After row 5, column 2, `next` is column 3 of that row: a cell there continues the line, while
// one in column 4 or in row 6 begins with its own address.
void WriteCells(TokenWriter& writer, const DataSheet& sheet) {
  CellAddress next;
  for (const auto& [address, cell] : sheet.cells) {
    if (address != next) writer.Entry("cell").Integer(address.row).Integer(address.column);
    if (const double* number = std::get_if<double>(&cell)) {
      writer.Real(*number);
    } else {
      writer.Text(std::get<std::wstring>(cell));
    }
    next = {address.row, address.column + 1};
  }
}

void WriteData(TokenWriter& writer, const Document& document) {
  const auto& [first, last] = document.sheet.range;
  writer.Entry("range").Integer(first.row).Integer(first.column).Integer(last.row).Integer(last.column);
  if (!document.sourceRange.empty()) writer.Entry("source").Text(document.sourceRange);
  for (size_t title = 0; title < kTitleCount; ++title) {
    if (!document.titles[title].empty()) writer.Entry("title").Word(kTitleNames[title]).Text(document.titles[title]);
  }
  WriteCells(writer, document.sheet);
}

void WriteThumbnail(TokenWriter& writer, const Document& document) {
  if (!document.description.empty()) writer.Entry("description").Text(document.description);
  WriteBytes(writer, document.thumbnail);
}

// ---- Reading. Each function starts on the first line of what it reads and ends on the line after it. ----

void ReadSignature(TokenReader& reader, std::string_view signature) {
  // The reader does not yet stand on a line, so the first one has to be fetched here.
  reader.NextLine();
  reader.Expect(signature);
  // Both limits are the same, so no other version is accepted.
  reader.Integer(kVersion, kVersion);
  reader.NextLine();
}

void ReadEnd(TokenReader& reader) {
  reader.Expect("end");
  reader.ExpectFileEnd();
}

Bytes ReadBytes(TokenReader& reader) {
  Bytes bytes;
  for (; reader.Accept("bytes"); reader.NextLine()) reader.AppendBase64(bytes);
  return bytes;
}

// A "*" leaves the field at its initial value, so a new `StoreKey` must hold `kAny` in its fields.
StoreKey ReadKey(TokenReader& reader) {
  StoreKey key;
  if (reader.Accept("=")) return key;
  for (short* id : {&key.object, &key.series, &key.group}) {
    if (!reader.Accept("*")) *id = static_cast<short>(reader.Integer(0, SHRT_MAX));
  }
  reader.Expect("=");
  return key;
}

void ReadSetting(TokenReader& reader, AttributeStore& attributes) {
  const AttributeInfo* attribute = FindAttribute(reader.Word());
  if (!attribute) throw DamagedFile();
  // Needs a statement of its own: the order in which function arguments are evaluated is
  // unspecified, and the key stands before the value in the file.
  const StoreKey key = ReadKey(reader);
  attributes.Restore(attribute->id, key, ReadValue(reader, *attribute));
}

void ReadLook(TokenReader& reader, Document& document) {
  // Starting from the defaults keeps settings of the previous document from showing through where
  // the file has no entry.
  const Document defaults = DefaultDocument();
  document.size = defaults.size;
  document.scheme = defaults.scheme;
  document.attributes = {};
  document.pictures.clear();

  // The line advances just after an accepted entry. An unknown word ends the loop with the reader
  // still on it, for the pictures or the next section.
  for (;; reader.NextLine()) {
    if (reader.Accept("size")) {
      // Braces guarantee evaluation from left to right, so the width is read before the height.
      // The addresses below rely on this too.
      document.size = {reader.Real(), reader.Real()};
      if (!document.size.IsValid()) throw DamagedFile();
    } else if (reader.Accept("color")) {
      const auto index = reader.Integer(0, TV_SCHEME_SIZE - 1);
      document.scheme[index] = reader.Color();
    } else if (reader.Accept("set")) {
      ReadSetting(reader, document.attributes);
    } else {
      break;
    }
  }
  while (reader.Accept("picture")) {
    const std::wstring path = reader.Text(SFX_PATH_SIZE);
    reader.NextLine();
    // The content may be empty. If a path occurs twice, the later picture replaces the earlier
    // one.
    document.pictures[path] = std::make_shared<const Bytes>(ReadBytes(reader));
  }
}

CellAddress ReadAddress(TokenReader& reader) {
  return {static_cast<int>(reader.Integer(1, SHRT_MAX)), static_cast<int>(reader.Integer(1, SHRT_MAX))};
}

// Reads one entry, moving right by a column per value: `cell 4 3 "Q1" "Q2"` fills columns 3 and 4
// of row 4.
void ReadCells(TokenReader& reader, DataSheet& sheet) {
  for (CellAddress address = ReadAddress(reader); !reader.AtLineEnd(); ++address.column) {
    // Checked for each value, because a long line can run past the last column even when its first
    // address is valid.
    if (!address.IsValid()) throw DamagedFile();
    if (reader.NextIsText()) {
      sheet.SetText(address, reader.Text(TV_TEXT_CAPACITY));
    } else {
      sheet.SetNumber(address, reader.Real());
    }
  }
}

void ReadTitle(TokenReader& reader, Document& document) {
  const auto name = std::ranges::find(kTitleNames, reader.Word());
  if (name == std::end(kTitleNames)) throw DamagedFile();
  document.titles[name - kTitleNames] = reader.Text(TV_TEXT_CAPACITY);
}

void ReadData(TokenReader& reader, Document& document) {
  document.sheet = {};
  document.titles = {};
  document.sourceRange.clear();

  for (;; reader.NextLine()) {
    if (reader.Accept("range")) {
      document.sheet.range = {ReadAddress(reader), ReadAddress(reader)};
      if (!document.sheet.range.IsValid()) throw DamagedFile();
    } else if (reader.Accept("source")) {
      document.sourceRange = reader.Text(TV_TEXT_CAPACITY);
    } else if (reader.Accept("title")) {
      ReadTitle(reader, document);
    } else if (reader.Accept("cell")) {
      ReadCells(reader, document.sheet);
    } else {
      break;
    }
  }
}

void ReadThumbnail(TokenReader& reader, Document& document) {
  document.description.clear();
  if (reader.Accept("description")) {
    document.description = reader.Text(TV_TEXT_CAPACITY);
    reader.NextLine();
  }
  document.thumbnail = ReadBytes(reader);
  // A missing thumbnail is fine, but one that is present must have the exact form that
  // `MakeThumbnail` produces.
  if (!document.thumbnail.empty() && !IsThumbnail(document.thumbnail)) throw DamagedFile();
}

struct Section {
  std::string_view name;
  uint32_t parts;
  void (*write)(TokenWriter&, const Document&);
  void (*read)(TokenReader&, Document&);
};

// The order of the sections in the file. `ReadChart` goes through the table once, so a section out
// of order is not found and `ReadEnd` then meets it instead of "end".
constexpr Section kSections[] = {
    {"look", TV_PARTS_LOOK, WriteLook, ReadLook},
    {"data", TV_PARTS_DATA, WriteData, ReadData},
    {"thumbnail", TV_PARTS_THUMBNAIL, WriteThumbnail, ReadThumbnail},
};

}  // namespace

Bytes WriteChart(const Document& document, uint32_t parts) {
  TokenWriter writer;
  writer.Heading(kChartSignature).Integer(kVersion);
  for (const Section& section : kSections) {
    if (parts & section.parts) section.write(writer.Heading(section.name), document);
  }
  return writer.Heading("end").Finish();
}

// Works on its own copy of the document, so an exception halfway does not hand back a partly read
// one. Sections that are absent or not asked for keep what `document` came with.
Document ReadChart(ByteView file, uint32_t parts, Document document) {
  TokenReader reader(file);
  ReadSignature(reader, kChartSignature);
  for (const Section& section : kSections) {
    if (!reader.Accept(section.name)) continue;
    reader.NextLine();
    // A section that is not wanted must be sound all the same.
    Document unwanted;
    section.read(reader, parts & section.parts ? document : unwanted);
  }
  ReadEnd(reader);
  return document;
}

Bytes WriteView(const View3DRecord& view) {
  TokenWriter writer;
  writer.Heading(kViewSignature).Integer(kVersion);
  WriteValue(writer.Heading("view"), *FindAttribute(ATTR_3D_VIEW), BytesOf(view));
  return writer.Heading("end").Finish();
}

View3DRecord ReadView(ByteView file) {
  TokenReader reader(file);
  ReadSignature(reader, kViewSignature);
  reader.Expect("view");
  // The fields stand on the same line as "view", so there is no step to the next line before them.
  const Bytes view = ReadValue(reader, *FindAttribute(ATTR_3D_VIEW));
  reader.NextLine();
  ReadEnd(reader);
  return ValueOf<View3DRecord>(view);
}

}  // namespace torvane
