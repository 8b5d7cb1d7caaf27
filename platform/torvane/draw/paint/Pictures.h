#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "torvane/draw/Geometry.h"
#include "torvane/draw/paint/Surface.h"
#include "torvane/model/AttributeStore.h"

namespace torvane {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  bool IsEmpty() const { return pixels.empty(); }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// The textures and pictures of one drawing, each decoded once. A damaged file gives an empty image.
class Pictures {
 public:
  /// A bitmap file at its own size.
  const Image& Texture(const Bytes& file);
  /// A Windows metafile stretched to `size`, transparent where it draws nothing.
  const Image& Metafile(const Bytes& file, Size size);

 private:
  std::map<const Bytes*, Image> m_textures;
  std::map<const Bytes*, Owned<HENHMETAFILE>> m_metafiles;
  std::map<std::tuple<const Bytes*, int, int>, Image> m_renderings;
};

}  // namespace torvane
