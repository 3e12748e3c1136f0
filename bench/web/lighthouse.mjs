// Lighthouse's scores for the web page, as a phone and as a desktop browser see it, from a local
// server that sends the gzip copies, with Debian's Chromium:
//   node lighthouse.mjs <build-web folder> <lighthouse command> [runs]
// Prints the four category scores and the start-up metrics behind the performance score, each
// the median over the runs, and every weighted audit short of full marks.
import {execFile} from 'node:child_process';
import {promisify} from 'node:util';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {chromiumArguments, chromiumPath} from '../../web/tests/engines.mjs';
import {serve} from '../../web/tests/serve.mjs';

const site = resolve(process.argv[2] || 'build-web');
const lighthouse = process.argv[3];
const runs = Number(process.argv[4] || 3);
if (!lighthouse) {
  console.error('usage: node lighthouse.mjs <build-web folder> <lighthouse command> [runs]');
  process.exit(2);
}

const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const metrics = {
  'first-contentful-paint': 'first contentful paint',
  'largest-contentful-paint': 'largest contentful paint',
  'total-blocking-time': 'total blocking time',
  'speed-index': 'speed index',
};
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const server = await serve(site);
const work = mkdtempSync(join(tmpdir(), 'arvandel-lighthouse-'));
const forms = ['mobile', 'desktop'];
const results = {mobile: [], desktop: []};
// One Lighthouse run, beside this process, whose server the page comes from.
const report = async (path, form, only, name) => {
  const file = join(work, name);
  await promisify(execFile)(lighthouse, [
    server.url + path.slice(1), '--quiet', '--output=json', `--output-path=${file}`,
    `--only-categories=${only.join(',')}`,
    ...(form === 'desktop' ? ['--preset=desktop'] : []),
    `--chrome-flags=--headless=new ${chromiumArguments.join(' ')}`,
  ], {env: {...process.env, CHROME_PATH: chromiumPath},
      maxBuffer: 64 << 20});
  return JSON.parse(readFileSync(file, 'utf8'));
};
try {
  for (let run = 0; run < runs; ++run) {
    for (const form of forms) {
      results[form].push(await report('/index.html', form, categories, `${form}-${run}.json`));
    }
  }
} finally {
  await server.close();
  rmSync(work, {recursive: true, force: true});
}

console.log(`Lighthouse ${results.mobile[0].lighthouseVersion}, ${runs} runs each, gzip from ` +
            '127.0.0.1, medians');
console.log('| | phone (mobile) | desktop |');
console.log('| --- | --- | --- |');
for (const category of categories) {
  const score = (form) => median(results[form].map(
      (report) => Math.round(report.categories[category].score * 100)));
  console.log(`| ${results.mobile[0].categories[category].title} | ${score('mobile')} | ` +
              `${score('desktop')} |`);
}
for (const [id, name] of Object.entries(metrics)) {
  const value = (form) => `${median(results[form].map(
      (report) => report.audits[id].numericValue)).toFixed(0)} ms`;
  console.log(`| ${name} | ${value('mobile')} | ${value('desktop')} |`);
}
for (const form of forms) {
  const failed = results[form][0];
  for (const category of categories) {
    for (const ref of failed.categories[category].auditRefs) {
      const audit = failed.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1)
        console.log(`${form}: ${category}: ${audit.title} (${audit.displayValue || audit.score})`);
    }
  }
}
