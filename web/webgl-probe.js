// Run by the page as a worker, before it asks for WebGL itself: a page's first WebGL context
// starts the browser's graphics process, which can hold the asking thread for most of a
// second. Here that is this worker's thread, not the page's. It says when it is done.
'use strict';

try {
  if (typeof OffscreenCanvas === 'function')
    new OffscreenCanvas(1, 1).getContext('webgl');
} catch (e) {
}
postMessage(null);
