// Looks up the number format of the browser's language once, off the page's thread. The first
// look-up in a browser loads its number-formatting data, which takes a slow phone long; the
// page's own look-up, on the thread that handles its input, then finds the data loaded.
'use strict';

try {
  new Intl.NumberFormat(navigator.language).formatToParts(-1.5);
} catch {
  // A language that is no valid tag: the page falls back to "." itself.
}
postMessage('done');
