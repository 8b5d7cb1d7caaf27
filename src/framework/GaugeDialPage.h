#pragma once

#include "framework/BasePageTab.h"

/// The base of the pages that shape the dial of a gauge: its angles, its thickness, its frame and how many share a row.
class CGaugeDialPage : public CBasePageTab {
 protected:
  using CBasePageTab::CBasePageTab;

  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;
  int GetSliderValue(int sliderId) override;
  void OnSliderChanged(int sliderId, int value) override;

 private:
  void OnBeveledFrame();
};
