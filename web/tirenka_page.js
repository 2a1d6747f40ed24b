// The page around the program: the canvas scaled to the window, the browser's folder in
// the program's /files, "Open file" and dropped files, every file the program saves
// offered as a download, the question before leaving unsaved work, and the notice when
// the program has ended.
'use strict';

var Module = {
  canvas: document.getElementById('screen'),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};

(function () {
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const status = document.getElementById('status');
  const Folder = '/files';
  // A whole multiple of the screen keeps every pixel the same size; it is taken when it
  // fills nearly all the room, else the screen takes all the room.
  const WholeScaleShare = 0.9;

  // In the device's own pixels, so that a browser zoom keeps whole multiples whole.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min((stage.clientWidth * ratio) / 640, (stage.clientHeight * ratio) / 480);
    const whole = Math.floor(room);
    const scale = whole >= 1 && whole >= WholeScaleShare * room ? whole : room;
    canvas.style.width = (640 * scale) / ratio + 'px';
    canvas.style.height = (480 * scale) / ratio + 'px';
  }
  new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);
  fit();
  canvas.focus();
  canvas.addEventListener('mousedown', () => canvas.focus());
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  function say(text) {
    status.textContent = text;
  }

  const pathOf = (name) => Folder + '/' + name;
  const folder = {
    // Hidden names are the program's files being written.
    names: () => FS.readdir(Folder).filter((n) => !n.startsWith('.')),
    bytes: (name) => FS.readFile(pathOf(name)),
    remove(name) {
      if (FS.analyzePath(pathOf(name)).exists) FS.unlink(pathOf(name));
      StoredFolder.remove(name);
      FolderList.refresh();
      say(`${name} deleted`);
    },
  };

  function keep(name, bytes) {
    FS.writeFile(pathOf(name), bytes);
    StoredFolder.write(name, bytes);
    FolderList.refresh();
  }

  function offer(name) {
    const url = URL.createObjectURL(new Blob([folder.bytes(name)], { type: 'application/octet-stream' }));
    const link = document.getElementById('download');
    if (link.href) URL.revokeObjectURL(link.href);
    link.href = url;
    link.download = name;
    link.textContent = 'Download ' + name;
    link.hidden = false;
    link.click();
  }

  // Another tab saved or deleted a file: this tab's copy follows.
  async function followOtherTab(name, kept) {
    const bytes = kept ? await StoredFolder.read(name) : null;
    if (bytes) FS.writeFile(pathOf(name), bytes);
    else if (!kept && FS.analyzePath(pathOf(name)).exists) FS.unlink(pathOf(name));
    FolderList.refresh();
  }

  // Called by the program before it starts: the kept folder is read into /files (the
  // example circuits at the first start), and then every file saved there is kept.
  Module.openStoredFolder = async () => {
    FS.mkdir(Folder);
    let files = await StoredFolder.readAll();
    if (files.size === 0) {
      files = new Map(FS.readdir('/examples').filter((n) => !n.startsWith('.')).map((n) => [n, FS.readFile('/examples/' + n)]));
      for (const [name, bytes] of files) StoredFolder.write(name, bytes);
    }
    for (const [name, bytes] of files) FS.writeFile(pathOf(name), bytes);
    // Saving writes a hidden file that then takes the target's name.
    const rename = FS.rename;
    FS.rename = (from, to) => {
      rename(from, to);
      const name = to.slice(Folder.length + 1);
      if (!to.startsWith(Folder + '/') || name.includes('/')) return;
      StoredFolder.write(name, folder.bytes(name));
      FolderList.refresh();
      offer(name);
    };
    StoredFolder.listen(followOtherTab);
    FolderList.attach(folder);
  };

  // "Open file" and a file dropped on the page: each gets a name the program lists.
  async function openFiles(files) {
    const said = [];
    for (const file of files) {
      const plan = UploadNames.forUpload(file.name, folder.names());
      if (!plan) {
        said.push(`${file.name} is no circuit file (.CIR) and was not copied`);
        continue;
      }
      if (plan.replaces && !confirm(`Replace ${plan.replaces} in this browser's folder with ${file.name}?`)) {
        said.push(`${plan.replaces} kept as it was`);
        continue;
      }
      const name = plan.replaces || plan.name;
      keep(name, new Uint8Array(await file.arrayBuffer()));
      said.push(plan.shortened ? `${file.name} copied in as ${name}` : plan.replaces ? `${file.name} replaced ${name}` : `${name} copied in`);
    }
    say(said.join('; '));
  }

  document.getElementById('open').addEventListener('change', async (event) => {
    await openFiles(Array.from(event.target.files));
    event.target.value = '';
    canvas.focus();
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    canvas.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => canvas.classList.remove('dropping'));
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    canvas.classList.remove('dropping');
    openFiles(Array.from(event.dataTransfer.files)).then(() => canvas.focus());
  });

  let ended = false;
  window.addEventListener('beforeunload', (event) => {
    if (ended || !Module.circuitChanged || !Module.circuitChanged()) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // The program left ("End", then leave): it says so, and a button starts it again.
  Module.programEnded = (portuguese) => {
    ended = true;
    document.getElementById('ended-text').textContent = portuguese ? 'O programa terminou.' : 'The program ended.';
    const restart = document.getElementById('restart');
    restart.textContent = portuguese ? 'Começar de novo' : 'Start again';
    restart.onclick = () => location.reload();
    document.getElementById('ended').hidden = false;
    restart.focus();
  };
})();
