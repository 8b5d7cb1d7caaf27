// CGraph: templates, thumbnails and 3D views.
#include <utility>

#include "engine/Graph.h"
#include "engine/Hooks.h"
#include "engine/RamFile.h"
#include "mfc/Resources.h"

namespace {

// Moves charts between the engine graph and their stored forms: TIFF files, CRamFile images and
// template resources, with thumbnails, matrix files and the saved 3D view alongside. Chart loads
// all end in LoadTIFFGraph, so they share its effects: the graph is allocated on demand and
// advanced drawing ends up off. SaveToRamFile is the way back, and ApplyTemplate and CompareGraphs
// build on it by working with whole saved charts instead of single attributes.
constexpr int kNotWritten = -1;

using Stream = std::unique_ptr<TvStream, decltype(&IOclose)>;

// The result closes itself through IOclose when it goes out of scope; a failed open gives an empty
// Stream, which callers test like a bool.
Stream OpenForWriting(const CRamFile& file) {
  TvStream* stream = nullptr;
  const bool opened = IOopen(&stream, file.GetRamFileName(), 0, TV_OPEN_WRITE) == TV_OK;
  return {opened ? stream : nullptr, IOclose};
}

}  // namespace

short CGraph::LoadTIFFGraph(const CString& path, uint32_t parts) {
  if (!m_graph) m_graph = AllocGraphPtr();
  InitDataInfo(nullptr, nullptr, nullptr, nullptr, nullptr);
  const short result = Load_TIFFGraph(m_graph, parts, path);
  // Runs after a failed load too. A caller that wants to keep the setting has to read it before
  // loading and set it again afterwards, as ApplyTemplate does.
  EnableAdvancedDrawing(FALSE);
  return result;
}

short CGraph::LoadFromRamFile(const CRamFile* file, uint32_t parts) {
  return LoadTIFFGraph(file->GetRamFileName(), parts);
}

BOOL CGraph::LoadFromResource(UINT templateId) {
  const std::span<const BYTE> bytes = AfxLoadResource(MAKEINTRESOURCEW(templateId), L"KVT");
  if (bytes.empty()) return FALSE;
  const CRamFile file(bytes.data(), static_cast<int>(bytes.size()));

  // Even a failed load has side effects, so another graph tries first.
  CGraph trial;
  if (trial.LoadFromRamFile(&file, TV_PARTS_CHART) != TV_OK) return FALSE;
  // An existing graph keeps its handle and is loaded into; only a missing one is replaced by the
  // trial's.
  if (m_graph) return LoadFromRamFile(&file, TV_PARTS_CHART) == TV_OK;
  // The trial is left holding null, so the loaded graph outlives it.
  std::swap(m_graph, trial.m_graph);
  return TRUE;
}

short CGraph::SaveTIFFGraph(const CString& path, uint32_t parts) const {
  return Save_TIFFGraph(m_graph, parts, TRUE, 0, path);
}

// Returns the number of bytes written, or kNotWritten if opening, saving or closing fails.
int CGraph::SaveToRamFile(CRamFile* file, uint32_t parts) const {
  Stream stream = OpenForWriting(*file);
  if (!stream || Save_TIFFGraphPathTrim(stream.get(), m_graph, parts, TRUE, TRUE, 0) != TV_OK) return kNotWritten;
  // The position after the last write is the size, and it has to be read while the stream is still
  // open.
  const int size = IOseek(stream.get(), 0, TV_SEEK_CURRENT);
  // Closing by hand lets a failure at that point be reported; release() keeps the unique_ptr from
  // closing the stream a second time.
  return IOclose(stream.release()) == TV_OK ? size : kNotWritten;
}

int CGraph::TestRamFile(CRamFile* file) { return OpenForWriting(*file) ? 0 : kNotWritten; }

BOOL CGraph::ApplyTemplate(const CGraph* source, uint32_t parts) {
  CRamFile file;
  if (source->SaveToRamFile(&file, TV_PARTS_CHART) == kNotWritten) return FALSE;
  // Loading switches advanced drawing off; the chart takes it with the looks, or keeps its own.
  const BOOL advanced =
      (parts & TV_PARTS_LOOK) == TV_PARTS_LOOK ? source->IsAdvancedDrawing() : m_graph && IsAdvancedDrawing();
  if (!m_graph) {
    if (LoadFromRamFile(&file, parts) != TV_OK) return FALSE;
    EnableAdvancedDrawing(advanced);
    return TRUE;
  }

  // Both ranges are read before the load, which may overwrite them.
  wchar_t excelRange[TV_TEXT_CAPACITY] = {};
  GetExcelRange(excelRange);
  RECT dataRange;
  GetDataRangeRect(&dataRange);

  if (LoadFromRamFile(&file, parts) != TV_OK) return FALSE;
  EnableAdvancedDrawing(advanced);
  SetExcelRange(excelRange);
  // If the data came along, its range stays too. The Excel range is put back in either case.
  if (!(parts & TV_PARTS_DATA)) SetDataRangeRect(&dataRange);
  return TRUE;
}

BOOL CGraph::CompareGraphs(const CGraph* first, const CGraph* second) {
  // Trimming the paths of pictures may change the graph that is saved.
  const auto saveCopy = [](const CGraph* graph, CRamFile* file) {
    return graph->CloneOwned()->SaveToRamFile(file, TV_PARTS_CHART) != kNotWritten;
  };
  CRamFile firstFile;
  CRamFile secondFile;
  // A chart that cannot be saved makes the result FALSE, so FALSE does not prove a difference.
  return saveCopy(first, &firstFile) && saveCopy(second, &secondFile) && firstFile.IsEqual(&secondFile);
}

short CGraph::GetFileDescription(CString* description) const {
  wchar_t buffer[TV_TEXT_CAPACITY] = {};
  const short result = ThumbWIN_GetFileDescriptionFromGraph(m_graph, buffer);
  *description = buffer;
  return result;
}

short CGraph::SetFileDescription(const CString* description) {
  return Changed(ThumbWIN_SetFileDescriptionIntoGraph(m_graph, *description));
}

HGLOBAL CGraph::GetThumbnail() const { return ThumbWIN_GetThumbnailFromGraph(m_graph); }

short CGraph::UpdateThumbnail() { return ThumbWIN_UpdateInGraph(m_graph, kThumbnailSize.cx, kThumbnailSize.cy); }

short CGraph::LoadMatrixFile(const CString& path) { return Changed(::LoadMatrixFile(path, m_graph)); }

short CGraph::SaveMatrixFile(const CString& path) const { return ::SaveMatrixFile(path, m_graph); }

short CGraph::LoadLightingFile(const CString& path) { return Changed(LightingFileLoadStub(path)); }

short CGraph::SaveLightingFile(const CString& path) const { return LightingFileSaveStub(path); }

short CGraph::SaveMatrix() { return Is3D() ? Changed(::SaveMatrix(m_graph, &m_savedView)) : 0; }

short CGraph::RestoreMatrix() { return Is3D() ? ::RestoreMatrix(m_graph, &m_savedView) : 0; }

// The engine fills a zeroed local record, and the caller's record is overwritten whatever the
// result.
short CGraph::GetViewAngle3D(View3DRecord* view, short index) {
  View3DRecord standard{};
  const short result = ::GetViewAngle3D(&standard, index);
  *view = standard;
  return result;
}

short CGraph::MatchViewAngles(View3DRecord* view) {
  // The view is both request and answer, so the request is copied before the engine writes over
  // it.
  const View3DRecord wanted = *view;
  return ::MatchViewAngles(&wanted, view);
}

void CGraph::Customize3DView(short step, short amount) {
  if (Is3D()) ::Customize3DView(m_graph, step, amount);
  DirtyOffscreenFlag();
}
