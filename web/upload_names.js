// The name a circuit file from the computer takes in the folder. The program lists only
// names of at most 8 letters, digits, "$", "-" and "_" before ".CIR" (and finds them
// without regard to letter case), so any other name is shortened to one, kept apart
// from the files already there.
'use strict';

const UploadNames = (() => {
  const StemLength = 8;
  const Extension = /\.cir$/i;
  const Allowed = /[A-Za-z0-9$_-]/;

  const same = (a, b) => a.toUpperCase() === b.toUpperCase();

  // Accents go, then every character the name field does not take.
  function cleaned(stem) {
    return Array.from(stem.normalize('NFD')).filter((c) => Allowed.test(c)).join('');
  }

  // { name, shortened, replaces } for a file named `original` given the folder's names;
  // null when it is no circuit file. `replaces` is the existing file of the same name.
  function forUpload(original, existing) {
    if (!Extension.test(original)) return null;
    const extension = original.slice(-4);
    const stem = original.slice(0, -4);
    if (stem.length > 0 && stem.length <= StemLength && cleaned(stem) === stem) {
      const name = stem + extension;
      return { name, shortened: false, replaces: existing.find((n) => same(n, name)) || null };
    }
    const base = (cleaned(stem) || 'CIRCUIT').slice(0, StemLength);
    const taken = (candidate) => existing.some((n) => same(n, candidate + extension));
    let candidate = base;
    for (let n = 1; taken(candidate); ++n) candidate = base.slice(0, StemLength - String(n).length) + n;
    return { name: candidate + extension, shortened: true, replaces: null };
  }

  return { forUpload };
})();
