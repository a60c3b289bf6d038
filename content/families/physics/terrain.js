// Ground for the side-scrolling games, drawn on a square of 100 so that neighbours join up.
import { canvas, darken, ellipse, lighten, line, path, rect, times, tone } from '../../kit/draw.js';

const CORNER = 16;
const FAR = 40;

function pebbles(soil) {
  const spots = [[22, 58, 17], [70, 74, 13], [48, 24, 11], [82, 36, 8], [36, 88, 8]]; // prettier-ignore
  return spots.map(([x, y, size], i) =>
    ellipse(size, size * 0.7, i % 2 ? darken(soil, 0.13) : lighten(soil, 0.2)).at(x, y),
  );
}

function bricks(soil) {
  const brick = rect(46, 29.5, [lighten(soil, 0.32), lighten(soil, 0.14)], { radius: 5 });
  const offsets = [2, -23, -10];
  return offsets.map((offset, y) => times(3, (x) => brick.from(offset + 50 * x, 2 + 33.3 * y)));
}

/** `cover` lies on top of `soil`, which has a `pattern`. */
export const LANDS = {
  meadow: { cover: 'green', soil: '#b57a43', pattern: pebbles },
  desert: { cover: '#ffd772', soil: '#dd9652', pattern: pebbles },
  snow: { cover: '#eef8ff', soil: '#9c8378', pattern: pebbles },
  castle: { cover: '#b48cf0', soil: '#7f88ad', pattern: bricks },
};

function turf(cover) {
  const { light, main, dark } = tone(cover);
  const fringe = `M-25 -2H125V24${'q-12.5 18 -25 0'.repeat(6)}Z`;
  return [path(fringe, dark, { opacity: 0.55 }).moved(0, 6), path(fringe, [light, main])];
}

/** A square of ground. `open` names the sides that have no neighbour: { top, left, right, bottom }. */
export function ground({ cover, soil, pattern }, open = {}) {
  const [left, top, right, bottom] = ['left', 'top', 'right', 'bottom'].map((side) => (open[side] ? 0 : FAR));
  const shape = (fill, style) =>
    rect(100 + left + right, 100 + top + bottom, fill, { radius: CORNER, ...style }).from(-left, -top);
  const rim = shape(null, { stroke: darken(soil, 0.45), strokeWidth: 4 });
  const block = canvas(100, 100, shape(soil), pattern(soil), open.top && turf(cover), rim);
  return block.clip(shape('white')).rounded(0);
}

/** A square of a stone wall. */
export function wall(colour = '#8b93ab') {
  return ground({ soil: colour, pattern: bricks });
}

/** A square of a wooden beam. */
export function beam() {
  const [wood, edge] = [['#f3c987', '#d99a4e'], '#8a5526'];
  const boards = times(3, (i) => [
    rect(100, 34, wood, { radius: 7, stroke: edge, strokeWidth: 3 }).from(0, 33 * i),
    line(`M${26 + 9 * i} ${17 + 33 * i}h30`, '#c4853d', 3),
    [11, 89].map((x) => ellipse(6, 6, edge).at(x, 17 + 33 * i)),
  ]);
  return canvas(100, 100, boards);
}

export function crate(size) {
  const [wood, grain, edge] = ['#e9b46a', '#c98d45', '#7d4c1f'];
  const braces = ['M16 16L84 84', 'M84 16L16 84'].flatMap((d) => [line(d, edge, 17), line(d, wood, 11)]);
  const nails = [11, 89].flatMap((x) => [11, 89].map((y) => ellipse(5, 5, edge).at(x, y)));
  return rect(100, 100, grain, { radius: 6, stroke: edge, strokeWidth: 4 })
    .with(
      braces,
      rect(94, 94, null, { stroke: wood, strokeWidth: 13 }),
      rect(70, 70, null, { stroke: edge, strokeWidth: 3 }),
      nails,
    )
    .fit(size);
}
