// Runs a Qt Test program built for WebAssembly in headless Chromium, as CTest's emulator:
//   node run-in-browser.mjs <program.js> [Qt Test arguments...]
// The browser's language follows LC_ALL (or LANG) of this process: "de_DE.UTF-8" runs the
// program in a German browser, anything else in an English one. ARVANDEL_* variables are
// handed to the program's environment. The test's report, printed to the browser's console,
// is written to standard output; the exit code is 0 only when Qt Test reports no failure.
import {basename, dirname, resolve} from 'node:path';
import {launchChromium, languageOfLocale, openPage, serve} from './browser.mjs';

const [programPath, ...testArguments] = process.argv.slice(2);
if (!programPath || !programPath.endsWith('.js')) {
  console.error('usage: node run-in-browser.mjs <program.js> [arguments...]');
  process.exit(2);
}
const program = basename(programPath);
const timeoutSeconds = Number(process.env.ARVANDEL_BROWSER_TIMEOUT || 1200);
const language = languageOfLocale(process.env.LC_ALL || process.env.LANG);
const environment = Object.fromEntries(
    Object.entries(process.env).filter(([name]) => name.startsWith('ARVANDEL_')));

// The program's windows are drawn in a canvas of the calculator window's size, as on the page:
// Qt's WebAssembly platform shows every top-level window full screen.
const harness = `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>${program}</title><link rel="icon" href="data:,"></head>
<body style="margin:0">
<canvas id="screen" style="width:592px;height:387px;display:block"></canvas>
<script src="${program}"></script>
<script>
  createQtAppInstance({
    qtContainerElements: [document.getElementById('screen')],
    qtFontDpi: 96,
    arguments: ${JSON.stringify(testArguments)},
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
    onAbort: (text) => console.error('ARVANDEL-ABORTED ' + text),
    preRun: [(module) => Object.assign(module.ENV, ${JSON.stringify(environment)})],
  }).catch((error) => console.error('ARVANDEL-ABORTED ' + error));
</script></body></html>`;

const server = await serve(resolve(dirname(programPath)), {pages: {'/arvandel-test.html': harness}});
const browser = await launchChromium(language);
let failed = null;
let finished;
const done = new Promise((resolve) => (finished = resolve));
const timer = setTimeout(() => {
  console.log(`run-in-browser: no end of the test report within ${timeoutSeconds} s`);
  finished(1);
}, timeoutSeconds * 1000);

try {
  const page = await openPage(browser, language);
  page.on('console', (message) => {
    const text = message.text();
    console.log(text);
    const totals = /^Totals: \d+ passed, (\d+) failed/.exec(text);
    if (totals)
      failed = Number(totals[1]);
    else if (text.startsWith('********* Finished testing of') && failed !== null)
      finished(failed === 0 ? 0 : 1);
    else if (text.startsWith('ARVANDEL-ABORTED'))
      finished(1);
  });
  page.on('pageerror', (error) => {
    console.log(`run-in-browser: the page failed: ${error.message}`);
    finished(1);
  });
  console.log(`run-in-browser: ${program} in Chromium, browser language ${language}`);
  await page.goto(server.url + 'arvandel-test.html');
  process.exitCode = await done;
} finally {
  clearTimeout(timer);
  await browser.close();
  await server.close();
}
