// Loads the program into the page, shows the download's progress, says in words what went wrong
// when the browser cannot run it, lets the keyboard move between the window and the page, and
// keeps the page's files for visits without a connection.
(function () {
  'use strict';

  const wasmUrl = document.currentScript.dataset.program;
  const wasmBytes = Number(document.currentScript.dataset.wasmBytes);
  const canvas = document.getElementById('arvandel-canvas');
  const loading = document.getElementById('arvandel-loading');
  const progress = document.getElementById('arvandel-progress');
  const bytes = document.getElementById('arvandel-bytes');
  const error = document.getElementById('arvandel-error');
  const state = document.getElementById('arvandel-state');

  // One formatter for every figure: making one is far slower than using it.
  const megabyteFormat = new Intl.NumberFormat(undefined, {
    minimumFractionDigits: 1, maximumFractionDigits: 1});
  function megabytes(count) {
    return megabyteFormat.format(count / 1e6) + ' MB';
  }
  const ofTotal = ' of ' + megabytes(wasmBytes);

  function showError(text) {
    loading.hidden = true;
    canvas.hidden = true;
    document.getElementById('arvandel-spells').hidden = true;
    state.textContent = '';
    error.textContent = text;
    error.hidden = false;
  }

  // The figures shown follow the download at most once a frame, however many pieces arrive.
  let shownBytes = 0;
  let frameAsked = false;
  function showProgress(received) {
    shownBytes = Math.min(received, wasmBytes);
    if (frameAsked)
      return;
    frameAsked = true;
    requestAnimationFrame(() => {
      frameAsked = false;
      progress.value = shownBytes;
      bytes.textContent = megabytes(shownBytes) + ofTotal;
    });
  }

  // Counts a copy of the program's response as it arrives, after any compression of the
  // transfer is undone, against the program's own size, which the page is built with. The
  // response itself goes to the compiler untouched, so that the browser can keep the compiled
  // code for the next visit.
  async function countProgress(copy) {
    if (!copy.body)
      return;
    const reader = copy.body.getReader();
    let received = 0;
    for (;;) {
      const chunk = await reader.read();
      if (chunk.done)
        return;
      received += chunk.value.byteLength;
      showProgress(received);
    }
  }

  // Qt draws its widgets wrongly at a pixel ratio below 1 (text cut off, controls missing),
  // which a canvas narrower than the window gives on a screen of low density: the window is
  // scaled down by the canvas's width / 592 on top of the screen's own ratio. Told a ratio
  // high enough for at least one pixel per pixel of the window, Qt draws it whole, and the
  // browser shrinks the picture to the canvas.
  function keepAPixelPerWindowPixel() {
    const windowWidth = 592; // in CSS pixels, as page.css lays out the canvas
    let owner = window;
    while (owner && !Object.getOwnPropertyDescriptor(owner, 'devicePixelRatio'))
      owner = Object.getPrototypeOf(owner);
    const screenRatio = owner && Object.getOwnPropertyDescriptor(owner, 'devicePixelRatio');
    if (!screenRatio || !screenRatio.get || !screenRatio.configurable)
      return;
    // Worked out at each question, from the canvas's size as laid out then: a value kept from
    // an earlier layout can pair Qt's new canvas size with an old scale.
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      get() {
        const width = canvas.getBoundingClientRect().width;
        const ratio = screenRatio.get.call(window);
        return width > 0 ? Math.max(ratio, windowWidth / width) : ratio;
      },
    });
  }

  // Resolves once the browser has shown the page's first frame, so that the program's large
  // download, which starts then, takes nothing from the page's own files and words; soon in any
  // case, where the browser does not say.
  function pageDrawn() {
    return new Promise((drawn) => {
      setTimeout(drawn, 500);
      try {
        new PerformanceObserver((entries, observer) => {
          if (entries.getEntriesByName('first-contentful-paint').length) {
            observer.disconnect();
            drawn();
          }
        }).observe({type: 'paint', buffered: true});
      } catch (e) {
        drawn();
      }
    });
  }

  // The program is compiled while it downloads; a host that sends it under another type than
  // application/wasm gets it compiled once it is all there.
  async function compileProgram(signal) {
    const response = await fetch(wasmUrl, {signal});
    if (!response.ok)
      throw new Error(wasmUrl + ': ' + response.status + ' ' + response.statusText);
    countProgress(response.clone()).catch(() => {});
    if ((response.headers.get('Content-Type') || '').startsWith('application/wasm'))
      return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
  }

  // Whether the browser draws with WebGL, asked on this thread: the first context starts the
  // browser's graphics process, which holds the thread for a while.
  function webGLAvailableHere() {
    try {
      const probe = document.createElement('canvas');
      const context = probe.getContext('webgl') || probe.getContext('experimental-webgl');
      const loseContext = context && context.getExtension('WEBGL_lose_context');
      if (loseContext)
        loseContext.loseContext();
      return !!context;
    } catch (e) {
      return false;
    }
  }

  // Resolves to whether the page can draw with WebGL. A worker (webgl-probe.js) asks first,
  // where it can, so that the graphics process starts beside the page's thread, which stays
  // responsive meanwhile; the answer is the page's own, which then comes at once (a browser
  // may allow WebGL in workers and not in the page, or the other way round).
  function webGLAvailable() {
    return new Promise((resolve) => {
      let probe;
      try {
        probe = new Worker('webgl-probe.js');
      } catch (e) {
        resolve(webGLAvailableHere());
        return;
      }
      const answer = () => {
        probe.terminate();
        resolve(webGLAvailableHere());
      };
      probe.onmessage = answer;
      probe.onerror = answer;
    });
  }

  function startProgram(compiled) {
    keepAPixelPerWindowPixel();
    let failed = false;
    const failLoading = (reason) => {
      failed = true;
      showError('Arvandel could not be loaded: ' + reason +
                '. Please check your connection and reload the page.');
    };
    const stop = (reason) => {
      if (!failed)
        showError('Arvandel stopped unexpectedly: ' + (reason || 'unknown error') +
                  '. Reload the page to start it again.');
      failed = true;
    };
    createQtAppInstance({
      qtContainerElements: [canvas],
      qtFontDpi: 96,
      instantiateWasm(imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports)
                                     .then((instance) => receive(instance, module)))
            .catch(failLoading);
        return {};
      },
      // The program calls this once it has shown its window.
      arvandelWindowShown() {
        if (failed)
          return;
        loading.hidden = true;
        state.textContent = 'Arvandel is ready.';
        canvas.focus();
        keepForOffline();
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: stop,
      quit(code, exception) {
        if (code !== 0)
          stop(exception && exception.name !== 'ExitStatus' ? String(exception) : 'exit code ' + code);
      },
    }).then((module) => enterWindowWith(module), (reason) => stop(String(reason)));
  }

  // Once the program runs, the page's files are kept for visits without a connection (and the
  // next release replaces them whole); not sooner, so as not to slow down the first visit.
  function keepForOffline() {
    if (navigator.serviceWorker && location.protocol !== 'file:') {
      navigator.serviceWorker.register('service-worker.js').catch(
          (reason) => console.warn('Arvandel will not work offline: ' + reason));
    }
  }

  // Tab and Shift+Tab leave the window at its ends (the program hands those keys back to the
  // browser); coming back in, they land on its first control, or from after it on its last.
  function enterWindowWith(module) {
    let entering = null;
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab' || canvas.contains(event.target))
        return;
      entering = event.shiftKey ? 'backward' : 'forward';
      setTimeout(() => { entering = null; });
    }, true);
    canvas.addEventListener('focus', () => {
      if (entering)
        module.arvandelEnterWindow(entering === 'forward');
      entering = null;
    });
  }

  // The window's on-screen keyboard comes with an input element of Qt's, added to the page when
  // a field is tapped: it is named for screen readers.
  new MutationObserver((changes) => {
    for (const change of changes) {
      for (const node of change.addedNodes) {
        if (node.nodeName === 'INPUT' && !node.hasAttribute('aria-label'))
          node.setAttribute('aria-label', 'Arvandel keyboard input');
      }
    }
  }).observe(document.body, {childList: true, subtree: true});

  if (typeof WebAssembly !== 'object') {
    showError('Arvandel needs WebAssembly, which this browser does not offer or has turned ' +
              'off. Please open this page in a current version of Firefox, Chrome, Edge or ' +
              'Safari.');
    return;
  }
  state.textContent = 'Loading Arvandel…';
  showProgress(0);
  // Kept by the service worker, the program comes from the browser's cache, taking nothing
  // from the page's files: then it need not wait for the first frame.
  const download = new AbortController();
  const kept = navigator.serviceWorker && navigator.serviceWorker.controller;
  const compiled = (kept ? Promise.resolve() : pageDrawn())
                       .then(() => compileProgram(download.signal));
  compiled.catch(() => {});
  // The program's own script follows this one and is run when the page has been read.
  const pageRead = new Promise((done) => document.addEventListener('DOMContentLoaded', done));
  Promise.all([webGLAvailable(), pageRead]).then(([webGL]) => {
    if (!webGL) {
      download.abort();
      showError('Arvandel draws its window with WebGL, which this browser does not offer or ' +
                'has turned off (hardware acceleration may be disabled). Please turn it on, ' +
                'or open this page in another browser.');
      return;
    }
    if (typeof createQtAppInstance !== 'function') {
      showError('Arvandel could not be loaded: its program is missing. Please check your ' +
                'connection and reload the page.');
      return;
    }
    startProgram(compiled);
  });

})();
