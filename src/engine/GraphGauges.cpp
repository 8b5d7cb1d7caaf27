// CGraph: the settings of gauge charts.
#include "engine/Graph.h"

namespace {

// Reads and writes gauge settings, most of them as single fields of a larger attribute: a setter
// passes Modify a lambda that changes one field and leaves its neighbours alone. Angles, thickness
// and bands share ATTR_GAUGE, while the frame and the number per row have attributes of their own.
// Band access goes through ReadBand and WriteBand, which hold the range check.
bool IsBand(int band) { return band >= 0 && band < GAUGE_BAND_COUNT; }

// A band outside 0 to GAUGE_BAND_COUNT - 1 reads as a default GaugeBand.
GaugeBand ReadBand(const CGraph& graph, int band) {
  return IsBand(band) ? graph.Read(ATTR_GAUGE).bands[band] : GaugeBand{};
}

// Field is deduced from the member pointer alone, so the value converts to the field's type. A
// band out of range is ignored.
template <class Field>
void WriteBand(CGraph& graph, int band, Field GaugeBand::*field, std::type_identity_t<Field> value) {
  if (IsBand(band)) graph.Modify(ATTR_GAUGE, [&](GaugeInfo& gauge) { gauge.bands[band].*field = value; });
}

}  // namespace

int CGraph::GetGaugeStartAngle() const { return Read(ATTR_GAUGE).startAngle; }

void CGraph::SetGaugeStartAngle(int degrees) {
  Modify(ATTR_GAUGE, [&](GaugeInfo& gauge) { gauge.startAngle = degrees; });
}

int CGraph::GetGaugeStopAngle() const { return Read(ATTR_GAUGE).stopAngle; }

void CGraph::SetGaugeStopAngle(int degrees) {
  Modify(ATTR_GAUGE, [&](GaugeInfo& gauge) { gauge.stopAngle = degrees; });
}

// Undoes the factor that the setter applies; the integer division drops any remainder.
int CGraph::GetGaugeThickness() const { return Read(ATTR_GAUGE).thickness / GAUGE_THICKNESS_FACTOR; }

void CGraph::SetGaugeThickness(int thickness) {
  Modify(ATTR_GAUGE, [&](GaugeInfo& gauge) { gauge.thickness = thickness * GAUGE_THICKNESS_FACTOR; });
}

BOOL CGraph::IsGaugeBandOn(int band) const { return ReadBand(*this, band).on; }

void CGraph::SetGaugeBandOn(int band, BOOL on) { WriteBand(*this, band, &GaugeBand::on, on); }

double CGraph::GetGaugeBandStart(int band) const { return ReadBand(*this, band).start; }

void CGraph::SetGaugeBandStart(int band, double value) { WriteBand(*this, band, &GaugeBand::start, value); }

double CGraph::GetGaugeBandEnd(int band) const { return ReadBand(*this, band).end; }

void CGraph::SetGaugeBandEnd(int band, double value) { WriteBand(*this, band, &GaugeBand::end, value); }

int CGraph::GetGaugesPerRow() const { return Read(ATTR_CHARTS_PER_ROW); }

void CGraph::SetGaugesPerRow(int count) { SetAttrSI(ATTR_CHARTS_PER_ROW, count); }

BOOL CGraph::GetGaugeBeveledFrame() const { return Read(ATTR_GAUGE_FRAME).style != FRAME_NONE; }

void CGraph::SetGaugeBeveledFrame(BOOL on) {
  Modify(ATTR_GAUGE_FRAME, [&](FrameInfo& frame) { frame.style = on ? FRAME_BEVELED : FRAME_NONE; });
  // Switching the frame off leaves the dial's fill and line modes as they are.
  if (!on) return;
  // The bevel is shaded from the dial's fill, and takes the place of its outline.
  SetAttr({OBJ_FRAME}, ATTR_FILL_MODE, PAINT_COLOR);
  SetAttr({OBJ_FRAME}, ATTR_LINE_MODE, PAINT_NONE);
}
