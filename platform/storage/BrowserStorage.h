// BrowserStorage: in the browser build the data folder is a copy, in the page's memory, of what the
// page keeps in its IndexedDB; the page loads it before the game starts (app/web/data-folder.js).
// CommitToBrowserStorage asks the page to write the copy back, so a finished durable write (or an
// appended analytics line) survives a reload. The page runs one write-back at a time and folds the requests that arrive
// meanwhile into one more. Elsewhere, and in programs without that page (the tests under node), it does nothing.
#pragma once

namespace Engine {

/// Asks the page to write the data folder back to its IndexedDB (see above). Never throws.
void CommitToBrowserStorage();

}  // namespace Engine
