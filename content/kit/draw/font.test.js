import assert from 'node:assert/strict';
import { test } from 'node:test';
import { glyphOf } from './font.js';

/** The pieces of an SVG outline, each with the point where it starts. */
function piecesOf(outline) {
  const pieces = [];
  let pen, start;
  for (const [, type, numbers] of outline.matchAll(/([MLQZ])([^MLQZ]*)/g)) {
    const args = numbers.split(' ').filter(Boolean).map(Number);
    if (type === 'M') [pen, start] = [args, args];
    else pieces.push({ type, from: pen, args: type === 'Z' ? start : args });
    pen = type === 'Z' ? start : args.slice(-2);
  }
  return pieces;
}

const pointOn = ({ type, from, args }, t) => {
  if (type !== 'Q') return from.map((value, axis) => value + t * (args[axis] - value));
  const [control, end] = [args.slice(0, 2), args.slice(2)];
  return from.map(
    (value, axis) => (1 - t) ** 2 * value + 2 * t * (1 - t) * control[axis] + t ** 2 * end[axis],
  );
};

test('no curve of a letter starts at its own control point, and its ink box is that of its curves', () => {
  // The dots of ü start and end off the curve: fontkit 2's own path begins them with a needless piece.
  for (const character of ['¨', 'ü', 'ǖ', '长', 'g', '8']) {
    const { outline, box } = glyphOf(character);
    const ink = { minX: Infinity, minY: Infinity, maxX: -Infinity, maxY: -Infinity };
    for (const piece of piecesOf(outline)) {
      if (piece.type === 'Q')
        assert.notDeepEqual(piece.args.slice(0, 2), piece.from, `a piece of ${character}`);
      for (let step = 0; step <= 200; step++) {
        const [x, y] = pointOn(piece, step / 200);
        Object.assign(ink, { minX: Math.min(ink.minX, x), maxX: Math.max(ink.maxX, x) });
        Object.assign(ink, { minY: Math.min(ink.minY, y), maxY: Math.max(ink.maxY, y) });
      }
    }
    for (const side of Object.keys(ink))
      assert.ok(Math.abs(box[side] - ink[side]) < 0.05, `${character} ${side}`);
  }
  const blank = glyphOf(' ');
  assert.deepEqual([blank.outline, { ...blank.box }], ['', { minX: 0, minY: 0, maxX: 0, maxY: 0 }]);
});
