// Loads the program into the page with Qt's loader, shows the download's progress, and says in
// words what went wrong when the browser cannot run it.
(function () {
  'use strict';

  const program = document.currentScript.dataset.program;
  const wasmBytes = Number(document.currentScript.dataset.wasmBytes);
  const canvas = document.getElementById('arvandel-canvas');
  const loading = document.getElementById('arvandel-loading');
  const progress = document.getElementById('arvandel-progress');
  const bytes = document.getElementById('arvandel-bytes');
  const error = document.getElementById('arvandel-error');

  function megabytes(count) {
    return (count / 1e6).toLocaleString(undefined, {
      minimumFractionDigits: 1, maximumFractionDigits: 1}) + ' MB';
  }

  function showError(text) {
    loading.hidden = true;
    canvas.hidden = true;
    error.textContent = text;
    error.hidden = false;
  }

  function showProgress(received) {
    progress.value = Math.min(received, wasmBytes);
    bytes.textContent = megabytes(Math.min(received, wasmBytes)) + ' of ' + megabytes(wasmBytes);
  }

  // Qt's loader fetches the program without telling how far it has got: the program's
  // response is read through a counter on its way to the compiler. The bytes are counted as
  // they arrive, after any compression of the transfer is undone, so they are measured
  // against the program's own size, which the page is built with.
  const fetchResource = window.fetch.bind(window);
  window.fetch = async function (resource, options) {
    const response = await fetchResource(resource, options);
    const url = typeof resource === 'string' ? resource : resource.url;
    if (!url.endsWith(program + '.wasm') || !response.ok || !response.body)
      return response;
    const reader = response.body.getReader();
    let received = 0;
    const counted = new ReadableStream({
      async pull(controller) {
        const chunk = await reader.read();
        if (chunk.done) {
          controller.close();
          return;
        }
        received += chunk.value.byteLength;
        showProgress(received);
        controller.enqueue(chunk.value);
      },
      cancel(reason) { return reader.cancel(reason); },
    });
    return new Response(counted, {
      status: response.status,
      statusText: response.statusText,
      headers: {'Content-Type': response.headers.get('Content-Type') || 'application/wasm'},
    });
  };

  function webGLAvailable() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl') || probe.getContext('experimental-webgl'));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object') {
    showError('Arvandel needs WebAssembly, which this browser does not offer or has turned ' +
              'off. Please open this page in a current version of Firefox, Chrome, Edge or ' +
              'Safari.');
    return;
  }
  if (!webGLAvailable()) {
    showError('Arvandel draws its window with WebGL, which this browser does not offer or ' +
              'has turned off (hardware acceleration may be disabled). Please turn it on, ' +
              'or open this page in another browser.');
    return;
  }

  showProgress(0);
  const loader = QtLoader({
    canvasElements: [canvas],
    showLoader: function () {},
    showCanvas: function () {
      loading.hidden = true;
      canvas.focus();
    },
    showError: function (text) {
      showError('Arvandel could not be loaded: ' + text +
                '. Please check your connection and reload the page.');
    },
    showExit: function (crashed) {
      if (crashed)
        showError('Arvandel stopped unexpectedly: ' + (loader.exitText || 'unknown error') +
                  '. Reload the page to start it again.');
    },
  });
  loader.loadEmscriptenModule(program);
})();
