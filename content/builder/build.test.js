import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import jpeg from 'jpeg-js';
import { build } from './build.js';

const KIT = new URL('../kit/draw.js', import.meta.url);

/** An empty content folder with its own cache, removed after the test. */
function workshop(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'park-content-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const out = path.join(root, 'out');
  const write = (file, source) => {
    fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
    fs.writeFileSync(path.join(root, file), source);
  };
  write('package.json', '{ "type": "module" }');
  return {
    write,
    module: (file, body, head = '') =>
      write(file, `import * as kit from '${KIT}';\n${head}\nexport default (assets) => { ${body} };`),
    build: (...filters) => build({ root, out, cacheDir: path.join(root, 'cache'), filters }),
    output: (name) => path.join(out, name),
    read: (name, encoding = 'utf8') => fs.readFileSync(path.join(out, name), encoding),
  };
}

test('writes each file in the format that its name says', async (t) => {
  const shop = workshop(t);
  shop.module(
    'app/a.js',
    `assets.picture('a.png', kit.star(20)); assets.picture('a.jpg', kit.star(20));
     assets.file('html/a.html', 'page'); assets.text('sum', '1 < 2 & 三');`,
  );
  await shop.build();
  assert.match(shop.read('a.png', 'hex'), /^89504e47/);
  assert.match(shop.read('a.jpg', 'hex'), /^ffd8ff/);
  assert.equal(shop.read('html/a.html'), 'page');
  assert.match(shop.read('strings.plist'), /<key>sum<\/key><string>1 &lt; 2 &amp; 三<\/string>/);
});

test('renders two pixels to a unit of the view, or enough for the largest scale shown, and lists view sizes', async (t) => {
  const shop = workshop(t);
  shop.module(
    'app/a.js',
    `assets.picture('a.png', kit.rect(30, 20, 'red'));
     assets.picture('b.jpg', kit.rect(30, 20, 'red'), { shownAt: 1.6 });
     assets.frames('c', [kit.rect(7, 5, 'red')], { shownAt: 0.5 });`,
  );
  await shop.build();
  const png = shop.read('a.png', null);
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [60, 40]);
  const { width, height } = jpeg.decode(shop.read('b.jpg', null));
  assert.deepEqual([width, height], [120, 80]);
  assert.equal(
    shop.read('half/a.png', null).readUInt32BE(16),
    30,
    'a copy at half the size, for small windows',
  );
  assert.equal(jpeg.decode(shop.read('half/b.jpg', null)).width, 60);
  assert.equal(shop.read('c1.png', null).readUInt32BE(16), 14);
  assert.equal(shop.read('picture_sizes.txt'), 'a.png 30 20\nb.jpg 30 20\nc1.png 7 5\n');
});

test('renders only what an edit changed, restores what was lost and removes what is stale', async (t) => {
  const shop = workshop(t);
  shop.write('families/group/sizes.js', 'export default [10, 20, 30];');
  shop.module(
    'families/group/game1.js',
    "assets.frames('s', sizes.map((size) => kit.star(size)));",
    "import sizes from './sizes.js';",
  );
  assert.equal((await shop.build()).rendered, 3);

  fs.rmSync(shop.output('s1.png'));
  assert.equal((await shop.build()).rendered, 0);
  assert.ok(fs.existsSync(shop.output('s1.png')));

  const before = shop.read('s2.png', 'hex');
  shop.write('families/group/sizes.js', 'export default [10, 25];');
  assert.equal((await shop.build()).rendered, 1);
  assert.notEqual(shop.read('s2.png', 'hex'), before);
  assert.ok(!fs.existsSync(shop.output('s3.png')));
});

test('a filter leaves the files and texts of other modules alone', async (t) => {
  const shop = workshop(t);
  const writeBoth = (word) =>
    ['a', 'b'].forEach((id) =>
      shop.module(`app/${id}.js`, `assets.text('${id}', '${word}'); assets.file('${id}.txt', '${word}');`),
    );
  writeBoth('old');
  await shop.build();
  writeBoth('new');
  await shop.build('app/b');
  assert.deepEqual([shop.read('a.txt'), shop.read('b.txt')], ['old', 'new']);
  assert.match(shop.read('strings.plist'), /a<\/key><string>old.*b<\/key><string>new/s);
});

test('a bad source stops the build with the module and the reason', async (t) => {
  const shop = workshop(t);
  shop.module('app/good.js', "assets.text('taken', 1);");
  const cases = [
    ["assets.picture('a.png', kit.icon('no-such-thing'));", /bad\.js.*unknown icon "no-such-thing"/],
    ["assets.picture('a.png', kit.canvas(9, 9, kit.star(5).at(1)));", /bad\.js.*"a\.png" has NaN/],
    ["assets.text('a', '🦒');", /bad\.js.*no glyph for "🦒"/],
    ["assets.file('a', '1'); assets.file('a', '2');", /bad\.js.*"a" is defined twice/],
    ["assets.text('taken', 2);", /"taken" is defined by both app\/bad\.js and app\/good\.js/],
    ['process.exit(1);', /bad\.js.*crashed/],
  ];
  for (const [body, reason] of cases) {
    shop.module('app/bad.js', body);
    await assert.rejects(shop.build(), reason);
  }
});
