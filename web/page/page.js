// The page around the game: the options from the address, the loading bar,
// messages over the canvas, and a last save when the page is hidden or left.
// (Sound starts with the first tap: SDL's browser audio resumes itself then.)
'use strict';

var HL_TEXTS = {
  cn: {
    loading: '正在载入…', busy: '游戏已在另一个标签页中打开，请先关闭那一页。',
    unreadable: '无法读取浏览器的存储：这一局不会被保存。', ended: '游戏已结束。',
    unwritable: '浏览器的存储写不进去（可能已满）：最近的进度还没有保存。',
    download: '下载存档', upload: '上传存档', notSave: '这个文件不是本游戏的存档：',
    replace: '用上传的存档替换现在的家族吗？现在的家族会被覆盖。', stored: '存档已载入，正在重新开始…',
  },
  fcn: {
    loading: '正在載入…', busy: '遊戲已在另一個分頁中開啟，請先關閉那一頁。',
    unreadable: '無法讀取瀏覽器的儲存空間：這一局不會被保存。', ended: '遊戲已結束。',
    unwritable: '瀏覽器的儲存空間寫不進去（可能已滿）：最近的進度還沒有保存。',
    download: '下載存檔', upload: '上傳存檔', notSave: '這個檔案不是本遊戲的存檔：',
    replace: '用上傳的存檔取代現在的家族嗎？現在的家族會被覆蓋。', stored: '存檔已載入，正在重新開始…',
  },
  en: {
    loading: 'Loading…', busy: 'The game is already open in another tab: close that one first.',
    unreadable: 'The browser\'s storage cannot be read: this game will not be kept.', ended: 'The game has ended.',
    unwritable: 'The browser\'s storage refused the last save (it may be full): the latest progress is not kept yet.',
    download: 'Download save', upload: 'Upload save', notSave: 'This file is not a save of this game: ',
    replace: 'Replace your family with the uploaded one? The current family will be overwritten.',
    stored: 'Save loaded; starting again…',
  },
};

// Only known values reach the game's command line.
function hlPageOptions(search) {
  var q = new URLSearchParams(search);
  var args = [];
  var lang = q.get('lang');
  if (lang === 'cn' || lang === 'fcn' || lang === 'en') args.push('--lang', lang);
  var demo = q.get('demo');
  if (demo && /^[0-9]{1,4}$/.test(demo)) args.push('--demo-family', demo);
  var seed = q.get('seed');
  if (seed && /^[0-9]{1,18}$/.test(seed)) args.push('--seed', seed);
  var nav = (navigator.language || '').toLowerCase();
  var pageLang = lang === 'cn' || lang === 'fcn' || lang === 'en' ? lang
      : /^zh-(tw|hk|mo|hant)/.test(nav) ? 'fcn' : /^zh/.test(nav) ? 'cn' : 'en';
  return {args: args, lang: pageLang};
}

var hlPage = hlPageOptions(location.search);
var hlText = HL_TEXTS[hlPage.lang];
document.documentElement.lang = {cn: 'zh-Hans', fcn: 'zh-Hant', en: 'en'}[hlPage.lang];

function hlShowMessage(text) {
  var box = document.getElementById('message');
  box.textContent = text;
  box.style.display = 'flex';
  document.getElementById('loading').style.display = 'none';
}

function hlNotice(text) {
  var notice = document.getElementById('notice');
  notice.textContent = text;
  notice.style.display = text ? 'block' : 'none';
}

function hlSetProgress(fraction) {
  document.querySelector('#bar div').style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
}
document.getElementById('status').textContent = hlText.loading;

// The two big downloads, the program and the packed assets, fill one bar.
var hlLoad = {wasm: [0, 0], data: [0, 0]};
function hlUpdateBar() {
  var done = hlLoad.wasm[0] + hlLoad.data[0], total = hlLoad.wasm[1] + hlLoad.data[1];
  if (total > 0) hlSetProgress(done / total);
}

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: hlPage.args,
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
  // The packed assets report "Downloading data... (done/total)".
  setStatus: function(text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) { hlLoad.data = [Number(m[1]), Number(m[2])]; hlUpdateBar(); }
  },
  // The program, fetched here so its download moves the bar too.
  instantiateWasm: function(imports, receive) {
    fetch('hearthline.wasm', {credentials: 'same-origin'}).then(function(response) {
      if (!response.ok) throw new Error('hearthline.wasm: HTTP ' + response.status);
      var total = Number(response.headers.get('Content-Length')) || 0;
      hlLoad.wasm = [0, total];
      var reader = response.body.getReader(), parts = [], size = 0;
      function pump() {
        return reader.read().then(function(r) {
          if (r.done) return;
          parts.push(r.value);
          size += r.value.length;
          hlLoad.wasm = [size, Math.max(total, size)];
          hlUpdateBar();
          return pump();
        });
      }
      return pump().then(function() {
        var bytes = new Uint8Array(size), at = 0;
        parts.forEach(function(p) { bytes.set(p, at); at += p.length; });
        return WebAssembly.instantiate(bytes, imports);
      });
    }).then(function(result) { receive(result.instance); }, function(err) {
      hlShowMessage(String(err));
    });
    return {};
  },
  hlFirstFrame: function() {
    window.hlFirstFrameAt = performance.now();
    document.getElementById('loading').style.display = 'none';
    document.getElementById('menuButton').style.display = 'block';
  },
  hlFatal: function(text) { hlShowMessage(text); },
  hlEnded: function() { hlShowMessage(hlText.ended); },
  hlBusyElsewhere: function() { hlShowMessage(hlText.busy); },
  // The game plays on, but the player must know what is not kept.
  hlStorageUnreadable: function() { hlNotice(hlText.unreadable); },
  hlStorageWriteFailed: function() { hlNotice(hlText.unwritable); },
  hlStorageWriteMended: function() { hlNotice(''); },
  onAbort: function(what) { hlShowMessage('Hearthline stopped: ' + what); },
};

// A phone may close a hidden tab without telling it more: save on the way out.
function hlSaveOnLeave() {
  if (Module._hl_web_save && Module.hlPersistNow) {
    Module._hl_web_save();
    Module.hlPersistNow();
  }
}
document.addEventListener('visibilitychange', function() {
  if (document.visibilityState === 'hidden') hlSaveOnLeave();
});
window.addEventListener('pagehide', hlSaveOnLeave);
