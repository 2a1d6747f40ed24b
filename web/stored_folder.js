// The folder the browser keeps across reloads (IndexedDB), shared by every tab of the
// page. Each change writes or deletes one file only, and tells the other tabs, which
// copy that one change into their own memory: no tab ever writes its whole folder over
// what another tab saved. The records are those emscripten's IDBFS kept for /files
// before, so a folder saved by an older page is read as it was.
'use strict';

const StoredFolder = (() => {
  const Database = '/files';
  const Version = 21;
  const Records = 'FILE_DATA';
  const FileMode = 0o100666;
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('tirenka-files') : null;
  let opened = null;
  // Changes are written one after another, in the order they were made.
  let queue = Promise.resolve();

  function request(r) {
    return new Promise((done, fail) => {
      r.onsuccess = () => done(r.result);
      r.onerror = () => fail(r.error);
    });
  }

  function database() {
    if (!opened) {
      const r = indexedDB.open(Database, Version);
      r.onupgradeneeded = () => {
        const store = r.result.objectStoreNames.contains(Records)
          ? r.transaction.objectStore(Records)
          : r.result.createObjectStore(Records);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      opened = request(r);
    }
    return opened;
  }

  async function records(mode) {
    return (await database()).transaction([Records], mode).objectStore(Records);
  }

  const keyOf = (name) => Database + '/' + name;

  // name -> bytes, for every file of the folder.
  async function readAll() {
    const store = await records('readonly');
    const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    const files = new Map();
    keys.forEach((key, i) => {
      const name = String(key).slice(Database.length + 1);
      if (values[i] && values[i].contents && name && !name.includes('/')) files.set(name, values[i].contents);
    });
    return files;
  }

  async function read(name) {
    const record = await request((await records('readonly')).get(keyOf(name)));
    return record && record.contents ? record.contents : null;
  }

  function announce(name, kept) {
    if (channel) channel.postMessage({ name, kept });
  }

  function change(name, action, kept) {
    queue = queue
      .then(async () => {
        await request(action(await records('readwrite')));
        announce(name, kept);
      })
      .catch((error) => console.warn('the browser did not keep ' + name, error));
    return queue;
  }

  return {
    readAll,
    read,
    write: (name, bytes) =>
      change(name, (store) => store.put({ timestamp: new Date(), mode: FileMode, contents: bytes }, keyOf(name)), true),
    remove: (name) => change(name, (store) => store.delete(keyOf(name)), false),
    // Another tab wrote (kept) or deleted a file: listener(name, kept).
    listen(listener) {
      if (channel) channel.onmessage = (event) => listener(event.data.name, event.data.kept);
    },
    // Every change asked for so far is written.
    settled: () => queue,
  };
})();
