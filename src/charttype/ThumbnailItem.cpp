#include "charttype/ThumbnailItem.h"

#include "engine/Graph.h"
#include "mfc/DC.h"
#include "mfc/ScaleForDpi.h"
#include "toolkit/FileSystem.h"

namespace {

HGLOBAL LoadThumbnail(const CString& path) {
  CGraph graph;
  return graph.LoadTIFFGraph(path, TV_PARTS_THUMBNAIL) == TV_OK ? graph.GetThumbnail() : nullptr;
}

}  // namespace

CThumbnailItem::CThumbnailItem(const CString& path)
    : CLBItem(SECFileSystem::GetBaseFileName(path)), m_path(path), m_thumbnail(LoadThumbnail(path)) {}

int CThumbnailItem::Compare(const CLBItem& other) const { return m_name.CompareNoCase(other.GetName()); }

// A cell grows with the dialog's font, and the thumbnail stays as large as the engine made it.
void CThumbnailItem::Draw(CDC* dc, const CRect& cell) {
  if (!m_thumbnail) return;
  const CSize size = ScaleForDpi(CGraph::kThumbnailSize);
  const CPoint corner = cell.CenterPoint() - CSize(size.cx / 2, size.cy / 2);
  DrawPackedDIB(*dc, m_thumbnail.get(), CRect(corner, size));
}
