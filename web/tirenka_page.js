// The page around the program: the canvas scaled by whole numbers and letterboxed, the
// "Open file" control, and every file the program saves offered as a download.
'use strict';

var Module = {
  canvas: document.getElementById('screen'),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};

(function () {
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');

  function fit() {
    const scale = Math.max(1, Math.floor(Math.min(stage.clientWidth / 640, stage.clientHeight / 480)));
    canvas.style.width = 640 * scale + 'px';
    canvas.style.height = 480 * scale + 'px';
  }
  window.addEventListener('resize', fit);
  fit();
  canvas.focus();
  canvas.addEventListener('mousedown', () => canvas.focus());
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  function save() {
    FS.syncfs(false, (error) => { if (error) console.warn('files not saved', error); });
  }

  function offer(path) {
    const name = path.split('/').pop();
    const url = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'application/octet-stream' }));
    const link = document.getElementById('download');
    if (link.href) URL.revokeObjectURL(link.href);
    link.href = url;
    link.download = name;
    link.textContent = 'Download ' + name;
    link.hidden = false;
    link.click();
  }

  // Saving writes a temporary file that then takes the target's name.
  Module.filesReady = () => {
    const rename = FS.rename;
    FS.rename = (from, to) => {
      rename(from, to);
      if (!to.startsWith('/files/')) return;
      save();
      offer(to);
    };
  };

  document.getElementById('open').addEventListener('change', async (event) => {
    for (const file of event.target.files) {
      FS.writeFile('/files/' + file.name, new Uint8Array(await file.arrayBuffer()));
    }
    save();
    event.target.value = '';
    canvas.focus();
  });
})();
