// What the page's tests share: where the built page is, and how a tab waits for it.
//   ARVANDEL_SITE      the built page's folder (build-web, from the repository's root)
//   ARVANDEL_ENGINES   the engines to run the end-to-end checks in (chromium,firefox,webkit)
import {existsSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {engineNames} from './engines.mjs';

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = resolve(repository, process.env.ARVANDEL_SITE || 'build-web');
if (!existsSync(join(site, 'index.html')))
  throw new Error(`no built page in ${site}: run scripts/build-web, or set ARVANDEL_SITE`);

export const engines = (process.env.ARVANDEL_ENGINES || engineNames.join(',')).split(',');

// Waits until the page's module has computed its first figures.
export async function ready(tab) {
  await tab.waitFor(() => document.documentElement.dataset.ready === 'true',
                    {timeout: 30000, message: 'the page computes its figures'});
  return tab;
}

// The three results, as the page shows them.
export function results(tab) {
  return tab.evaluate(() => ['damage', 'spell', 'summon'].map(
      (list) => document.getElementById(`${list}-result`).textContent.trim()));
}

// Waits until the three results are `expected` (null: any); returns them.
export async function waitForResults(tab, expected, message = 'the results') {
  try {
    return await tab.waitFor((expected) => {
      const shown = ['damage', 'spell', 'summon'].map(
          (list) => document.getElementById(`${list}-result`).textContent.trim());
      return expected.every((figure, i) => figure === null || figure === shown[i]) && shown;
    }, {args: [expected]});
  } catch {
    throw new Error(`${message}: ${JSON.stringify(expected)} expected, ` +
                    `${JSON.stringify(await results(tab))} shown`);
  }
}
