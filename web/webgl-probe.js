// Run by the page as a worker: says whether this browser draws with WebGL (true or false), or
// null where a worker cannot tell (no OffscreenCanvas). A page's first WebGL context starts
// the browser's graphics process, which can hold the thread that asks for most of a second:
// here that is this worker's thread, not the page's.
'use strict';

let available = null;
try {
  if (typeof OffscreenCanvas === 'function')
    available = !!new OffscreenCanvas(1, 1).getContext('webgl');
} catch (e) {
  available = false;
}
postMessage(available);
