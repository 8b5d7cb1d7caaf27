/*
 * Moves charts, descriptions, thumbnails and 3D views between a graph and files or memory. A
 * stream is opened, positioned, written and closed in that order; it works in memory, and the disk
 * changes only in IOclose. Whole-file functions read or write in one step instead. Exceptions from
 * reading and writing are turned into a failure status, and objects handed out as raw pointers
 * belong to the caller until the matching function frees them.
 */
#include <torvane/files.h>
#include <torvane/view3d.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "torvane/exports/Boundary.h"
#include "torvane/files/ChartFile.h"
#include "torvane/files/RamFile.h"

using namespace torvane;

/// Works on a copy of the file, which replaces the file when the stream is closed after a write.
struct TvStream {
  std::wstring path;
  // Set once by IOopen; saving into a stream that was opened for reading fails.
  bool writable = false;
  Bytes content;
  // Stays between 0 and the size of the content: IOseek refuses anything else, and saving moves it
  // to the new end.
  size_t position = 0;
  // Tells IOclose whether there is anything to write. A stream that was opened for writing but
  // never saved into leaves the disk alone.
  bool changed = false;
};

namespace {

RamFile* AsRamFile(TvRamFile* file) { return static_cast<RamFile*>(file); }

// Predicts whether a write could succeed without creating the file: the path must be free, have no
// angle brackets, and lie in a folder that exists. It is made absolute first because a bare file
// name has no parent folder to test.
bool CanBeCreated(const std::wstring& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return !std::filesystem::exists(absolute, error) && !error && path.find_first_of(L"<>") == path.npos &&
         std::filesystem::is_directory(absolute.parent_path(), error);
}

}  // namespace

// release() passes the ownership to the caller, who gives the file back to FreeRamFile.
TvRamFile* AllocRamFile(int32_t size) {
  if (size < 0) return nullptr;
  return Guarded<TvRamFile*>(nullptr, [&] { return std::make_unique<RamFile>(size).release(); });
}

void FreeRamFile(TvRamFile* file) { const std::unique_ptr<RamFile> owner(AsRamFile(file)); }

void* GetRamFileBuffer(TvRamFile* file) { return file ? AsRamFile(file)->Buffer() : nullptr; }

const wchar_t* GetRamFileName(TvRamFile* file) { return file ? AsRamFile(file)->Name().c_str() : L""; }

short SetRamFileSize(TvRamFile* file, int32_t size) {
  if (!file || size < 0) return TV_FAILED;
  return Status([&] {
    AsRamFile(file)->Resize(size);
    return true;
  });
}

short IOopen(TvStream** stream, const wchar_t* path, short, short mode) {
  if (!stream || !path) return TV_FAILED;
  *stream = nullptr;
  return Status([&] {
    const bool writable = mode == TV_OPEN_WRITE;
    auto content = ReadFileAt(path);
    // A missing file is an error for reading. For writing it is accepted when it could be created,
    // and the stream then starts empty.
    if (!content && !(writable && CanBeCreated(path))) return false;
    *stream = std::make_unique<TvStream>(path, writable, std::move(content).value_or(Bytes())).release();
    return true;
  });
}

// Answers the new position, or -1 with the old one unchanged. With 100 bytes of content, an offset
// of -10 from the end gives 90.
int32_t IOseek(TvStream* stream, int32_t offset, short origin) {
  if (!stream || origin < TV_SEEK_START || origin > TV_SEEK_END) return -1;
  const size_t base = origin == TV_SEEK_START ? 0 : origin == TV_SEEK_END ? stream->content.size() : stream->position;
  const ptrdiff_t position = static_cast<ptrdiff_t>(base) + offset;
  // The position just behind the last byte is allowed, since that is where a save appends.
  if (position < 0 || position > std::ssize(stream->content)) return -1;
  stream->position = position;
  return static_cast<int32_t>(position);
}

short IOclose(TvStream* stream) {
  // Takes ownership before anything can fail, so the stream is gone after this call even when
  // writing the file did not succeed. A null stream only answers failure.
  const std::unique_ptr<TvStream> owner(stream);
  return Status([&] { return stream && (!stream->changed || WriteFileAt(stream->path, stream->content)); });
}

short Load_TIFFGraph(TvGraph* graph, uint32_t parts, const wchar_t* path) {
  if (!graph || !path) return TV_FAILED;
  return Status([&] {
    const auto file = ReadFileAt(path);
    if (!file) return false;
    // The document is read completely before the graph is touched. If reading throws, the graph
    // keeps its old content.
    Document loaded = ReadChart(*file, parts, graph->Content());
    graph->Edit() = std::move(loaded);
    return true;
  });
}

short Save_TIFFGraph(TvGraph* graph, uint32_t parts, short, short, const wchar_t* path) {
  return Status([&] { return graph && path && WriteFileAt(path, WriteChart(graph->Content(), parts)); });
}

// Pictures travel inside the file, so their paths are mere names and need no trimming.
short Save_TIFFGraphPathTrim(TvStream* stream, TvGraph* graph, uint32_t parts, short, short, short) {
  if (!stream || !stream->writable || !graph) return TV_FAILED;
  return Status([&] {
    const Bytes chart = WriteChart(graph->Content(), parts);
    // Whatever lay behind the position is replaced or cut off. At position 8, a chart of 100 bytes
    // makes the content exactly 108 bytes long, and the position becomes 108.
    stream->content.resize(stream->position + chart.size());
    std::ranges::copy(chart, stream->content.begin() + stream->position);
    stream->position = stream->content.size();
    stream->changed = true;
    return true;
  });
}

// The caller owns the returned block and gets its own copy, which outlives the graph. Null means
// that there is no thumbnail or no memory.
HGLOBAL ThumbWIN_GetThumbnailFromGraph(TvGraph* graph) {
  if (!graph || graph->Content().thumbnail.empty()) return nullptr;
  const Bytes& thumbnail = graph->Content().thumbnail;
  const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, thumbnail.size());
  if (!copy) return nullptr;
  // A movable block is only a handle; it must be locked to get an address to copy to, and unlocked
  // before it is handed over.
  std::memcpy(GlobalLock(copy), thumbnail.data(), thumbnail.size());
  GlobalUnlock(copy);
  return copy;
}

short ThumbWIN_GetFileDescriptionFromGraph(TvGraph* graph, wchar_t* text) {
  return Status([&] { return graph && TextTo(text, graph->Content().description); });
}

short ThumbWIN_SetFileDescriptionIntoGraph(TvGraph* graph, const wchar_t* text) {
  if (!graph) return TV_FAILED;
  return Status([&] {
    graph->Edit().description = TextFrom(text);
    return true;
  });
}

short LoadMatrixFile(const wchar_t* path, TvGraph* graph) {
  if (!graph || !path) return TV_FAILED;
  return Status([&] {
    const auto file = ReadFileAt(path);
    // The view is parsed before Set() is called, so a file that cannot be parsed leaves the
    // graph's view alone.
    if (file) graph->Set(ATTR_3D_VIEW, ReadView(*file));
    return file.has_value();
  });
}

short SaveMatrixFile(const wchar_t* path, TvGraph* graph) {
  return Status([&] { return graph && path && WriteFileAt(path, WriteView(graph->Get(ATTR_3D_VIEW))); });
}
