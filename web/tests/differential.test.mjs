// The core compiled to WebAssembly gives the same answers as the native core, byte for byte, for
// one hero or two compared, with or without a stack:
// the native program arvandel_differential_table (differential_table.cpp) writes rows of random
// inputs, the hard number texts among them, with the native core's outputs; the page's core
// module, in its build for Node.js, is given each row's inputs and must write the same outputs.
//   ARVANDEL_TABLE_WRITER   the native program (built from the native build's
//                           arvandel_differential_table target)
//   ARVANDEL_NODE_CORE      the core module built for Node.js (node/arvandel-core.js in the
//                           built page's folder when not given)
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {it} from 'node:test';
import {site} from './site.mjs';

const lists = ['damage', 'spell', 'summon'];
const stackFields = ['target-hp', 'target-count'];

// The Node.js build of the core module, beside the built page (build-web/node/).
function nodeCore() {
  return resolve(process.env.ARVANDEL_NODE_CORE || join(site, 'node', 'arvandel-core.js'));
}

async function loadCore(file) {
  const loaded = /\.mjs$/.test(file) ? await import(pathToFileURL(file))
                                     : createRequire(import.meta.url)(file);
  const create = loaded.default ?? loaded.createArvandelCore ?? loaded;
  return create();
}

// A row's outputs from the module, in the form and order the native program writes them.
function outputs(core, inputs) {
  const calculator = new core.Calculator(inputs.decimal, inputs.minus);
  try {
    const answers = inputs.steps.map(([kind, ...args]) => {
      switch (kind) {
      case 'type': return calculator.type(...args);
      case 'skill': return calculator.chooseSkill(...args);
      case 'spell': return calculator.chooseSpell(...args);
      case 'compare': calculator.compare(...args); return null;
      case 'swap': calculator.swap(); return null;
      case 'restore': calculator.restore(...args); return null;
      default: throw new Error(`unknown step ${kind}`);
      }
    });
    const figures = calculator.figures();
    const kills = (shown) => shown && [shown.text, shown.wounded, shown.explanation];
    const out = {
      answers,
      comparing: figures.comparing,
      // Hero A's fields and skills, then hero B's ("b-level") while comparing.
      fields: Object.fromEntries(Object.entries(figures.fields).map(
          ([field, shown]) => [field, [shown.text, shown.accepted]])),
      skills: Object.fromEntries(Object.entries(figures.skills)),
      stack: Object.fromEntries(stackFields.map((field) => {
        const shown = figures.stack[field];
        return [field, [shown.text, shown.accepted, shown.hint]];
      })),
      results: Object.fromEntries(lists.map((list) => {
        const shown = figures.results[list];
        return [list, [shown.spellname, shown.basePower, shown.caption, shown.result,
                       shown.explanation, shown.resultB, shown.difference, kills(shown.killsA),
                       kills(shown.killsB), shown.killsDifference]];
      })),
      announcement: figures.announcement,
      fragment: figures.fragment,
      summary: figures.summary,
    };
    if (inputs.tables) {
      const table = (strongestFirst) => {
        // Built into the Node.js module alone.
        const tables = core.tables(calculator, strongestFirst);
        return Object.fromEntries(lists.map((list) => [list, tables[list].map(
            (row) => [row.spellname, row.basePower, row.result, row.caption, row.resultB,
                      row.difference, row.killsA, row.killsB, row.killsDifference])]));
      };
      out.tables = {strongest: table(true), catalogue: table(false)};
    }
    return out;
  } finally {
    calculator.delete();
  }
}

it('gives the native core\'s outputs, byte for byte, for every row of random inputs',
   {timeout: 180000}, async () => {
  const writer = process.env.ARVANDEL_TABLE_WRITER;
  assert.ok(writer && existsSync(writer),
            'ARVANDEL_TABLE_WRITER names the native arvandel_differential_table program');
  const core = await loadCore(nodeCore());
  const table = execFileSync(writer, [], {maxBuffer: 1 << 30});
  const differences = [];
  let rows = 0;
  for (let start = 0; start < table.length;) {
    const end = table.indexOf(0x0a, start);
    const line = table.subarray(start, end);
    start = end + 1;
    ++rows;
    const tab = line.indexOf(0x09);
    const inputs = JSON.parse(line.subarray(0, tab).toString('utf8'));
    const expected = line.subarray(tab + 1);
    const actual = Buffer.from(JSON.stringify(outputs(core, inputs)), 'utf8');
    if (!actual.equals(expected) && differences.push({row: rows, inputs}) <= 3) {
      const at = [...actual].findIndex((byte, i) => byte !== expected[i]);
      Object.assign(differences.at(-1), {
        native: expected.subarray(Math.max(0, at - 80), at + 120).toString('utf8'),
        module: actual.subarray(Math.max(0, at - 80), at + 120).toString('utf8'),
      });
    }
  }
  assert.ok(rows > 0, 'the native program wrote rows');
  assert.deepEqual(differences.slice(0, 3), [],
                   `${differences.length} of ${rows} rows differ; the first ones are shown`);
});
