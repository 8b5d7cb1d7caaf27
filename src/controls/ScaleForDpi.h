#pragma once

/// A length given for 96 dots per inch, at the screen's resolution; truncated.
int ScaleForDpi(int pixels);
