// The page's view of the calculator: it hands what the visitor types and chooses to the core
// (the calculator compiled to WebAssembly) and writes what the core answers into the page. The
// rules are the core's alone. The page arrives with the start figures already in it; this takes
// over from there.

// A change is announced to screen readers once typing or choosing has paused this long.
const settleMilliseconds = 800;

/** @type {(id: string) => any} */
const byId = (id) => document.getElementById(id);
// Lets the browser handle input and paint before what follows, so that no step of the start,
// nor of a change, holds the page for long on a slow phone.
const nextTurn = () => new Promise((resolve) => setTimeout(resolve));
const form = byId('calculator');
const announcement = byId('announcement');
const order = byId('order');

// The decimal separator and minus sign of the browser's language; "." and "-" where the
// browser reports a language that is no valid tag.
function numberConvention() {
  try {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(-1.5);
    const part = (type) => (parts.find((p) => p.type === type) || {}).value;
    return {decimal: part('decimal') || '.', minus: part('minusSign') || '-'};
  } catch {
    return {decimal: '.', minus: '-'};
  }
}

// Resolves once a worker has looked up the language's number format (number-format-worker.js),
// or could not; the page's own look-up is quick after it.
function loadNumberFormats() {
  return new Promise((resolve) => {
    // A worker that does not answer in time leaves the loading to the page's look-up.
    setTimeout(resolve, 1000);
    try {
      const worker = new Worker(new URL('./@ARVANDEL_NUMBER_FORMAT_JS@', import.meta.url));
      worker.onmessage = worker.onerror = () => {
        worker.terminate();
        resolve();
      };
    } catch {
      resolve();
    }
  });
}

function setText(element, text) {
  if (element.textContent !== text)
    element.textContent = text;
}

/** @type {import('./core').ArvandelCore} */
let core;
/** @type {import('./core').Calculator} */
let calc;
let convention;
/** @type {import('./core').Figures} */
let figures;
// Each table's rows as last written (at first, as the built page holds them), and the count of
// the times the tables were asked for, by which a writing under way sees that it is outdated.
const shownRows = {};
let tablesAsked = 0;
let settleTimer = 0;
let announced = '';
let addressPending = false;

function newCalculator() {
  if (calc)
    calc.delete();
  calc = new core.Calculator(convention.decimal, convention.minus);
}

// A rejected text keeps the last figures; the field says so, and which value is still in use.
// A hero's field gets its hint from here, a stack field's from the core.
function showField(id, field, hintText) {
  const input = byId(id);
  if (input.value !== field.text)
    input.value = field.text;
  const rejected = field.text !== field.accepted;
  let hint = byId(id + '-hint');
  if (!rejected) {
    input.removeAttribute('aria-invalid');
    input.removeAttribute('aria-describedby');
    if (hint)
      hint.remove();
    return;
  }
  if (!hint) {
    hint = document.createElement('span');
    hint.id = id + '-hint';
    hint.className = 'hint';
    // Where the hint stands away from its field (under the window), it names the field; the
    // field already has that name for screen readers.
    const of = document.createElement('span');
    of.className = 'hint-of';
    of.setAttribute('aria-hidden', 'true');
    of.textContent = input.labels[0].textContent;
    hint.append(of, document.createElement('span'));
    input.parentElement.append(hint);
  }
  setText(hint.lastChild, hintText ??
          `Not a value this field takes; the figures still use ${field.accepted}. ` +
              `Type a number, with “${convention.decimal}” before any decimals.`);
  input.setAttribute('aria-invalid', 'true');
  input.setAttribute('aria-describedby', hint.id);
}

// The headings a list's table has beyond its own three: hero B's result and the difference
// while comparing, the kills in the damage table while a stack is given.
function extraHeadings(list) {
  const headings = figures.comparing ? ['Second hero', 'Difference'] : [];
  if (figures.results[list].killsA)
    headings.push(...(figures.comparing ? ['Kills', 'Second hero’s kills'] : ['Kills']));
  return headings;
}

function showHeadings(list) {
  const row = byId(list + '-table').tHead.rows[0];
  const wanted = extraHeadings(list);
  const shown = [...row.cells].slice(3).map((cell) => cell.textContent);
  if (shown.join('\n') === wanted.join('\n'))
    return;
  while (row.cells.length > 3)
    row.deleteCell(3);
  for (const text of wanted) {
    const heading = document.createElement('th');
    heading.scope = 'col';
    heading.textContent = text;
    row.append(heading);
  }
}

// A table's rows come from the core as HTML; a focused row's button keeps the focus.
function showTable(list, strongest) {
  const body = byId(list + '-table').tBodies[0];
  shownRows[list] ??= body.innerHTML;
  const rows = calc.tableRows(list, strongest);
  if (shownRows[list] === rows)
    return;
  const focused = body.contains(document.activeElement) ? document.activeElement.textContent
                                                       : null;
  showHeadings(list);
  body.innerHTML = rows;
  shownRows[list] = rows;
  if (focused !== null) {
    for (const button of body.querySelectorAll('button')) {
      if (button.textContent === focused)
        button.focus();
    }
  }
}

// The tables follow the figures in a turn of their own, so that the figures are shown first and
// neither turn holds the page for long; a change meanwhile starts them over. One turn for the
// three: a turn apiece let the browser draw between them, which more than doubled the time to the
// last table on a slow phone.
async function showTables() {
  const asked = ++tablesAsked;
  const strongest = order.value !== 'catalogue';
  await nextTurn();
  if (asked !== tablesAsked)
    return;
  for (const list in figures.results)
    showTable(list, strongest);
}

// Writes the calculator's state into the page: a field's text is rewritten only where it
// differs from the one the calculator holds (a restored link's, say).
function show() {
  figures = calc.figures();
  for (const id in figures.fields)
    showField(id, figures.fields[id]);
  for (const id in figures.stack)
    showField(id, figures.stack[id], figures.stack[id].hint);
  for (const id in figures.skills) {
    if (byId(id).value !== figures.skills[id])
      byId(id).value = figures.skills[id];
  }
  for (const list in figures.results) {
    const shown = figures.results[list];
    if (byId(list).value !== shown.spellname)
      byId(list).value = shown.spellname;
    setText(byId(list + '-base'), shown.basePower);
    setText(byId(list + '-caption'), shown.caption);
    setText(byId(list + '-result'), shown.result);
    setText(byId(list + '-explanation'), shown.explanation);
    const picture = byId(list + '-picture');
    if (picture.getAttribute('src') !== shown.picture)
      picture.setAttribute('src', shown.picture);
    if (picture.alt !== shown.spellname)
      picture.alt = shown.spellname;
  }
  showKills();
  showComparison();
  showTables();
}

// How many creatures of the stack the selected damage spell kills, beside the stack's fields,
// and how that came about, as a line of its own under the damage spell's explanation.
function showKills() {
  const kills = figures.results.damage.killsA;
  const line = byId('damage-kills');
  const output = byId('kills');
  line.hidden = output.hidden = !kills;
  if (!kills)
    return;
  setText(line, kills.explanation);
  setText(output, kills.wounded ? `${kills.text}, ${kills.wounded}` : kills.text);
}

// The second hero's inputs, and the table of both heroes' figures, while comparing.
function showComparison() {
  const comparing = figures.comparing;
  const toggle = byId('compare');
  if (toggle.getAttribute('aria-pressed') !== String(comparing))
    toggle.setAttribute('aria-pressed', String(comparing));
  byId('swap').hidden = byId('hero-b').hidden = byId('comparison').hidden = !comparing;
  if (!comparing)
    return;
  // A cell holds a figure and, with a stack, the kills on a line of its own.
  const lines = (...parts) => parts.filter(Boolean).join('\n');
  for (const list in figures.results) {
    const shown = figures.results[list];
    setText(byId(list + '-compared-spell'), shown.spellname);
    setText(byId(list + '-compared-a'), lines(shown.result, shown.killsA?.text));
    setText(byId(list + '-compared-b'), lines(shown.resultB, shown.killsB?.text));
    setText(byId(list + '-compared-difference'),
            lines(shown.difference, shown.killsA && shown.killsDifference));
  }
}

function writeAddress() {
  const wanted = '#' + figures.fragment;
  if (location.hash === wanted) {
    addressPending = false;
    return;
  }
  try {
    history.replaceState(null, '', wanted);
    addressPending = false;
  } catch {
    // Browsers refuse many replacements in a short time; the settled state is written then.
    addressPending = true;
  }
}

function settled() {
  settleTimer = 0;
  if (addressPending)
    writeAddress();
  if (figures.announcement !== announced) {
    announced = figures.announcement;
    announcement.textContent = announced;
  }
}

function changed() {
  show();
  writeAddress();
  clearTimeout(settleTimer);
  settleTimer = setTimeout(settled, settleMilliseconds);
}

function onInput(event) {
  const id = event.target.id;
  if (id in figures.fields || id in figures.stack) {
    calc.type(id, event.target.value);
    changed();
  } else if (id in figures.skills) {
    calc.chooseSkill(id, event.target.value);
    changed();
  } else if (id in figures.results) {
    calc.chooseSpell(id, event.target.value);
    changed();
  }
}

function onCompare() {
  calc.compare(!figures.comparing);
  changed();
}

function onSwap() {
  calc.swap();
  changed();
}

function onTableClick(event) {
  const button = event.target.closest('tbody button');
  if (!button)
    return;
  const list = button.closest('table').id.replace(/-table$/, '');
  calc.chooseSpell(list, button.textContent);
  changed();
}

// A link pasted into the open page starts the calculator anew from it.
function restore(fragment) {
  newCalculator();
  if (fragment)
    calc.restore(fragment);
}

function onHashChange() {
  if (location.hash === '#' + figures.fragment)
    return;
  restore(location.hash.slice(1));
  changed();
}

// Whatever the visitor typed or chose before the script took over is handed on as well; the
// start figures name the controls.
function takeOverControls() {
  const {fields, skills, results} = calc.figures();
  for (const id in fields) {
    if (byId(id).value !== byId(id).defaultValue)
      calc.type(id, byId(id).value);
  }
  for (const id of Object.keys(skills).concat(Object.keys(results))) {
    const select = byId(id);
    const initial = [...select.options].find((option) => option.defaultSelected);
    if (initial && select.value !== initial.value)
      (id in skills ? calc.chooseSkill : calc.chooseSpell).call(calc, id, select.value);
  }
}

function setUpAbout() {
  const about = byId('about');
  const dialog = byId('about-dialog');
  about.addEventListener('click', () => dialog.showModal());
  byId('about-ok').addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => about.focus());
}

// The page's files are kept for visits without a connection once the page has settled, so
// that the first visit downloads nothing else before it computes.
function keepForOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:')
    return;
  const register = () => navigator.serviceWorker.register('service-worker.js').catch(
      (reason) => console.warn('Arvandel will not work offline: ' + reason));
  const whenIdle = () => /** @type {typeof requestIdleCallback} */ (
      window.requestIdleCallback || setTimeout)(register, {timeout: 5000});
  if (document.readyState === 'complete')
    setTimeout(whenIdle, 2000);
  else
    window.addEventListener('load', () => setTimeout(whenIdle, 2000), {once: true});
}

// The set-ups kept in the browser come once the figures are shown: the calculator needs none
// of it. A kept set-up opens as a link does.
async function keepSetUps() {
  try {
    const setups = await import('./@ARVANDEL_SETUPS_JS@');
    setups.keepSetUps({
      fragment: () => figures.fragment,
      defaultName: () => figures.summary,
      open: (fragment) => {
        restore(fragment);
        changed();
      },
      compare: (fragment) => {
        calc.compareWith(fragment);
        changed();
      },
    });
  } catch (error) {
    console.warn('Arvandel cannot keep set-ups: ' + error);
  }
}

async function start() {
  setUpAbout();
  // The core's script is loaded beside this one (the page preloads it) and run in a turn of
  // its own.
  const loading = import('./@ARVANDEL_CORE_JS@');
  const numberFormats = loadNumberFormats();
  await nextTurn();
  const {default: createArvandelCore} = await loading;
  core = await createArvandelCore({
    locateFile: () => new URL('@ARVANDEL_CORE_WASM@', import.meta.url).href,
  });
  await numberFormats;
  convention = numberConvention();
  await nextTurn();
  newCalculator();
  if (location.hash.length > 1)
    calc.restore(location.hash.slice(1));
  else
    takeOverControls();
  show();
  form.addEventListener('input', onInput);
  byId('decide').addEventListener('input', onInput);
  // Enter in a field would send the form somewhere; every keystroke has computed already.
  form.addEventListener('submit', (event) => event.preventDefault());
  byId('compare').addEventListener('click', onCompare);
  byId('swap').addEventListener('click', onSwap);
  byId('decide').hidden = false;
  order.addEventListener('change', showTables);
  byId('every-spell').addEventListener('click', onTableClick);
  window.addEventListener('hashchange', onHashChange);
  document.documentElement.dataset.ready = 'true';
  performance.mark('arvandel-computed');
  keepForOffline();
  keepSetUps();
}

start();
