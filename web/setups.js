// Set-ups kept in the browser: a calculation as its link's fragment, with a name and a date,
// kept in localStorage so that it outlasts a reload, an offline visit and a new release. The
// page opens a kept fragment as it opens a link, so that no entry, however damaged, can break
// it. This module holds the storage, its format, the files of exported set-ups and the list on
// the page; the page hands it a few callbacks (keepSetUps).

const storageKey = 'arvandel-setups';
// Which kept set-up each tab has open: a tab's own, kept over a reload of that tab.
const openKey = 'arvandel-open-setup';
const storedVersion = 1;
const fileFormat = 'arvandel-setups';
const fileVersion = 1;
const fileName = 'arvandel-set-ups.json';
const longestName = 60;
const largestFile = 1024 * 1024;
// Far longer than any link the page writes; a longer text is no set-up.
const longestFragment = 4096;

// The set-ups of the stored value and of an exported file, by their format's version. Each
// release reads every earlier version: a later format adds a reader of its own, and these stay.
const listOfSetups = (data) => Array.isArray(data.setups) ? data.setups : null;
const storedReaders = {1: listOfSetups};
const fileReaders = {1: listOfSetups};

const byId = (id) => document.getElementById(id);

const nameLength = (name) => [...name].length;

// Why `entry` (from a file) is no set-up, or '' where it is one.
function entryProblem(entry) {
  if (typeof entry !== 'object' || entry === null || Array.isArray(entry))
    return 'is not a set-up';
  if (typeof entry.name !== 'string' || entry.name.trim() === '')
    return 'has no name';
  if (nameLength(entry.name) > longestName)
    return `has a name longer than ${longestName} characters`;
  if (typeof entry.fragment !== 'string')
    return 'has no calculation';
  if (entry.fragment.length > longestFragment)
    return `has a calculation longer than ${longestFragment} characters`;
  if (typeof entry.date !== 'string' || Number.isNaN(Date.parse(entry.date)))
    return 'has no date';
  return '';
}

// A stored entry as the list shows it; one that cannot be read is kept as it is, so that
// writing the list back never loses it.
function readEntry(raw, ids) {
  if (entryProblem(raw) === '' && typeof raw.id === 'string' && raw.id !== '' &&
      !ids.has(raw.id)) {
    ids.add(raw.id);
    return {key: 'id:' + raw.id, id: raw.id, name: raw.name, fragment: raw.fragment,
            date: raw.date};
  }
  return {key: 'raw:' + JSON.stringify(raw), raw};
}

function storedForm(entry) {
  return entry.raw !== undefined ? entry.raw : {id: entry.id, name: entry.name,
                                                fragment: entry.fragment, date: entry.date};
}

// An error of the storage in words, for the visitor.
function storageProblem(error, doing) {
  const name = error && error.name ? ` (${error.name})` : '';
  if (error && (error.name === 'QuotaExceededError' || error.name === 'NS_ERROR_DOM_QUOTA_REACHED'))
    return `${doing}: the browser's storage for this page is full${name}. ` +
           'Nothing kept before is lost, and the calculator works as before.';
  return `${doing}: this browser does not let the page keep anything${name}. ` +
         'Nothing kept before is lost, and the calculator works as before.';
}

class StorageProblem extends Error {}

function storage() {
  // Reading the property itself throws where storage is blocked.
  const found = window.localStorage;
  if (!found)
    throw new DOMException('no localStorage', 'NotSupportedError');
  return found;
}

// The kept set-ups as stored now: read afresh before every change, so that what another tab
// added meanwhile is kept.
function load() {
  let text;
  try {
    text = storage().getItem(storageKey);
  } catch (error) {
    throw new StorageProblem(storageProblem(error, 'Set-ups cannot be kept or shown'));
  }
  if (text === null)
    return [];
  let data;
  try {
    data = JSON.parse(text);
  } catch {
    data = null;
  }
  const version = data !== null && typeof data === 'object' ? data.version : undefined;
  const reader = Object.hasOwn(storedReaders, version) ? storedReaders[version] : null;
  const raw = reader ? reader(data) : null;
  if (!raw) {
    const newer = Number.isInteger(version) && version > storedVersion;
    throw new StorageProblem(
        'The kept set-ups cannot be read' +
        (newer ? ': a newer release of the page stored them.' : '.') +
        ' They are left as they are, and nothing is kept until they can be read.');
  }
  const ids = new Set();
  return raw.map((entry) => readEntry(entry, ids));
}

function save(entries, doing) {
  const text = JSON.stringify({version: storedVersion, setups: entries.map(storedForm)});
  try {
    storage().setItem(storageKey, text);
  } catch (error) {
    throw new StorageProblem(storageProblem(error, doing));
  }
}

const newId = () => Date.now().toString(36) + '-' + Math.random().toString(36).slice(2, 10);

function dateFormat() {
  const options = {dateStyle: 'medium', timeStyle: 'short'};
  try {
    return new Intl.DateTimeFormat(navigator.language, options);
  } catch {
    return new Intl.DateTimeFormat(undefined, options);
  }
}

// The section "Kept set-ups" of the page, over these callbacks:
//   fragment()           the open calculation's link fragment
//   defaultName()        a name that sums the open calculation up
//   open(fragment)       opens a kept calculation, as a link would
//   compare(fragment)    opens it as the second hero; null where the page cannot yet
export function keepSetUps({fragment, defaultName, open, compare}) {
  const section = byId('setups');
  const list = byId('setups-list');
  const empty = byId('setups-empty');
  const status = byId('setups-status');
  const undo = byId('setups-undo');
  const update = byId('setups-update');
  const importFile = byId('setups-file');
  const dialog = byId('setup-name-dialog');
  const nameField = byId('setup-name');
  const dates = dateFormat();
  let openId = null;
  try {
    openId = sessionStorage.getItem(openKey);
  } catch {
    // kept for this visit alone then
  }
  let undoing = null;
  let naming = null;

  const say = (text) => {
    status.textContent = text;
  };

  function setOpen(id) {
    openId = id;
    try {
      sessionStorage.setItem(openKey, id);
    } catch {
      // kept for this visit alone then
    }
  }

  // One button of an item, named for the set-up it acts on.
  function itemButton(action, text, name) {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.action = action;
    const of = document.createElement('span');
    of.className = 'visually-hidden';
    of.textContent = ` “${name}”`;
    button.append(text, of);
    return button;
  }

  function item(entry) {
    const li = document.createElement('li');
    li.dataset.key = entry.key;
    const title = document.createElement('p');
    title.className = 'setup-title';
    const buttons = document.createElement('p');
    buttons.className = 'setup-buttons';
    if (entry.raw !== undefined) {
      li.className = 'unreadable';
      title.textContent = 'This set-up cannot be read.';
      buttons.append(itemButton('delete', 'Delete', 'that cannot be read'));
    } else {
      const name = document.createElement('span');
      name.className = 'setup-name';
      name.textContent = entry.name;
      const date = document.createElement('time');
      date.dateTime = new Date(entry.date).toISOString();
      date.textContent = dates.format(new Date(entry.date));
      title.append(name, ' ', date);
      const compareButton = itemButton('compare', 'Compare with', entry.name);
      compareButton.disabled = !compare;
      buttons.append(itemButton('open', 'Open', entry.name), compareButton,
                     itemButton('rename', 'Rename', entry.name),
                     itemButton('delete', 'Delete', entry.name));
      if (entry.id === openId)
        li.setAttribute('aria-current', 'true');
    }
    li.append(title, buttons);
    return li;
  }

  // Writes the list as stored now; a button that had the focus keeps it where its set-up is
  // still there. Returns the entries shown, or null where they cannot be read.
  function show() {
    let entries = null;
    try {
      entries = load();
    } catch (error) {
      if (!(error instanceof StorageProblem))
        throw error;
      say(error.message);
    }
    const focused = list.contains(document.activeElement) ? document.activeElement : null;
    const focusKey = focused?.closest('li')?.dataset.key;
    const focusAction = focused?.dataset.action;
    list.replaceChildren(...(entries || []).map(item));
    empty.hidden = entries === null || entries.length > 0;
    const opened = entries?.find((entry) => entry.id === openId && entry.raw === undefined);
    update.disabled = !opened;
    if (focusKey) {
      const again = [...list.children].find((li) => li.dataset.key === focusKey);
      again?.querySelector(`[data-action="${focusAction}"]`)?.focus();
    }
    return entries;
  }

  // The kept set-ups, or null where they cannot be read, which is said.
  function loadOrSay() {
    try {
      return load();
    } catch (error) {
      say(error.message);
      return null;
    }
  }

  // Reads the stored list, lets `modify` change it, and writes it back. `modify` returns what
  // to say once written, or {unchanged: what to say} where nothing is to be written. Returns
  // whether it was written.
  function change(modify, doing) {
    try {
      const entries = load();
      const message = modify(entries);
      if (typeof message !== 'string') {
        say(message.unchanged);
        return false;
      }
      save(entries, doing);
      say(message);
      return true;
    } catch (error) {
      if (!(error instanceof StorageProblem))
        throw error;
      say(error.message);
      return false;
    } finally {
      show();
    }
  }

  function endUndo() {
    undoing = null;
    undo.hidden = true;
  }

  const find = (entries, key) => entries.findIndex((entry) => entry.key === key);

  function keep(name) {
    const entry = {id: newId(), name, fragment: fragment(), date: new Date().toISOString()};
    if (change((entries) => {
      entries.push({...entry, key: 'id:' + entry.id});
      return `Kept “${name}”.`;
    }, 'The set-up was not kept')) {
      setOpen(entry.id);
      show();
    }
  }

  function rename(key, name) {
    change((entries) => {
      const at = find(entries, key);
      if (at < 0)
        return {unchanged: 'That set-up was deleted meanwhile.'};
      entries[at].name = name;
      return `Renamed to “${name}”.`;
    }, 'The set-up was not renamed');
  }

  function askName(title, action, name, then) {
    byId('setup-name-title').textContent = title;
    byId('setup-name-ok').textContent = action;
    nameField.value = name;
    naming = then;
    dialog.showModal();
    nameField.select();
  }

  byId('setup-name-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const name = nameField.value.trim();
    if (name === '' || nameLength(name) > longestName)
      return;
    const then = naming;
    naming = null;
    dialog.close();
    then(name);
  });
  byId('setup-name-cancel').addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => {
    naming = null;
  });

  byId('setups-keep').addEventListener('click', (event) => {
    endUndo();
    const from = event.currentTarget;
    askName('Keep this set-up', 'Keep', [...defaultName()].slice(0, longestName).join(''),
            (name) => keep(name));
    dialog.addEventListener('close', () => from.focus(), {once: true});
  });

  update.addEventListener('click', () => {
    endUndo();
    change((entries) => {
      const at = entries.findIndex((entry) => entry.id === openId && entry.raw === undefined);
      if (at < 0)
        return {unchanged: 'The open set-up was deleted meanwhile.'};
      entries[at].fragment = fragment();
      entries[at].date = new Date().toISOString();
      return `Updated “${entries[at].name}”.`;
    }, 'The set-up was not updated');
  });

  list.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-action]');
    if (!button)
      return;
    endUndo();
    const key = button.closest('li').dataset.key;
    const entries = loadOrSay();
    if (!entries)
      return;
    const entry = entries[find(entries, key)];
    if (!entry) {
      show();
      return;
    }
    const action = button.dataset.action;
    if (action === 'open') {
      open(entry.fragment);
      setOpen(entry.id);
      say(`Opened “${entry.name}”.`);
      show();
    } else if (action === 'compare' && compare) {
      compare(entry.fragment);
      say(`Comparing with “${entry.name}”.`);
    } else if (action === 'rename') {
      askName('Rename the set-up', 'Rename', entry.name, (name) => rename(key, name));
      dialog.addEventListener('close', () => {
        const again = [...list.children].find((li) => li.dataset.key === key);
        (again?.querySelector('[data-action="rename"]') || section).focus();
      }, {once: true});
    } else if (action === 'delete') {
      let removed = null;
      const named = entry.raw !== undefined ? 'the set-up that cannot be read'
                                            : `“${entry.name}”`;
      if (change((entries) => {
        const at = find(entries, key);
        if (at < 0)
          return {unchanged: 'That set-up was deleted meanwhile.'};
        removed = {entry: entries[at], at};
        entries.splice(at, 1);
        return `Deleted ${named}.`;
      }, 'The set-up was not deleted')) {
        undoing = removed;
        undo.hidden = false;
        undo.focus();
      }
    }
  });

  undo.addEventListener('click', () => {
    const {entry, at} = undoing || {};
    endUndo();
    if (!entry)
      return;
    change((entries) => {
      if (find(entries, entry.key) < 0)
        entries.splice(Math.min(at, entries.length), 0, entry);
      return entry.raw !== undefined ? 'The set-up that cannot be read is back.'
                                     : `“${entry.name}” is back.`;
    }, 'The set-up was not brought back');
    const back = [...list.children].find((li) => li.dataset.key === entry.key);
    (back?.querySelector('button') || section).focus();
  });

  byId('setups-export').addEventListener('click', () => {
    endUndo();
    const entries = loadOrSay();
    if (!entries)
      return;
    const readable = entries.filter((entry) => entry.raw === undefined);
    if (readable.length === 0) {
      say('There is no set-up to export.');
      return;
    }
    const file = {format: fileFormat, version: fileVersion,
                  setups: readable.map(({name, fragment, date}) => ({name, fragment, date}))};
    const link = document.createElement('a');
    link.download = fileName;
    link.href = URL.createObjectURL(
        new Blob([JSON.stringify(file, null, 1) + '\n'], {type: 'application/json'}));
    link.hidden = true;
    section.append(link);
    link.click();
    link.remove();
    // The download has taken the file by then.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    const left = entries.length - readable.length;
    say(`Exported ${readable.length} set-up${readable.length === 1 ? '' : 's'} to ${fileName}.` +
        (left ? ` ${left} that cannot be read ${left === 1 ? 'was' : 'were'} left out.` : ''));
  });

  byId('setups-import').addEventListener('click', () => {
    endUndo();
    importFile.click();
  });

  // The set-ups of a file, or why the file is not one of kept set-ups.
  async function readFile(file) {
    if (file.size > largestFile)
      return {problem: 'it is larger than 1 MiB'};
    let data;
    try {
      data = JSON.parse(await file.text());
    } catch {
      return {problem: 'it is not a file of kept set-ups (it holds no JSON)'};
    }
    if (data === null || typeof data !== 'object' || data.format !== fileFormat)
      return {problem: 'it is not a file of kept set-ups'};
    const reader = Object.hasOwn(fileReaders, data.version) ? fileReaders[data.version] : null;
    if (!reader)
      return {problem: `its format version (${JSON.stringify(data.version)}) is not one this ` +
                       'page reads'};
    const setups = reader(data);
    if (!setups)
      return {problem: 'it holds no list of set-ups'};
    for (const [index, entry] of setups.entries()) {
      const problem = entryProblem(entry);
      if (problem)
        return {problem: `its set-up number ${index + 1} ${problem}`};
    }
    return {setups};
  }

  importFile.addEventListener('change', async () => {
    const file = importFile.files[0];
    importFile.value = '';
    if (!file)
      return;
    const {setups, problem} = await readFile(file);
    if (problem) {
      say(`Nothing was imported from “${file.name}”: ${problem}.`);
      return;
    }
    change((entries) => {
      const known = new Set(entries.filter((entry) => entry.raw === undefined)
                                .map((entry) => JSON.stringify([entry.name, entry.fragment])));
      let added = 0;
      for (const {name, fragment, date} of setups) {
        const identity = JSON.stringify([name, fragment]);
        if (known.has(identity))
          continue;
        known.add(identity);
        const id = newId();
        entries.push({key: 'id:' + id, id, name, fragment, date: new Date(date).toISOString()});
        ++added;
      }
      if (added === 0)
        return {unchanged: `Nothing new in “${file.name}”: ` +
                           'every set-up in it is kept already.'};
      return `Imported ${added} set-up${added === 1 ? '' : 's'} from “${file.name}”.`;
    }, 'Nothing was imported');
  });

  // Another tab changed the list (or, with no key, cleared the storage).
  window.addEventListener('storage', (event) => {
    if (event.key === storageKey || event.key === null)
      show();
  });

  show();
  section.hidden = false;
}
