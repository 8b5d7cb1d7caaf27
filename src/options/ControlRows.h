#pragma once

class CWnd;

/// Moves a page's controls up over the rows in which all are hidden. Due once, when the page has hidden what it has no
/// use for.
void CloseHiddenRows(CWnd& page);
