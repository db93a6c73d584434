// A save as one file the player can keep: every file of the data folder (the
// family, the achievements, the settings store with the family's money and
// date), packed as JSON. Uploading one checks it whole before anything of the
// current family is touched.
'use strict';

var HL_BUNDLE_FORMAT = 'hearthline-save';
var HL_DATA = '/data';
// Not the player's data: the desktop's folder lock and half-written temporaries.
var HL_SKIP = /(^|\/)(hearthline\.lock|.*\.tmp)$/;

function hlBase64(bytes) {
  var s = '';
  for (var i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(s);
}

function hlBytes(base64) {
  var s = atob(base64), out = new Uint8Array(s.length);
  for (var i = 0; i < s.length; i++) out[i] = s.charCodeAt(i);
  return out;
}

function hlDataFiles(fs, dir, prefix, out) {
  fs.readdir(dir).forEach(function(name) {
    if (name === '.' || name === '..') return;
    var path = dir + '/' + name, rel = prefix + name;
    if (HL_SKIP.test(rel)) return;
    var mode = fs.stat(path).mode;
    if (fs.isDir(mode)) hlDataFiles(fs, path, rel + '/', out);
    else if (fs.isFile(mode)) out[rel] = fs.readFile(path);
  });
  return out;
}

function hlPackBundle(fs) {
  var files = hlDataFiles(fs, HL_DATA, '', {}), packed = {};
  Object.keys(files).sort().forEach(function(rel) { packed[rel] = hlBase64(files[rel]); });
  return JSON.stringify({format: HL_BUNDLE_FORMAT, version: 1, files: packed});
}

// Returns {files: {relative path: bytes}} or {error: why}.
function hlReadBundle(text) {
  var bundle;
  try { bundle = JSON.parse(text); } catch (e) { return {error: 'not JSON (' + e.message + ')'}; }
  if (!bundle || bundle.format !== HL_BUNDLE_FORMAT || bundle.version !== 1 || typeof bundle.files !== 'object')
    return {error: 'no "' + HL_BUNDLE_FORMAT + '" version 1 header'};
  var files = {}, names = Object.keys(bundle.files);
  if (names.length === 0) return {error: 'no files'};
  for (var i = 0; i < names.length; i++) {
    var rel = names[i];
    // Paths stay inside the data folder.
    if (!/^[A-Za-z0-9_.-]+(\/[A-Za-z0-9_.-]+)*$/.test(rel) || /(^|\/)\.\.?(\/|$)/.test(rel) || HL_SKIP.test(rel))
      return {error: 'bad file name "' + rel + '"'};
    var bytes;
    try { bytes = hlBytes(String(bundle.files[rel])); } catch (e) { return {error: rel + ' is not Base64'}; }
    if (/\.json$/.test(rel)) {
      try { JSON.parse(new TextDecoder('utf-8', {fatal: true}).decode(bytes)); } catch (e) {
        return {error: rel + ' is damaged (' + e.message + ')'};
      }
    }
    files[rel] = bytes;
  }
  return {files: files};
}

function hlRemoveTree(fs, dir, top) {
  fs.readdir(dir).forEach(function(name) {
    if (name === '.' || name === '..') return;
    var path = dir + '/' + name;
    if (top && HL_SKIP.test(name)) return;
    if (fs.isDir(fs.stat(path).mode)) { hlRemoveTree(fs, path, false); fs.rmdir(path); } else fs.unlink(path);
  });
}

function hlWriteBundle(fs, files) {
  hlRemoveTree(fs, HL_DATA, true);
  Object.keys(files).forEach(function(rel) {
    var parts = rel.split('/'), dir = HL_DATA;
    for (var i = 0; i < parts.length - 1; i++) {
      dir += '/' + parts[i];
      if (!fs.analyzePath(dir).exists) fs.mkdir(dir);
    }
    fs.writeFile(HL_DATA + '/' + rel, files[rel]);
  });
}

function hlDownloadSave() {
  if (Module._hl_web_save) Module._hl_web_save();
  var blob = new Blob([hlPackBundle(Module.FS)], {type: 'application/json'});
  var a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = 'hearthline-save.json';
  document.body.appendChild(a);
  a.click();
  setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
}

function hlUploadSave(file) {
  return file.text().then(function(text) {
    var read = hlReadBundle(text);
    if (read.error) { alert(hlText.notSave + read.error); return; }
    if (!confirm(hlText.replace)) return;
    // The game stops first, so nothing it saves can land over the new files.
    Module._hl_web_halt();
    hlWriteBundle(Module.FS, read.files);
    hlShowMessage(hlText.stored);
    Module.hlPersistNow(function(err) {
      if (err) { hlShowMessage(String(err)); return; }
      location.reload();
    });
  });
}

(function() {
  var menu = document.getElementById('menu');
  document.getElementById('download').textContent = hlText.download;
  document.getElementById('upload').textContent = hlText.upload;
  document.getElementById('menuButton').addEventListener('click', function() {
    menu.style.display = menu.style.display === 'flex' ? 'none' : 'flex';
  });
  document.getElementById('download').addEventListener('click', function() {
    menu.style.display = 'none';
    hlDownloadSave();
  });
  var input = document.getElementById('uploadFile');
  document.getElementById('upload').addEventListener('click', function() { input.click(); });
  input.addEventListener('change', function() {
    menu.style.display = 'none';
    if (input.files && input.files[0]) hlUploadSave(input.files[0]);
    input.value = '';
  });
})();
