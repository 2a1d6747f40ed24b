// The "Files" panel: the files of the browser's folder, each with its size, a download
// link and a delete button.
'use strict';

const FolderList = (() => {
  const panel = document.getElementById('folder');
  const rows = document.getElementById('folder-files');
  const toggle = document.getElementById('show-folder');
  let folder = null; // { names(), bytes(name), remove(name) } from the page

  function download(name) {
    const url = URL.createObjectURL(new Blob([folder.bytes(name)], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function row(name) {
    const tr = document.createElement('tr');
    tr.dataset.name = name;
    const cell = (content, className) => {
      const td = document.createElement('td');
      if (className) td.className = className;
      td.append(content);
      tr.append(td);
    };
    cell(name);
    cell(folder.bytes(name).length + ' bytes', 'size');
    const link = document.createElement('a');
    link.href = '#';
    link.textContent = 'Download';
    link.addEventListener('click', (event) => {
      event.preventDefault();
      download(name);
    });
    cell(link);
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Delete';
    remove.addEventListener('click', () => {
      if (confirm(`Delete ${name} from this browser's folder?`)) folder.remove(name);
    });
    cell(remove);
    return tr;
  }

  function refresh() {
    if (!folder || panel.hidden) return;
    rows.replaceChildren(...folder.names().sort().map(row));
  }

  toggle.addEventListener('click', () => {
    panel.hidden = !panel.hidden;
    toggle.setAttribute('aria-expanded', String(!panel.hidden));
    refresh();
  });

  return {
    attach(source) {
      folder = source;
      refresh();
    },
    refresh,
  };
})();
