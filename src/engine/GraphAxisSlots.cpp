// CGraph: the fields of an axis's slot record, and the colours of its slots.
#include "engine/AxisTables.h"
#include "engine/EngineColors.h"
#include "engine/Graph.h"

namespace {

// Reads and writes the slot record kept for each axis, and the fill of the chart objects that
// belong to the slots. Getters take a copy of the record through ReadRecord; setters go through
// ChangeRecord, which hands the graph a callback that alters one field. Methods that take a slot
// number test it with IsSlot before it indexes a table or array. Slot colours are not in the
// record: they are fill attributes of the object that this table gives for the slot and axis.
constexpr PerAxis<short> kSlotObjects[AXIS_SLOT_COUNT] = {
    {.y1 = OBJ_Y1_SLOT0, .y2 = OBJ_Y2_SLOT0, .x = OBJ_X_SLOT0},
    {.y1 = OBJ_Y1_SLOT1, .y2 = OBJ_Y2_SLOT1, .x = OBJ_X_SLOT1},
    {.y1 = OBJ_Y1_SLOT2, .y2 = OBJ_Y2_SLOT2, .x = OBJ_X_SLOT2},
};

// Indexed by the slot number itself, not through IndexOf. Slot 1 has no flag field, so its entry
// is null and has to be tested before it is applied to a record.
constexpr short AxisSlotRecord::*kSlotFlags[AXIS_SLOT_COUNT] = {&AxisSlotRecord::slot0Flag, nullptr,
                                                                &AxisSlotRecord::slot2Flag};

// Negative numbers fail too, which matters because callers pass a signed int that goes on to index
// the tables.
bool IsSlot(int slot) { return slot >= 0 && slot < AXIS_SLOT_COUNT; }

/// The record's arrays run from the last slot to the first.
int IndexOf(int slot) { return AXIS_SLOT_COUNT - 1 - slot; }

// Returns the record by value, so a getter cannot change the graph through it.
AxisSlotRecord ReadRecord(const CGraph& graph, AxisKind axis) { return graph.Read(kAxisSlots.OrDataAxis(axis)); }

// Finds the record with the same key as ReadRecord, so a value set for an axis is read back from
// the same place. The callbacks passed in capture their caller's locals by reference and must not
// be kept after this call returns.
template <class Change>
void ChangeRecord(CGraph& graph, AxisKind axis, Change change) {
  graph.Modify(kAxisSlots.OrDataAxis(axis), change);
}

// The identity wrapper keeps the value out of template deduction, so Field comes from the member
// pointer alone. Without it, an int expression written to a short field, or a bool to a flag,
// would give two conflicting types and fail to compile.
template <class Field>
void WriteField(CGraph& graph, AxisKind axis, Field AxisSlotRecord::*field, std::type_identity_t<Field> value) {
  ChangeRecord(graph, axis, [&](AxisSlotRecord& record) { record.*field = value; });
}

}  // namespace

double CGraph::GetAxisRecordValue1(AxisKind axis) const { return ReadRecord(*this, axis).value1; }

void CGraph::SetAxisRecordValue1(AxisKind axis, double value) {
  WriteField(*this, axis, &AxisSlotRecord::value1, value);
}

double CGraph::GetAxisRecordValue2(AxisKind axis) const { return ReadRecord(*this, axis).value2; }

void CGraph::SetAxisRecordValue2(AxisKind axis, double value) {
  WriteField(*this, axis, &AxisSlotRecord::value2, value);
}

short CGraph::GetAxisRecordShort1(AxisKind axis) const { return ReadRecord(*this, axis).short1; }

void CGraph::SetAxisRecordShort1(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short1, value);
}

short CGraph::GetAxisRecordShort2(AxisKind axis) const { return ReadRecord(*this, axis).short2; }

void CGraph::SetAxisRecordShort2(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short2, value);
}

short CGraph::GetAxisRecordShort3(AxisKind axis) const { return ReadRecord(*this, axis).short3; }

void CGraph::SetAxisRecordShort3(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short3, value);
}

short CGraph::GetAxisRecordShort4(AxisKind axis) const { return ReadRecord(*this, axis).short4; }

void CGraph::SetAxisRecordShort4(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short4, value);
}

short CGraph::GetAxisRecordShort5(AxisKind axis) const { return ReadRecord(*this, axis).short5; }

void CGraph::SetAxisRecordShort5(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short5, value);
}

short CGraph::GetAxisRecordShort6(AxisKind axis) const { return ReadRecord(*this, axis).short6; }

void CGraph::SetAxisRecordShort6(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short6, value);
}

short CGraph::GetAxisRecordShort7(AxisKind axis) const { return ReadRecord(*this, axis).short7; }

void CGraph::SetAxisRecordShort7(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short7, value);
}

short CGraph::GetAxisRecordShort8(AxisKind axis) const { return ReadRecord(*this, axis).short8; }

void CGraph::SetAxisRecordShort8(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short8, value);
}

short CGraph::GetAxisRecordShort9(AxisKind axis) const { return ReadRecord(*this, axis).short9; }

void CGraph::SetAxisRecordShort9(AxisKind axis, short value) {
  WriteField(*this, axis, &AxisSlotRecord::short9, value);
}

// The record holds the step multiplied by the factor. The result is a short, so a stored value
// that is not a multiple of the factor loses its fraction here.
short CGraph::GetAxisRecordStep(AxisKind axis) const { return ReadRecord(*this, axis).step / AXIS_SLOT_STEP_FACTOR; }

// The product is converted to the type of the step field on the way into WriteField, so it has to
// fit that type, not just the step itself.
void CGraph::SetAxisRecordStep(AxisKind axis, short step) {
  WriteField(*this, axis, &AxisSlotRecord::step, step * AXIS_SLOT_STEP_FACTOR);
}

// The record stores the opposite sense: a flagOff of zero reads as on.
BOOL CGraph::IsAxisRecordFlagOn(AxisKind axis) const { return !ReadRecord(*this, axis).flagOff; }

// The negation also reduces the BOOL to 0 or 1, so a caller's value of 5 is stored as 0, meaning
// on.
void CGraph::SetAxisRecordFlagOn(AxisKind axis, BOOL on) { WriteField(*this, axis, &AxisSlotRecord::flagOff, !on); }

short CGraph::GetAxisRecordSlotShort(AxisKind axis, int slot) const {
  // With three slots, slot 0 is read from index 2 and slot 2 from index 0. A number outside the
  // range gives 0, which a caller cannot tell from a stored 0.
  return IsSlot(slot) ? ReadRecord(*this, axis).slotShorts[IndexOf(slot)] : 0;
}

void CGraph::SetAxisRecordSlotShort(AxisKind axis, int slot, short value) {
  if (!IsSlot(slot)) return;
  ChangeRecord(*this, axis, [&](AxisSlotRecord& record) { record.slotShorts[IndexOf(slot)] = value; });
}

// An invalid slot reads FALSE, while a valid slot without a flag field reads TRUE, as if
// permanently on.
short CGraph::GetAxisRecordSlotFlag(AxisKind axis, int slot) const {
  if (!IsSlot(slot)) return FALSE;
  return kSlotFlags[slot] ? ReadRecord(*this, axis).*kSlotFlags[slot] : TRUE;
}

void CGraph::SetAxisRecordSlotFlag(AxisKind axis, int slot, short flag) {
  // A flag for the slot without a field is dropped, which agrees with the getter's constant TRUE
  // for it.
  if (IsSlot(slot) && kSlotFlags[slot]) WriteField(*this, axis, kSlotFlags[slot], flag);
}

// The text is left as it was when the slot is invalid, so callers should give it a value
// beforehand.
void CGraph::GetAxisRecordSlotText(AxisKind axis, int slot, CString* text) const {
  if (!IsSlot(slot)) return;
  // The copy needs a name: the pointer taken below points into its array and would dangle if the
  // record were a temporary.
  const AxisSlotRecord record = ReadRecord(*this, axis);
  // The length is capped at one less than the array size, so a stored text without a terminator is
  // not read past its end.
  const wchar_t* stored = record.slotTexts[IndexOf(slot)];
  *text = CString(stored, static_cast<int>(wcsnlen(stored, AXIS_SLOT_TEXT_SIZE - 1)));
}

void CGraph::SetAxisRecordSlotText(AxisKind axis, int slot, const CString& text) {
  if (!IsSlot(slot)) return;
  // lstrcpynW cuts a longer text to one character less than the size and adds the terminator.
  ChangeRecord(*this, axis,
               [&](AxisSlotRecord& record) { lstrcpynW(record.slotTexts[IndexOf(slot)], text, AXIS_SLOT_TEXT_SIZE); });
}

void CGraph::GetAxisSlotObjectColor(AxisKind axis, int slot, COLORREF* color, int* mode) const {
  if (!IsSlot(slot)) return;
  // This table runs in slot order, so the slot is used directly here, without the reversal that
  // the record's arrays need.
  const ChartObject object{kSlotObjects[slot].OrDataAxis(axis)};
  *color = FromScaledColor(Read(object, ATTR_FILL_COLOR));
  *mode = Read(object, ATTR_FILL_MODE);
}

// Uses the scaled colour conversion, as the getter does; the two must change together or a colour
// would not survive a round trip.
void CGraph::SetAxisSlotObjectColor(AxisKind axis, int slot, COLORREF color, int mode) {
  if (!IsSlot(slot)) return;
  const ChartObject object{kSlotObjects[slot].OrDataAxis(axis)};
  SetAttr(object, ATTR_FILL_MODE, mode);
  SetAttr(object, ATTR_FILL_COLOR, ToScaledColor(color));
}
