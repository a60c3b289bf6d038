import assert from 'node:assert/strict';
import { test } from 'node:test';
import { THEME_NAMES, icon, lettering, range, rect, scene, scenery } from './draw.js';
import { halvePixels } from './draw/raster.js';

test('icons and lettering reach all four edges of their box', () => {
  for (const drawing of [
    icon('giraffe', 100),
    icon('bus', 100),
    lettering('长颈鹿 lù', { outline: 'red' }),
  ]) {
    const { width, height, at } = drawing.pixels();
    const inRow = (y) => range(0, width - 1).some((x) => at(x, y)[3] > 0);
    const inColumn = (x) => range(0, height - 1).some((y) => at(x, y)[3] > 0);
    assert.ok(inRow(1) && inRow(height - 2) && inColumn(1) && inColumn(width - 2));
  }
});

test('a small cut-out of a large scene shows the same pixels', () => {
  const picture = scene({ setting: 'farm', figure: 'cow' });
  const whole = picture.pixels();
  const piece = picture.crop(680, 380, 40, 40).pixels();
  for (const i of range(2, 37)) {
    const expected = whole.at(680 + i, 380 + i);
    assert.ok(piece.at(i, i).every((value, channel) => Math.abs(value - expected[channel]) < 12));
  }
});

test('translucent colours keep their strength', () => {
  assert.deepEqual(rect(4, 4, '#ff0000', { opacity: 0.5 }).pixels().at(1, 1), [255, 0, 0, 128]);
});

test('halving counts each colour as much as it is opaque, and keeps an odd edge', () => {
  const data = Buffer.from([255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 255]);
  const half = halvePixels({ width: 3, height: 1, data });
  assert.deepEqual([half.width, half.height, ...half.data], [2, 1, 255, 0, 0, 128, 0, 255, 0, 255]);
});

test('every theme fills a picture of any shape, and its seed alone varies it', () => {
  for (const theme of THEME_NAMES) {
    for (const [width, height] of [
      [60, 120],
      [400, 60],
    ]) {
      const { data } = scenery(theme, { width, height }).pixels();
      assert.ok(
        data.every((value, i) => i % 4 < 3 || value > 200),
        `${theme} has a hole`,
      );
    }
    const drawn = (seed) => scenery(theme, { seed }).toSvg();
    assert.ok(drawn(1) === drawn(1) && drawn(1) !== drawn(2), theme);
  }
});

test('the seed chooses what stands in a room, not only its colours and its side', () => {
  // Without numbers and colours, what is left of a picture is the things in it and their order.
  const layout = (svg) => svg.replace(/#[0-9a-f]{3,8}/gi, '').replace(/-?[\d.]+(e-?\d+)?/g, '');
  for (const theme of ['room', 'classroom', 'kitchen', 'stage']) {
    const layouts = new Set(
      range(1, 6).map((seed) => layout(scenery(theme, { seed, colour: '#88aa66' }).toSvg())),
    );
    assert.ok(layouts.size >= 4, `${theme} has ${layouts.size} layouts`);
  }
});

test('an icon with stray shapes far outside its box is drawn without them', () => {
  const { at } = icon('package', 40).pad(80).pixels();
  assert.equal(at(100, 100)[3], 255);
  assert.ok(range(0, 70).every((x) => at(x, 100)[3] === 0));
});
