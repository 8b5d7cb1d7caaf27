#pragma once

#include "gridscale/AxisTab.h"
#include "resources/gridscale/GridScaleIds.h"

/// What the "Layout" pages of numeric and ordinal axes share: one template, and its line, label and side controls.
class CAxisLayoutTab : public CAxisTab {
 protected:
  static constexpr int kSideRadios[] = {IDC_AXIS_ON_LEFT, IDC_AXIS_ON_RIGHT, IDC_AXIS_ON_BOTH_SIDES};
  static constexpr int kEndLabelChecks[] = {IDC_HIDE_MAXIMUM_LABEL, IDC_HIDE_MINIMUM_LABEL};
  static constexpr int kDataBaseRadios[] = {IDC_DATA_FROM_ZERO, IDC_DATA_FROM_MINIMUM};

  /// The bit that every request for a placement carries.
  static constexpr PlacementFlags kPlacementRequest = 0x4000;

  using CAxisTab::CAxisTab;

  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;

  /// The elements that are placed anew when the labels come or go.
  virtual PlacementFlags GetLabelPlacementFlags() const = 0;
  /// Enables the page's own controls that depend on the labels.
  virtual void EnableLabelControls(bool labelsShown) = 0;

  /// Whether the axis runs up the side of a 2D chart, given whether it does so while the risers are upright.
  bool IsAxisVertical(bool verticalOnColumns) const;
  /// Left and right for a vertical axis, else bottom and top.
  void NameSides(bool vertical);
  /// Sets the check of the labels, and enables what depends on it.
  void ShowLabelState();
  /// After a change in the room that the labels take.
  void RefitLabels();
  void OnStagger();

 private:
  void ShowSide();
  void OnSide(UINT radioId);
  void OnShowLine();
  void OnShowLabels();
};
