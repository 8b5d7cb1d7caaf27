#pragma once

#include "mfc/Controls.h"

/// The frame around a preview. It takes the mouse, or it could have no tooltip, and passes clicks on to the dialog.
class CPreviewFrame final : public CStatic {
 protected:
  const MessageMap& GetMessageMap() const override;

 private:
  void OnButtonDown(UINT flags, CPoint point);
};
